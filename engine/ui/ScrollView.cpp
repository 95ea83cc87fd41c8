/*
 * Moves an inner container beneath a clipped view by drag, by glide or by timed tween. Touches
 * claimed by the view and touches forwarded from a child meet in `dragBy` and `letGo`. Glide and
 * tween share one scheduled callback, and `motion_` tells `step` which of them is running.
 * Vertically the container rests between view height minus content height, where its top shows,
 * and 0, where its bottom shows.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Director.h"

namespace engine::ui {
namespace {

constexpr float kTakeOverDistance = 10.f;
// Applied once per step whatever the frame time: a speed of 10 drops to 9.5, then 9.025.
constexpr float kGlideDecay = 0.95f;
constexpr float kGlideStopSpeed = 1.f;  // points per frame
constexpr float kSpringBackSeconds = 0.3f;
const char* const kMotionKey = "ui.scroll.motion";

}  // namespace

ScrollView* ScrollView::create() { return createObject<ScrollView>(); }

bool ScrollView::init() {
  if (!Panel::init()) return false;
  setTouchEnabled(true);
  inner_ = Widget::create();
  if (!inner_) return false;
  // Named explicitly because this class's own `addChild` forwards to `inner_`, which would add the
  // container to itself.
  Node::addChild(inner_.get());
  setClipping(true);
  return true;
}

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int localZ) { inner_->addChild(child, localZ); }
void ScrollView::addChild(Node* child, int localZ, int tag) { inner_->addChild(child, localZ, tag); }
void ScrollView::addChild(Node* child, int localZ, const std::string& name) {
  inner_->addChild(child, localZ, name);
}

void ScrollView::setContentSize(const Size& size) {
  Panel::setContentSize(size);
  // `inner_` is null until `init` creates it. Afterwards this keeps the container at least as
  // large as the new view and lines up their tops again.
  if (inner_) setInnerSize(inner_->contentSize());
}

void ScrollView::setInnerSize(const Size& size) {
  const Size view = contentSize();
  // With a 300 × 200 view, a requested 100 × 500 becomes 300 × 500, and the container then sits at
  // y = 200 - 500 = -300.
  inner_->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
  moveInner(Vec2(inner_->positionX(), view.height - inner_->contentSize().height));
}

Vec2 ScrollView::lowestPosition() const {
  const Size view = contentSize();
  const Size content = inner_->contentSize();
  return Vec2(std::min(0.f, view.width - content.width), std::min(0.f, view.height - content.height));
}

// `std::clamp` needs its low bound not to exceed the high one; `lowestPosition` guarantees this by
// never going above 0.
Vec2 ScrollView::clamped(const Vec2& p) const {
  const Vec2 low = lowestPosition();
  return Vec2(std::clamp(p.x, low.x, 0.f), std::clamp(p.y, low.y, 0.f));
}

Vec2 ScrollView::alongDirection(const Vec2& v) const {
  switch (direction_) {
    case Direction::Vertical:
      return Vec2(0.f, v.y);
    case Direction::Horizontal:
      return Vec2(v.x, 0.f);
    case Direction::Both:
      break;
  }
  return v;
}

void ScrollView::moveInner(const Vec2& p) { inner_->setPosition(p); }

void ScrollView::scrollToTop(float seconds, bool attenuated) {
  tweenTo(Vec2(inner_->positionX(), lowestPosition().y), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
  tweenTo(Vec2(inner_->positionX(), 0.f), seconds, attenuated);
}

void ScrollView::tweenTo(const Vec2& target, float seconds, bool easeOut) {
  stopMotion();
  // Written as a negation so that NaN also takes the immediate path. A tween therefore has a
  // positive duration, which `step` divides by.
  if (!(seconds > 0.f)) {
    moveInner(target);
    return;
  }
  tweenFrom_ = inner_->position();
  tweenTo_ = target;
  tweenSeconds_ = seconds;
  tweenElapsed_ = 0.0;
  tweenEaseOut_ = easeOut;
  motion_ = Motion::Tween;
  schedule([this](float dt) { step(dt); }, 0.f, kMotionKey);
}

void ScrollView::stopMotion() {
  motion_ = Motion::None;
  if (isScheduled(kMotionKey)) unschedule(kMotionKey);
}

void ScrollView::step(float dt) {
  if (motion_ == Motion::Tween) {
    tweenElapsed_ = std::min(tweenSeconds_, tweenElapsed_ + dt);
    auto t = static_cast<float>(tweenElapsed_ / tweenSeconds_);
    // Quadratic ease-out: halfway through the time, t = 0.5 becomes 0.75.
    if (tweenEaseOut_) t = 1.f - (1.f - t) * (1.f - t);
    // The last step uses the target itself, so rounding in the interpolation cannot leave the
    // container slightly off.
    moveInner(tweenElapsed_ >= tweenSeconds_ ? tweenTo_ : tweenFrom_ + (tweenTo_ - tweenFrom_) * t);
    if (tweenElapsed_ >= tweenSeconds_) stopMotion();
    return;
  }
  if (motion_ != Motion::Glide) return;
  Vec2 next = inner_->position() + velocity_;
  if (!bounce_) next = clamped(next);
  moveInner(next);
  velocity_ *= kGlideDecay;
  // Below the stop speed the glide ends through `letGo`, which also springs the content back if it
  // ran past an end. A glide starting at 10 points per frame gets here after 45 steps.
  if (velocity_.length() < kGlideStopSpeed) letGo(false);
}

void ScrollView::dragBy(const Vec2& delta) {
  // The first move of a drag halts a running glide or tween, so the two do not fight over the
  // position.
  if (!dragging_) {
    stopMotion();
    dragging_ = true;
  }
  // Overwritten on each move, so the glide after release starts with the last move's delta, not an
  // average.
  velocity_ = alongDirection(delta);
  Vec2 next = inner_->position() + velocity_;
  if (!bounce_) next = clamped(next);
  moveInner(next);
}

void ScrollView::letGo(bool glide) {
  dragging_ = false;
  stopMotion();
  if (glide && velocity_.length() >= kGlideStopSpeed) {
    motion_ = Motion::Glide;
    schedule([this](float dt) { step(dt); }, 0.f, kMotionKey);
    return;
  }
  const Vec2 inRange = clamped(inner_->position());
  if (inRange != inner_->position()) tweenTo(inRange, kSpringBackSeconds, true);
}

void ScrollView::claimedTouchMoved(Touch* touch) { dragBy(touch->getDelta()); }

void ScrollView::claimedTouchEnded(Touch* touch, bool cancelled) {
  // A touch that never moved started no drag, and its end leaves a running motion alone.
  if (dragging_) letGo(!cancelled);
}

void ScrollView::followChildTouch(Touch* touch) {
  following_ = isTouchEnabled();
  followedInFrame_ = Director::getInstance()->frameCount();
}

// Declines a touch only in the frame in which a child's touch began to be followed.
bool ScrollView::wantsTouch(const Touch* touch) const {
  return !(following_ && followedInFrame_ == Director::getInstance()->frameCount());
}

bool ScrollView::takesOverChildTouch(Touch* touch) {
  if (!following_ || !isTouchEnabled()) return false;
  // The distance counts in any direction, and exactly 10 points still leaves the touch with the
  // child.
  if (touch->getLocation().distance(touch->getStartLocation()) <= kTakeOverDistance) return false;
  following_ = false;
  // Applies the whole travel since the touch began, so the content catches up with the finger.
  // Later moves arrive through `childTouchMoved` as plain deltas.
  dragBy(touch->getLocation() - touch->getStartLocation());
  return true;
}

void ScrollView::childTouchMoved(Touch* touch) { dragBy(touch->getDelta()); }

void ScrollView::childTouchEnded(Touch* touch) { letGo(true); }

void ScrollView::childTouchCancelled() { letGo(false); }

void ScrollView::onExit() {
  following_ = false;
  // A flag left set would make the next drag skip stopping a motion in progress.
  dragging_ = false;
  Panel::onExit();
}

}  // namespace engine::ui
