/*
 * Moves a node along a cubic curve by adding, at each update, the change in curve offset since the
 * previous update. The relative action uses its points as offsets from the start; the absolute one
 * keeps its own points, turns them into offsets at start and then shares the same update.
 */
#include "engine/actions/BezierActions.h"

#include "engine/scene/Node.h"

namespace engine {

BezierBy* BezierBy::create(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
  return createObject<BezierBy>(duration, control1, control2, end);
}

bool BezierBy::init(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
  control1_ = control1;
  control2_ = control2;
  end_ = end;
  return initWithDuration(duration);
}

BezierBy* BezierBy::clone() const { return create(duration_, control1_, control2_, end_); }

// Travels the same curve backwards: the old end becomes the origin, so the control points swap and
// lose the end vector. Controls (1,0), (2,0) with end (3,0) give controls (-1,0), (-2,0) with end
// (-3,0).
BezierBy* BezierBy::reverse() const { return create(duration_, control2_ - end_, control1_ - end_, -end_); }

void BezierBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  previousOffset_ = Vec2::Zero;
}

void BezierBy::update(float t) {
  const float u = 1.f - t;
  // The start point's term u^3 is left out because its offset is zero.
  const Vec2 offset = control1_ * (3.f * u * u * t) + control2_ * (3.f * u * t * t) + end_ * (t * t * t);
  target_->setPosition(target_->position() + (offset - previousOffset_));
  previousOffset_ = offset;
}

BezierTo* BezierTo::create(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
  return createObject<BezierTo>(duration, control1, control2, end);
}

bool BezierTo::init(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
  absoluteControl1_ = control1;
  absoluteControl2_ = control2;
  absoluteEnd_ = end;
  return BezierBy::init(duration, control1, control2, end);
}

BezierTo* BezierTo::clone() const {
  return create(duration_, absoluteControl1_, absoluteControl2_, absoluteEnd_);
}

BezierTo* BezierTo::reverse() const {
  Action::reverse();
  return nullptr;
}

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  // Derived afresh at each start, so a rerun from another position still ends on the absolute
  // point.
  const Vec2 start = target->position();
  control1_ = absoluteControl1_ - start;
  control2_ = absoluteControl2_ - start;
  end_ = absoluteEnd_ - start;
}

}  // namespace engine
