/*
 * Scrolls a container node inside a clipped view, using the container's position as the scroll
 * offset. A touch claimed in onTouchBegan becomes a drag once it has moved far enough; on release
 * its last step feeds decelerate, which slows down and then calls settleIntoRange. Offset changes
 * go through moveContainer, which tells the delegate. Coasting and the timed offset animation are
 * separate scheduled callbacks, each stopped by its own key. Children added to the view land in
 * the container.
 */
#include "engine/ext/ScrollView.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Renderer.h"

namespace engine::ext {
namespace {

// Measured in a straight line from where the touch began; a distance of exactly 7 does not yet
// start a drag.
constexpr float kDragStartDistance = 7.f;
// Applied once per decelerate call: a step of 20 points drops below kStopSpeed after 59 calls.
constexpr float kDeceleration = 0.95f;
constexpr float kStopSpeed = 1.f;  // points per frame
constexpr float kSettleSeconds = 0.15f;
const char* const kAnimationKey = "ext.scroll.offset";
const char* const kDecelerationKey = "ext.scroll.decelerate";

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
  ScrollView* view = new (std::nothrow) ScrollView();
  if (view && view->init(viewSize, container)) {
    view->autorelease();
    return view;
  }
  delete view;
  return nullptr;
}

bool ScrollView::init() { return init(Size(), nullptr); }

bool ScrollView::init(const Size& viewSize, Node* container) {
  if (!Node::init()) return false;
  // The base version sizes the view itself; this class's setContentSize resizes the container,
  // which does not exist yet.
  Node::setContentSize(viewSize);
  listener_ = TouchListener::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
  listener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
  listener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
  listener_->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
  // Registered now, so an owner can take it away for good with the dispatcher.
  dispatcher()->addListenerWithSceneGraphPriority(listener_.get(), this);
  // From here on container_ is set, and setContainer refuses null, so other methods use it
  // unchecked.
  setContainer(container ? container : Node::create());
  return true;
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_.get()) return;
  // A running animation was aimed at the old container's offset and would otherwise move the new
  // one.
  stopOffsetAnimation();
  if (container_) container_->removeFromParent();
  container_ = container;
  container->setAnchorIgnored(false);
  // With the anchor in the bottom-left corner, the container's position is the offset itself and
  // zooming grows from that corner.
  container->setAnchor(Vec2(0.f, 0.f));
  // The base call is needed, because this class's addChild would add the container to itself.
  Node::addChild(container);
  moveContainer(Vec2(0.f, 0.f));
}

void ScrollView::setViewSize(const Size& size) { Node::setContentSize(size); }

void ScrollView::setContentSize(const Size& size) {
  if (container_) container_->setContentSize(size);
}

Size ScrollView::getContentSize() const { return container_ ? container_->contentSize() : Size(); }

void ScrollView::addChild(Node* child) { container_->addChild(child); }
void ScrollView::addChild(Node* child, int localZ) { container_->addChild(child, localZ); }
void ScrollView::addChild(Node* child, int localZ, int tag) { container_->addChild(child, localZ, tag); }
void ScrollView::addChild(Node* child, int localZ, const std::string& name) {
  container_->addChild(child, localZ, name);
}

void ScrollView::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (enabled && !listener_->isRegistered()) {
    dispatcher()->addListenerWithSceneGraphPriority(listener_.get(), this);
  } else if (!enabled) {
    dispatcher()->removeListener(listener_.get());
    // A tracking_ left set would make onTouchBegan refuse every touch after re-enabling.
    tracking_ = dragging_ = false;
  }
}

Vec2 ScrollView::getContentOffset() const { return container_->position(); }

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
  if (animated) {
    animateContentOffset(offset, kSettleSeconds);
    return;
  }
  stopOffsetAnimation();
  moveContainer(offset);
}

void ScrollView::animateContentOffset(const Vec2& offset, float seconds) {
  stopOffsetAnimation();
  // Written as a negation so that NaN also takes the immediate path, along with zero and negative
  // times; the later division needs a positive duration.
  if (!(seconds > 0.f)) {
    moveContainer(offset);
    return;
  }
  animationFrom_ = getContentOffset();
  animationTo_ = offset;
  animationSeconds_ = seconds;
  animationElapsed_ = 0.0;
  schedule([this](float dt) { stepOffsetAnimation(dt); }, 0.f, kAnimationKey);
}

void ScrollView::stopOffsetAnimation() {
  if (isScheduled(kAnimationKey)) unschedule(kAnimationKey);
}

void ScrollView::stepOffsetAnimation(float dt) {
  animationElapsed_ = std::min(animationSeconds_, animationElapsed_ + dt);
  if (animationElapsed_ >= animationSeconds_) {
    // Stopped before the final move, so an animation the delegate starts from didScroll is not
    // cancelled. The move uses the exact target rather than an interpolated value.
    stopOffsetAnimation();
    moveContainer(animationTo_);
    return;
  }
  // Going from 0 to -100 in 0.15 s, an elapsed 0.06 s gives t = 0.4 and an offset of -40.
  const auto t = static_cast<float>(animationElapsed_ / animationSeconds_);
  moveContainer(animationFrom_ + (animationTo_ - animationFrom_) * t);
}

Vec2 ScrollView::minContainerOffset() const {
  const Size view = getViewSize();
  const float zoom = getZoomScale();
  const Size content = getContentSize();
  // A view 200 wide over content 500 wide gives -300 at zoom 1 and -800 at zoom 2. Content smaller
  // than the view gives 0, which leaves no room to scroll on that axis.
  return Vec2(std::min(0.f, view.width - content.width * zoom),
              std::min(0.f, view.height - content.height * zoom));
}

Vec2 ScrollView::clamped(const Vec2& offset) const {
  const Vec2 low = minContainerOffset();
  // The lower bound is never above 0, as std::clamp requires.
  return Vec2(std::clamp(offset.x, low.x, 0.f), std::clamp(offset.y, low.y, 0.f));
}

Vec2 ScrollView::alongDirection(const Vec2& delta) const {
  switch (direction_) {
    case Direction::Horizontal:
      return Vec2(delta.x, 0.f);
    case Direction::Vertical:
      return Vec2(0.f, delta.y);
    case Direction::Both:
      break;
  }
  return delta;
}

void ScrollView::moveContainer(const Vec2& offset) {
  container_->setPosition(offset);
  if (delegate_) delegate_->didScroll(this);
}

void ScrollView::setZoomScale(float scale, bool animated) {
  // The inner max keeps the bounds in order when maxScale_ is below minScale_; the minimum then
  // wins.
  container_->setScale(std::clamp(scale, minScale_, std::max(minScale_, maxScale_)));
  if (delegate_) delegate_->didZoom(this);
}

float ScrollView::getZoomScale() const { return container_->scaleY(); }

bool ScrollView::isDecelerating() const { return isScheduled(kDecelerationKey); }

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
  if (tracking_ || !touchEnabled_ || !ui::shownInRunningScene(this)) return false;
  const Vec2 at = touch->getLocation();
  if (!ui::boxContains(this, at) || !ui::insideClippingAncestors(this, at)) return false;
  // A new touch halts coasting at once, while an offset animation runs on until the touch turns
  // into a drag.
  if (isScheduled(kDecelerationKey)) unschedule(kDecelerationKey);
  tracking_ = true;
  dragging_ = false;
  touchMoved_ = false;
  touchStart_ = at;
  velocity_ = Vec2();
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
  if (!tracking_) return;
  if (!dragging_) {
    if (touch->getLocation().distance(touchStart_) <= kDragStartDistance) return;
    dragging_ = true;
    touchMoved_ = true;
    stopOffsetAnimation();
  }
  // Keeps just the latest step, which decelerate starts from. With horizontal scrolling a delta of
  // (12, 5) becomes (12, 0).
  velocity_ = alongDirection(touch->getDelta());
  Vec2 next = getContentOffset() + velocity_;
  // With bounce on, the container may be pulled out of range; settleIntoRange brings it back after
  // the touch.
  if (!bounce_) next = clamped(next);
  moveContainer(next);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
  if (!tracking_) return;
  tracking_ = false;
  if (!dragging_) return;
  dragging_ = false;
  // Scheduled even after a slow drag: the first call then falls below kStopSpeed and settles the
  // offset.
  schedule([this](float dt) { decelerate(dt); }, 0.f, kDecelerationKey);
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
  if (!tracking_) return;
  tracking_ = false;
  const bool wasDragging = dragging_;
  dragging_ = false;
  // A cancelled drag does not coast; it goes straight back into range.
  if (wasDragging) settleIntoRange();
}

void ScrollView::decelerate(float dt) {
  Vec2 next = getContentOffset() + velocity_;
  if (!bounce_) next = clamped(next);
  moveContainer(next);
  velocity_ *= kDeceleration;
  if (velocity_.length() < kStopSpeed) {
    unschedule(kDecelerationKey);
    settleIntoRange();
  }
}

void ScrollView::settleIntoRange() {
  const Vec2 inRange = clamped(getContentOffset());
  // Skipped when already in range, which spares the delegate needless didScroll calls.
  if (inRange != getContentOffset()) animateContentOffset(inRange, kSettleSeconds);
}

void ScrollView::onExit() {
  tracking_ = dragging_ = false;
  Node::onExit();
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
  // Returns before the clip is pushed, so pushes and pops stay paired.
  if (!visible_) return;
  const Affine world = toParentTransform().then(parentToWorld);
  // The clip is the view's own box taken to world space, and it stays in force while Node::visit
  // runs.
  renderer.pushClipRect(world.applyToRect(Rect(0.f, 0.f, contentSize_.width, contentSize_.height)));
  Node::visit(renderer, parentToWorld);
  renderer.popClip();
}

}  // namespace engine::ext
