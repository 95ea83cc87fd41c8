#pragma once

#include <string>
#include <vector>

#include "engine/input/Events.h"

namespace engine {

class Node;

// Delivers touches, keys, tilt and custom events to listeners. Owned by the director.
// Order: fixed priorities below 0, then scene-graph listeners (reverse draw order over the
// running scene, a node's own listeners after its descendants'), then fixed priorities above 0.
class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();

  void addListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Priority 0 is refused (logged).
  void addListenerWithFixedPriority(EventListener* listener, int priority);
  // Removing what is not registered (or already freed) is a no-op.
  void removeListener(EventListener* listener);
  void removeListenersForTarget(Node* node, bool recursive = false);
  void removeAllListeners();
  void pauseTarget(Node* node);
  void resumeTarget(Node* node);

  // Off: every touch and key event is dropped (claimed touches are forgotten).
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  // Input phase, called by the director with world points in design units.
  void touchBegan(const Vec2& location);
  void touchMoved(const Vec2& location);
  void touchEnded(const Vec2& location);
  void touchCancelled();
  bool isTouchDown() const { return touchDown_; }
  // Drops the touch in progress: its claimers get no further event (transitions).
  void forgetTouch();
  void keyReleased(KeyCode code);
  void acceleration(const Acceleration& value);
  void dispatchCustomEvent(const std::string& name, void* data = nullptr);

 private:
  enum class TouchPhase { Moved, Ended, Cancelled };
  void deliverToClaimers(TouchPhase phase);
  struct Impl;
  Impl* impl_;
  bool enabled_ = true;
  bool touchDown_ = false;
};

// Observers by name, called synchronously; targets are not retained.
class NotificationCenter {
 public:
  static NotificationCenter* getInstance();
  void addObserver(Object* target, std::function<void(Object*)> callback, const std::string& name);
  void removeObserver(Object* target, const std::string& name);
  void removeAllObservers(Object* target);
  void postNotification(const std::string& name, Object* object = nullptr);
  void clear();

 private:
  struct Observer {
    Object* target;
    std::function<void(Object*)> callback;
    std::string name;
    uint64_t id;
    bool removed;
  };
  void compact();
  std::vector<Observer> observers_;
  uint64_t nextId_ = 1;
  // Nested posts in progress; removals are only marked while it is above 0.
  int postingDepth_ = 0;
};

}  // namespace engine
