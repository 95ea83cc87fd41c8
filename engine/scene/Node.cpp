/*
 * Keeps a tree of reference-counted nodes in draw order and drives their placement, tint, stage
 * life cycle and drawing. A parent holds a reference to each child, while parent_ is a plain back
 * pointer. Additions end in addChild(child, localZ), which checks, links, tints and then runs the
 * enter hooks if the parent is running; removals end in detachChild, which runs the exit hooks and
 * cleanup while the parent link still stands. Hooks may edit the tree in mid-walk, so the passes
 * that call them iterate over a ChildSnapshot and recheck parent_. Actions, timers and listeners
 * live in the director's managers, keyed by node; onEnter resumes them and onExit pauses them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Events.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/ChildSnapshot.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Shared by every node so that order survives moves between parents.
uint64_t nextArrival() {
  static uint64_t counter = 0;
  // The first value handed out is 1, so 0 stays the default of a node that has not been placed
  // yet.
  return ++counter;
}

uint8_t multiplyChannel(uint8_t own, uint8_t parent) {
  // Adding 127 rounds to the nearest value instead of down: 128 * 128 = 16384, plus 127 is 16511,
  // and / 255 gives 64. A factor of 255 leaves the other one unchanged.
  return static_cast<uint8_t>((static_cast<unsigned>(own) * parent + 127) / 255);
}

ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

// Arrival numbers are unique, so inserted siblings never tie. With equal z the later arrival draws
// on top: (z 0, arrival 5), then (z 0, arrival 9), then (z 1, arrival 2).
bool drawsBefore(const Node* a, const Node* b) {
  if (a->localZ() != b->localZ()) return a->localZ() < b->localZ();
  return a->arrival() < b->arrival();
}

// Trig that gives exact zeros at right angles, so 90-degree turns stay axis-aligned.
double snappedUnit(double v) { return std::fabs(v) < 1e-12 ? 0.0 : v; }

}  // namespace

Node* Node::create() { return createObject<Node>(); }

Node::Node() = default;

Node::~Node() {
  // A dying node gets no hooks; its actions are dropped without stop() and its timers and
  // listeners forgotten, so nothing calls back into it.
  Director* director = Director::getInstance();
  // The managers are null-checked here, unlike in the helpers above, so a node can still be
  // destroyed once the director has none.
  if (ActionManager* actions = director->getActionManager()) actions->dropAllActionsFromTarget(this);
  if (Scheduler* timers = director->getScheduler()) timers->unscheduleAllForTarget(this);
  if (EventDispatcher* events = director->getEventDispatcher()) events->removeListenersForTarget(this);
  for (Node* child : children_) {
    // Cleared before the release, because a child that someone else still holds would otherwise
    // keep a pointer to a dead parent.
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  if (userObject_) userObject_->release();
}

bool Node::init() { return true; }

// --- placement -----------------------------------------------------------------------

void Node::setPosition(const Vec2& p) { position_ = p; }
void Node::setAnchor(const Vec2& anchor) { anchor_ = anchor; }
void Node::setAnchorIgnored(bool ignored) { anchorIgnored_ = ignored; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }
void Node::setScale(float s) { scaleX_ = scaleY_ = s; }
void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
}
void Node::setScaleX(float sx) { scaleX_ = sx; }
void Node::setScaleY(float sy) { scaleY_ = sy; }
void Node::setRotation(float degrees) { rotation_ = degrees; }

// --- appearance ----------------------------------------------------------------------

void Node::setOpacity(int opacity) {
  // Clamping must come before the narrowing cast: 300 becomes 255 here, whereas the bare cast
  // would wrap it to 44.
  opacity_ = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
  refreshDisplayed();
}

void Node::setColor(const Rgb8& color) {
  color_ = color;
  refreshDisplayed();
}

void Node::setOpacityCascades(bool on) {
  opacityCascades_ = on;
  // The flag only affects what the children receive, so this node's own displayed values need no
  // recomputation.
  cascadeToChildren();
}

void Node::setColorCascades(bool on) {
  colorCascades_ = on;
  cascadeToChildren();
}

// A node without a parent is treated as if it stood under an opaque white one, so its displayed
// values equal its own.
void Node::refreshDisplayed() {
  if (parent_) {
    updateDisplayed(parent_->opacityForChildren(), parent_->colorForChildren());
  } else {
    updateDisplayed(255, Rgb8::White);
  }
}

void Node::updateDisplayed(uint8_t parentOpacity, const Rgb8& parentColor) {
  // Computed from the node's own values each time, never from the previous displayed ones, so
  // repeated calls do not compound. The call then recurses through the whole subtree by way of
  // cascadeToChildren.
  displayedOpacity_ = multiplyChannel(opacity_, parentOpacity);
  displayedColor_ = Rgb8(multiplyChannel(color_.r, parentColor.r), multiplyChannel(color_.g, parentColor.g),
                         multiplyChannel(color_.b, parentColor.b));
  cascadeToChildren();
}

void Node::cascadeToChildren() {
  const uint8_t opacity = opacityForChildren();
  const Rgb8 color = colorForChildren();
  // This walks children_ itself, not a snapshot, so an override of updateDisplayed must not add or
  // remove children of this node.
  for (Node* child : children_) child->updateDisplayed(opacity, color);
}

void Node::setUserObject(Object* object) {
  // Retain comes before release so that setting the same object again cannot destroy it when this
  // node holds the last reference.
  if (object) object->retain();
  if (userObject_) userObject_->release();
  userObject_ = object;
}

// --- tree ----------------------------------------------------------------------------

void Node::addChild(Node* child) {
  if (!child) {
    logAt(LogLevel::Error, "addChild: child is null");
    return;
  }
  // Keeps the z the child was given by setLocalZ while it had no parent.
  addChild(child, child->localZ_);
}

void Node::addChild(Node* child, int localZ, int tag) {
  // Set before the add, so the child's enter hooks already see the tag. A child that has a parent
  // keeps its old tag, since the add below refuses it.
  if (child && !child->parent_) child->setTag(tag);
  addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
  if (child && !child->parent_) child->setName(name);
  addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ) {
  if (!child) {
    logAt(LogLevel::Error, "addChild: child is null");
    return;
  }
  if (child->parent_) {
    logAt(LogLevel::Error, "addChild: %s already has a parent", className(child).c_str());
    return;
  }
  if (child->isScene_) {
    logAt(LogLevel::Error, "addChild: a scene cannot be a child");
    return;
  }
  // Starts at this node, so adding a node to itself is refused too. A cycle would make the parent
  // walks in scene() and toWorldTransform() endless.
  for (const Node* n = this; n; n = n->parent_) {
    if (n == child) {
      logAt(LogLevel::Error, "addChild: %s would become its own ancestor", className(child).c_str());
      return;
    }
  }
  // This is the parent's reference; detachChild hands it to the autorelease pool, and the
  // destructor releases it directly.
  child->retain();
  child->parent_ = this;
  insertChild(child, localZ);
  // Done before the enter hooks, so they see the tint inherited from the new parent.
  child->updateDisplayed(opacityForChildren(), colorForChildren());
  enterChildIfRunning(child);
}

void Node::enterChildIfRunning(Node* child) {
  if (!running_) return;
  // The child's own onEnter may remove it from the tree; this reference keeps it valid for the
  // checks that follow.
  RefPtr<Node> keep(child);
  child->onEnter();
  // This node has had its transition-finished pass (or got it at its own add), so the scene
  // has too; otherwise the pass still to come reaches the new child.
  if (enteredFinished_ && child->parent_ == this && child->running_ && !child->enteredFinished_) {
    child->onEnterTransitionDidFinish();
  }
}

void Node::insertChild(Node* child, int localZ) {
  // Both sort keys must be set before the search, which compares the child by them. In a list with
  // z values -1, 0, 0, 2, a new child of z 0 lands at index 3, after its equals.
  child->localZ_ = localZ;
  child->arrival_ = nextArrival();
  auto at = std::upper_bound(children_.begin(), children_.end(), child, drawsBefore);
  children_.insert(at, child);
}

void Node::sortChildren() { std::stable_sort(children_.begin(), children_.end(), drawsBefore); }

// Setting the z it already has is not a no-op: the node takes a new arrival number and moves on
// top of siblings with the same z.
void Node::setLocalZ(int z) {
  if (parent_) {
    parent_->reorderChild(this, z);
    return;
  }
  localZ_ = z;
  arrival_ = nextArrival();
}

void Node::reorderChild(Node* child, int localZ) {
  if (!child || child->parent_ != this) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // Taken out before its keys change, because insertChild's binary search needs the remaining list
  // sorted. The parent's reference just moves along with the entry, so there is no retain or
  // release.
  children_.erase(it);
  insertChild(child, localZ);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = childByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = childByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // Children that hooks add during the pass are not in the snapshot and stay. Each removal goes
  // straight to detachChild, so overrides of removeChild are not called here.
  ChildSnapshot snapshot(children_);
  for (Node* child : snapshot) {
    if (child->parent_ == this) detachChild(child, cleanup);
  }
}

void Node::detachChild(Node* child, bool cleanup) {
  // A hook that removes the child again lands here and returns; the outer call completes the
  // removal.
  if (child->detaching_) return;
  RefPtr<Node> keep(child);
  child->detaching_ = true;
  // Exit hooks run only for a child on stage, and before cleanup, so they can still reach its
  // actions and timers. With cleanup false those stay registered but paused, ready to resume when
  // the node enters again.
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  child->detaching_ = false;
  if (child->parent_ != this) return;
  // Looked up only after the hooks, which may have added or reordered siblings and so shifted the
  // child's place.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
  child->parent_ = nullptr;
  // The parent's reference goes to the pool: the node outlives the current callback and can
  // be adopted by another parent before the frame ends.
  child->autorelease();
}

Node* Node::childByTag(int tag) const {
  // -1 is the tag a node has by default, so it would match untagged children.
  if (tag == -1) return nullptr;
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::childByName(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

Scene* Node::scene() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  // The cast is unchecked, so isScene_ may be set only on real Scene objects.
  return root->isScene_ ? static_cast<Scene*>(const_cast<Node*>(root)) : nullptr;
}

// --- life cycle ----------------------------------------------------------------------

void Node::onEnter() {
  // Set before the children are visited, so a child added by one of their hooks enters through
  // enterChildIfRunning. An override has to call this version, or the node and its subtree never
  // count as running.
  running_ = true;
  resume();
  ChildSnapshot snapshot(children_);
  for (Node* child : snapshot) {
    // A child added during this pass already entered at its add.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onEnterTransitionDidFinish() {
  // Set first, so that a child added during this pass gets its own finishing call from
  // enterChildIfRunning. The check on the child's flag below then keeps it from getting a second
  // one.
  enteredFinished_ = true;
  ChildSnapshot snapshot(children_);
  for (Node* child : snapshot) {
    if (child->parent_ == this && child->running_ && !child->enteredFinished_) {
      child->onEnterTransitionDidFinish();
    }
  }
}

void Node::onExitTransitionDidStart() {
  ChildSnapshot snapshot(children_);
  for (Node* child : snapshot) {
    if (child->parent_ == this && child->running_) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  // Repeat while a hook added a running child during the pass, so none stays on stage.
  bool exitedAny = true;
  // Children leave before their parent. running_ stays true meanwhile, so a child added by an exit
  // hook enters at once and is found by the next pass; the loop ends after a pass that finds no
  // running child.
  while (exitedAny) {
    exitedAny = false;
    ChildSnapshot snapshot(children_);
    for (Node* child : snapshot) {
      if (child->parent_ == this && child->running_) {
        child->onExit();
        exitedAny = true;
      }
    }
  }
  pause();
  running_ = false;
  enteredFinished_ = false;
}

// Does not depend on running_, so it also clears what was set up off stage. The subtree is cleaned
// but stays linked.
void Node::cleanup() {
  stopAllActions();
  scheduler()->unscheduleAllForTarget(this);
  dispatcher()->removeListenersForTarget(this);
  ChildSnapshot snapshot(children_);
  for (Node* child : snapshot) {
    if (child->parent_ == this) child->cleanup();
  }
}

// --- transforms ----------------------------------------------------------------------

Affine Node::toParentTransform() const {
  const double radians = static_cast<double>(rotation_) * M_PI / 180.0;
  // For 90 degrees std::cos returns about 6e-17 rather than 0, which would leave a tiny skew in
  // the matrix.
  const double cosR = snappedUnit(std::cos(radians));
  const double sinR = snappedUnit(std::sin(radians));
  // Clockwise on screen with y up: R = [cos sin; -sin cos].
  Affine t;
  t.a = static_cast<float>(cosR * scaleX_);
  t.b = static_cast<float>(-sinR * scaleX_);
  t.c = static_cast<float>(sinR * scaleY_);
  t.d = static_cast<float>(cosR * scaleY_);
  const Vec2 anchorPoints = anchorInPoints();
  Vec2 base = position_;
  // The anchor stays the pivot for scale and rotation, but an unscaled, unrotated node now has its
  // lower-left corner at position_.
  if (anchorIgnored_) base += anchorPoints;
  // Chosen so that the anchor point lands exactly on base. With position (100, 50), size 40 x 20,
  // anchor (0.5, 0.5) and scale 2, the anchor is at (20, 10) and the offset is (60, 30); mapping
  // (20, 10) gives (60 + 40, 30 + 20) = (100, 50).
  t.tx = base.x - (t.a * anchorPoints.x + t.c * anchorPoints.y);
  t.ty = base.y - (t.b * anchorPoints.x + t.d * anchorPoints.y);
  return t;
}

Affine Node::toWorldTransform() const {
  Affine t = toParentTransform();
  // Order matters: the node's own transform applies first, then each ancestor's, from the nearest
  // up to the root.
  for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->toParentTransform());
  return t;
}

Vec2 Node::touchToLocal(const Touch* touch) const { return toLocal(touch->location()); }

Vec2 Node::touchToLocalAnchored(const Touch* touch) const { return toLocalAnchored(touch->location()); }

Rect Node::boundingBox() const { return toParentTransform().applyToRect(Rect(Vec2::Zero, contentSize_)); }

// --- drawing -------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
  // A zero scale on either axis flattens the whole subtree, so the children are skipped along with
  // the node.
  if (!visible_ || scaleX_ == 0.f || scaleY_ == 0.f) return;
  const Affine world = toParentTransform().then(parentToWorld);
  ChildSnapshot snapshot(children_);
  auto it = snapshot.begin();
  // One iterator serves both loops because the list is sorted by z: with -2, -1, 0, 3 this loop
  // takes the first two, and the one after draw() takes the rest.
  for (; it != snapshot.end() && (*it)->localZ_ < 0; ++it) {
    if ((*it)->parent_ == this) (*it)->visit(renderer, world);
  }
  draw(renderer, world);
  for (; it != snapshot.end(); ++it) {
    if ((*it)->parent_ == this) (*it)->visit(renderer, world);
  }
}

void Node::visit() {
  // Render-texture captures and the director's frame both start from this node's own
  // node-to-parent transform; its ancestors do not count.
  NullRenderer fallback;
  Renderer* renderer = Director::getInstance()->getRenderer();
  // Identity stands in for the parent's world transform. With no renderer the walk still runs,
  // against the fallback.
  visit(renderer ? *renderer : fallback, Affine::Identity);
}

void Node::draw(Renderer& renderer, const Affine& toWorld) {}

// --- actions -------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) {
    logAt(LogLevel::Error, "runAction: action is null");
    return nullptr;
  }
  // An action given to a node that is off stage starts paused and waits for the resume() in
  // onEnter.
  actionManager()->addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
  // The target check keeps a node from stopping an action that runs on another one.
  if (action && action->target() == this) actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
  if (tag != -1) actionManager()->removeActionByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
  if (tag == -1) return nullptr;
  return actionManager()->actionByTag(tag, this);
}

size_t Node::runningActionCount() const { return actionManager()->runningActionCount(this); }

// --- scheduling ----------------------------------------------------------------------

void Node::scheduleMember(const std::string& key, const std::function<void(float)>& fn, float interval,
                          unsigned repeat, float delay) {
  Scheduler* timers = scheduler();
  // A new timer must not tick on a node that is off stage or was paused by hand; it starts paused
  // and follows the next resume().
  timers->schedule(fn, this, key, interval, repeat, delay, !running_ || timers->isTargetPaused(this));
}

void Node::unscheduleKey(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduledKey(const std::string& key) const { return scheduler()->isScheduled(key, this); }

void Node::schedule(const std::function<void(float)>& fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
  scheduleMember(key, fn, interval, repeat, delay);
}

void Node::schedule(const std::function<void(float)>& fn, float interval, const std::string& key) {
  scheduleMember(key, fn, interval, kRepeatForever, 0.f);
}

void Node::scheduleOnce(const std::function<void(float)>& fn, float delay, const std::string& key) {
  scheduleMember(key, fn, 0.f, 0, delay);
}

void Node::unschedule(const std::string& key) { unscheduleKey(key); }

bool Node::isScheduled(const std::string& key) const { return isScheduledKey(key); }

void Node::scheduleUpdate(int priority) {
  Scheduler* timers = scheduler();
  timers->scheduleUpdate(this, priority, !running_ || timers->isTargetPaused(this));
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

void Node::pause() {
  scheduler()->pauseTarget(this);
  actionManager()->pauseTarget(this);
  dispatcher()->pauseTarget(this);
}

// Since onEnter calls this too, a pause() made while the node is off stage does not survive its
// entry.
void Node::resume() {
  scheduler()->resumeTarget(this);
  actionManager()->resumeTarget(this);
  dispatcher()->resumeTarget(this);
}

// --- debugging -----------------------------------------------------------------------

std::string Node::describe() const {
  // position_ is in the parent's space, so the parent's transform converts it, not the node's own.
  const Vec2 world = parent_ ? parent_->toWorld(position_) : position_;
  return formatString(
      "%s name=\"%s\" tag=%d pos=(%g, %g) world=(%g, %g) size=(%g x %g) z=%d visible=%s opacity=%d",
      className(this).c_str(), name_.c_str(), tag_, position_.x, position_.y, world.x, world.y,
      contentSize_.width, contentSize_.height, localZ_, visible_ ? "true" : "false",
      static_cast<int>(opacity_));
}

}  // namespace engine
