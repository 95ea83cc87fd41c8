#include "engine/actions/RotateActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) { return createObject<RotateTo>(duration, angle); }

bool RotateTo::init(float duration, float angle) {
  angle_ = angle;
  return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const { return create(duration_, angle_); }

void RotateTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = std::fmod(target->rotation(), 360.f);
  delta_ = angle_ - start_;
  while (delta_ > 180.f) delta_ -= 360.f;
  while (delta_ < -180.f) delta_ += 360.f;
}

void RotateTo::update(float t) { target_->setRotation(t == 1.f ? angle_ : start_ + delta_ * t); }

RotateBy* RotateBy::create(float duration, float angle) { return createObject<RotateBy>(duration, angle); }

bool RotateBy::init(float duration, float angle) {
  angle_ = angle;
  return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const { return create(duration_, angle_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -angle_); }

void RotateBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  previous_ = 0.f;
}

void RotateBy::update(float t) {
  target_->setRotation(target_->rotation() + angle_ * (t - previous_));
  previous_ = t;
}

}  // namespace engine
