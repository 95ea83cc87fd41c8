#include "engine/actions/ScaleActions.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return createObject<ScaleTo>(duration, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return createObject<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
  endX_ = scaleX;
  endY_ = scaleY;
  return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  startX_ = target->scaleX();
  startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
  if (t == 1.f) {
    target_->setScale(endX_, endY_);
    return;
  }
  target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float factor) { return createObject<ScaleBy>(duration, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  return createObject<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
  factorX_ = factorX;
  factorY_ = factorY;
  return ScaleTo::init(duration, factorX, factorY);
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

ScaleBy* ScaleBy::reverse() const {
  if (factorX_ == 0.f || factorY_ == 0.f) {
    logAt(LogLevel::Warn, "ScaleBy with a zero factor cannot be reversed");
    return nullptr;
  }
  return create(duration_, 1.f / factorX_, 1.f / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

}  // namespace engine
