#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Program;
class ShaderState;

class Action;
class Scene;
namespace physics {
class PhysicsBody;
}
class Renderer;
class Touch;

// Repeat count meaning "never stop".
constexpr unsigned kRepeatForever = 0xfffffffeu;

// Base of everything in the scene graph. Children are kept sorted by (local z, arrival);
// a node draws its negative-z children, then itself, then the rest.
class Node : public Object {
 public:
  static Node* create();
  Node();
  ~Node() override;
  virtual bool init();

  // --- placement -------------------------------------------------------------------
  void setPosition(const Vec2& p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& position() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float positionX() const { return position_.x; }
  float positionY() const { return position_.y; }

  // Normalised to the content size; the position is kept when it changes.
  void setAnchor(const Vec2& anchor);
  const Vec2& anchor() const { return anchor_; }
  Vec2 anchorInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
  void setAnchorIgnored(bool ignored);
  bool isAnchorIgnored() const { return anchorIgnored_; }

  virtual void setContentSize(const Size& size);
  const Size& contentSize() const { return contentSize_; }

  void setScale(float s);
  void setScale(float sx, float sy);
  void setScaleX(float sx);
  void setScaleY(float sy);
  float scale() const { return scaleX_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }

  // Degrees, clockwise on screen; kept as set.
  void setRotation(float degrees);
  float rotation() const { return rotation_; }

  // --- appearance ------------------------------------------------------------------
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }

  virtual void setOpacity(int opacity);  // clamped to 0..255
  uint8_t opacity() const { return opacity_; }
  uint8_t displayedOpacity() const { return displayedOpacity_; }
  virtual void setColor(const Rgb8& color);
  const Rgb8& color() const { return color_; }
  const Rgb8& displayedColor() const { return displayedColor_; }
  void setOpacityCascades(bool on);
  void setColorCascades(bool on);
  bool opacityCascades() const { return opacityCascades_; }
  bool colorCascades() const { return colorCascades_; }
  // Recomputes displayed values from the parent's (called on changes and on add).
  virtual void updateDisplayed(uint8_t parentOpacity, const Rgb8& parentColor);

  // --- identity --------------------------------------------------------------------
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& name() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* userData() const { return userData_; }
  void setUserObject(Object* object);
  Object* userObject() const { return userObject_; }
  void setUserValue(int value) { userValue_ = value; }
  int userValue() const { return userValue_; }

  // --- tree ------------------------------------------------------------------------
  Node* parent() const { return parent_; }
  void addChild(Node* child);
  void addChild(Node* child, int localZ);
  void addChild(Node* child, int localZ, int tag);
  void addChild(Node* child, int localZ, const std::string& name);
  void removeFromParent(bool cleanup = true);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  // Children in draw order.
  const std::vector<Node*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  // First direct child in draw order; tag -1 finds nothing.
  Node* childByTag(int tag) const;
  Node* childByName(const std::string& name) const;
  void setLocalZ(int z);
  int localZ() const { return localZ_; }
  void reorderChild(Node* child, int localZ);
  // Arrival counter used for stable ordering (taken at every add and z change).
  uint64_t arrival() const { return arrival_; }
  // The scene this node belongs to (walks the parent chain), or null.
  Scene* scene() const;

  // --- life cycle ------------------------------------------------------------------
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions, removes schedules and listeners, then cleans up the children.
  virtual void cleanup();
  bool isRunning() const { return running_; }
  // True once onEnterTransitionDidFinish ran during this stay on stage.
  bool hasFinishedEntering() const { return enteredFinished_; }

  // --- transforms ------------------------------------------------------------------
  Affine toParentTransform() const;
  Affine fromParentTransform() const { return toParentTransform().inverted(); }
  Affine toWorldTransform() const;
  Affine fromWorldTransform() const { return toWorldTransform().inverted(); }
  // Content space: origin at the content's lower-left corner.
  Vec2 toWorld(const Vec2& p) const { return toWorldTransform().apply(p); }
  Vec2 toLocal(const Vec2& p) const { return fromWorldTransform().apply(p); }
  // Measured from the anchor point.
  Vec2 toWorldAnchored(const Vec2& p) const { return toWorld(p + anchorInPoints()); }
  Vec2 toLocalAnchored(const Vec2& p) const { return toLocal(p) - anchorInPoints(); }
  Vec2 touchToLocal(const Touch* touch) const;
  Vec2 touchToLocalAnchored(const Touch* touch) const;
  // Own rectangle through scale and rotation, in the parent's space (children excluded).
  Rect boundingBox() const;

  // --- drawing ---------------------------------------------------------------------
  // Draws this node and its visible subtree in draw order.
  virtual void visit(Renderer& renderer, const Affine& parentToWorld);
  void visit();  // with the director's renderer, from the parent's world transform
  // The node's own picture; nothing for a plain node.
  virtual void draw(Renderer& renderer, const Affine& toWorld);

  // --- actions (delegated to the director's action manager) -------------------------
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* actionByTag(int tag) const;
  size_t runningActionCount() const;

  // --- scheduling (delegated to the director's scheduler) ----------------------------
  template <typename T>
  void schedule(void (T::*method)(float), float interval = 0.f, unsigned repeat = kRepeatForever,
                float delay = 0.f) {
    scheduleMember(memberKey(method), memberCall(method), interval, repeat, delay);
  }
  template <typename T>
  void scheduleOnce(void (T::*method)(float), float delay) {
    scheduleMember(memberKey(method), memberCall(method), 0.f, 0, delay);
  }
  template <typename T>
  void unschedule(void (T::*method)(float)) {
    unscheduleKey(memberKey(method));
  }
  template <typename T>
  bool isScheduled(void (T::*method)(float)) const {
    return isScheduledKey(memberKey(method));
  }
  void schedule(const std::function<void(float)>& fn, float interval, unsigned repeat, float delay,
                const std::string& key);
  void schedule(const std::function<void(float)>& fn, float interval, const std::string& key);
  void scheduleOnce(const std::function<void(float)>& fn, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  // Per-frame update(dt), lower priority first.
  void scheduleUpdate(int priority = 0);
  void unscheduleUpdate();
  void unscheduleAllCallbacks();
  virtual void update(float dt) {}

  // --- physics (engine/physics) ------------------------------------------------------
  // Attaches a body (null detaches); it joins the world of the node's physics scene.
  void setPhysicsBody(physics::PhysicsBody* body);
  physics::PhysicsBody* getPhysicsBody() const;

  // Pauses or resumes this node's own actions, timers and scene-graph listeners.
  void pause();
  void resume();

  // --- shader state ------------------------------------------------------------------
  // Gives the node its own state of the program (null: back to its kind's built-in one);
  // set its uniforms through shaderState(). Defined with the renderer.
  void setShader(Program* program);
  ShaderState* shaderState() const { return shaderState_; }

  // --- debugging -------------------------------------------------------------------
  // Class, name, tag, position, world position, size, z, visible and opacity.
  std::string describe() const;

 protected:
  // Keys for member schedules: the member pointer's bytes, unique per (class, method).
  template <typename T>
  static std::string memberKey(void (T::*method)(float)) {
    std::string key("m:");
    key.append(reinterpret_cast<const char*>(&method), sizeof(method));
    return key;
  }
  template <typename T>
  std::function<void(float)> memberCall(void (T::*method)(float)) {
    T* self = static_cast<T*>(this);
    return [self, method](float dt) { (self->*method)(dt); };
  }
  void scheduleMember(const std::string& key, const std::function<void(float)>& fn, float interval,
                      unsigned repeat, float delay);
  void unscheduleKey(const std::string& key);
  bool isScheduledKey(const std::string& key) const;

  // Called when a child's local z or list changes, to keep draw order sorted.
  void sortChildren();
  void insertChild(Node* child, int localZ);
  void detachChild(Node* child, bool cleanup);
  // Pushes this node's displayed opacity and colour down to its children.
  void cascadeToChildren();

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1.f;
  float scaleY_ = 1.f;
  float rotation_ = 0.f;
  bool anchorIgnored_ = false;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  uint8_t displayedOpacity_ = 255;
  Rgb8 color_ = Rgb8::White;
  Rgb8 displayedColor_ = Rgb8::White;
  bool opacityCascades_ = true;
  bool colorCascades_ = true;
  int tag_ = -1;
  std::string name_;
  void* userData_ = nullptr;
  Object* userObject_ = nullptr;
  int userValue_ = 0;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  int localZ_ = 0;
  // Owns the state; held as an Object so the scene graph needs none of the renderer.
  RefPtr<Object> shaderHold_;
  ShaderState* shaderState_ = nullptr;  // not owned: shaderHold_'s object
  uint64_t arrival_ = 0;
  bool running_ = false;
  bool enteredFinished_ = false;
  bool isScene_ = false;
  // Set while the node's removal runs its exit hooks, so a nested removal is ignored.
  bool detaching_ = false;

 private:
  void enterChildIfRunning(Node* child);
  uint8_t opacityForChildren() const { return opacityCascades_ ? displayedOpacity_ : 255; }
  Rgb8 colorForChildren() const { return colorCascades_ ? displayedColor_ : Rgb8::White; }
  void refreshDisplayed();
};

}  // namespace engine
