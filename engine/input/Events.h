/*
 * Holds the data that input handling passes around: the state of one finger, events with a stop
 * flag, key and tilt values, and listeners that carry std::function callbacks. Each concrete
 * listener reports its kind(), so code that holds a plain EventListener pointer can tell which
 * subclass it has. The registration fields of a listener are written together by
 * setRegistration(), which stores them and does nothing else. Events and listeners keep plain Node
 * pointers, and nothing here retains or releases the node.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

// One finger. Locations are world points in design units, origin at the window's lower left.
class Touch : public Object {
 public:
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  // Covers the last moveTo() only, not the whole drag: after begin at (10,10) and moves to (15,10)
  // and (18,10) it gives (3,0).
  Vec2 getDelta() const { return location_ - previous_; }
  Vec2 location() const { return location_; }
  int getId() const { return id_; }

  // Used by the dispatcher and tests.
  void begin(int id, const Vec2& at) { id_ = id; start_ = previous_ = location_ = at; }
  // The old location has to be saved before it is overwritten, or getDelta() would be zero after
  // every move; start_ stays as begin() set it.
  void moveTo(const Vec2& at) { previous_ = location_; location_ = at; }

 private:
  int id_ = 0;
  Vec2 location_, previous_, start_;
};

class Event {
 public:
  virtual ~Event() = default;
  // The node of the listener being called (null for fixed priority).
  Node* getCurrentTarget() const { return currentTarget_; }
  // Sets a flag that nothing in this class clears, so an event object stays stopped for the rest
  // of its life.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }

 private:
  Node* currentTarget_ = nullptr;
  bool stopped_ = false;
};

// Back and Escape share the value 6, so they compare equal and a switch cannot have a case for
// both.
enum class KeyCode : int { None = 0, Back = 6, Escape = 6 };

struct Acceleration {
  double x = 0, y = 0, z = -1, timestamp = 0;
};

class CustomEvent : public Event {
 public:
  CustomEvent(std::string name, void* data) : name_(std::move(name)), data_(data) {}
  const std::string& getEventName() const { return name_; }
  // The raw pointer as it was given: the event never frees it, and the receiver has to know the
  // type behind it.
  void* getUserData() const { return data_; }

 private:
  std::string name_;
  void* data_;
};

enum class ListenerKind { Touch, Key, Acceleration, Custom };

class EventListener : public Object {
 public:
  virtual ListenerKind kind() const = 0;
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // Dispatcher bookkeeping.
  Node* sceneGraphNode() const { return node_; }
  int fixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }
  void setRegistration(bool registered, Node* node, int fixedPriority) {
    registered_ = registered;
    node_ = node;
    fixedPriority_ = fixedPriority;
  }

 private:
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
};

// One touch at a time.
class TouchListener : public EventListener {
 public:
  static TouchListener* create();
  bool init() { return true; }
  ListenerKind kind() const override { return ListenerKind::Touch; }
  // A callback that was not set stays empty, and calling an empty std::function throws
  // std::bad_function_call, so test it before the call.
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }

 private:
  bool swallow_ = false;
};

// Keys arrive on release only.
class KeyListener : public EventListener {
 public:
  static KeyListener* create();
  bool init() { return true; }
  ListenerKind kind() const override { return ListenerKind::Key; }
  std::function<void(KeyCode, Event*)> onKeyReleased;
};

class AccelerationListener : public EventListener {
 public:
  static AccelerationListener* create(std::function<void(Acceleration*, Event*)> callback);
  bool init(std::function<void(Acceleration*, Event*)> callback) {
    onAcceleration = std::move(callback);
    return true;
  }
  ListenerKind kind() const override { return ListenerKind::Acceleration; }
  std::function<void(Acceleration*, Event*)> onAcceleration;
};

class CustomListener : public EventListener {
 public:
  static CustomListener* create(const std::string& name, std::function<void(CustomEvent*)> callback);
  bool init(const std::string& name, std::function<void(CustomEvent*)> callback) {
    name_ = name;
    onEvent = std::move(callback);
    return true;
  }
  ListenerKind kind() const override { return ListenerKind::Custom; }
  const std::string& eventName() const { return name_; }
  std::function<void(CustomEvent*)> onEvent;

 private:
  std::string name_;
};

}  // namespace engine
