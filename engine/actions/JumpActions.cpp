/*
 * Moves a node along a straight line with parabolic hops on top, adding only the change in offset
 * since the previous update so that other movers are kept. The absolute variant stores an end
 * point and works out its delta at start, then relies on the same update.
 */
#include "engine/actions/JumpActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  return createObject<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
  delta_ = delta;
  height_ = height;
  // At least one arc, so zero or negative counts act as a single jump.
  jumps_ = jumps < 1 ? 1 : jumps;
  return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  previousOffset_ = Vec2::Zero;
}

Vec2 JumpBy::offsetAt(float t) const {
  // The arc phase; the last arc lands at t = 1.
  const float cycles = static_cast<float>(jumps_) * t;
  const float phase = t == 1.f ? 0.f : cycles - std::floor(cycles);
  // The term 4h * p * (1 - p) is 0 at both ends of an arc and h in its middle. With delta (100,0),
  // height 10 and 2 jumps, t = 0.25 gives phase 0.5 and offset (25,10).
  return {delta_.x * t, delta_.y * t + 4.f * height_ * phase * (1.f - phase)};
}

void JumpBy::update(float t) {
  const Vec2 offset = offsetAt(t);
  target_->setPosition(target_->position() + (offset - previousOffset_));
  previousOffset_ = offset;
}

JumpTo* JumpTo::create(float duration, const Vec2& end, float height, int jumps) {
  return createObject<JumpTo>(duration, end, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& end, float height, int jumps) {
  end_ = end;
  return JumpBy::init(duration, Vec2::Zero, height, jumps);
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

JumpTo* JumpTo::reverse() const {
  Action::reverse();
  return nullptr;
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  // Replaces the zero delta set by init; it must be known before the first update.
  delta_ = end_ - target->position();
}

}  // namespace engine
