/*
 * Two ways to move a node: one adds increments to whatever position the node has, the other writes
 * positions computed from the start point. Only the first can be combined with other movers.
 */
#include "engine/actions/MoveActions.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createObject<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
  delta_ = delta;
  return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

void MoveBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  previous_ = 0.f;
}

void MoveBy::update(float t) {
  // With delta (10,0), updates at 0.2 and 0.5 add 2 and then 3. Progress that falls back under an
  // ease subtracts again.
  target_->setPosition(target_->position() + delta_ * (t - previous_));
  previous_ = t;
}

MoveTo* MoveTo::create(float duration, const Vec2& end) { return createObject<MoveTo>(duration, end); }

bool MoveTo::init(float duration, const Vec2& end) {
  end_ = end;
  return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->position();
}

// Writing the end itself at t = 1 keeps float rounding out of the final position.
void MoveTo::update(float t) { target_->setPosition(t == 1.f ? end_ : start_ + (end_ - start_) * t); }

}  // namespace engine
