/*
 * Drives an inner interval action with reshaped progress: the wrapper keeps the time, and update
 * passes the curve's value on. The inner action is retained at init, released in the destructor,
 * and started and stopped together with the wrapper.
 */
#include "engine/actions/EaseActions.h"

#include "engine/actions/CompositeChildren.h"
#include "engine/core/Log.h"

namespace engine {

EaseAction::~EaseAction() {
  if (inner_) inner_->release();
}

bool EaseAction::initWithEase(EaseKind kind, IntervalAction* inner, float parameter) {
  // An endless repeat has no progress to ease; it would silently do nothing.
  if (!acceptsAsChild(inner, "ease")) return false;
  // Taken only after the check has passed, so a refused init leaves inner_ null and the destructor
  // releases nothing.
  inner->retain();
  inner_ = inner;
  kind_ = kind;
  parameter_ = parameter;
  return initWithDuration(inner->duration());
}

IntervalAction* EaseAction::reversedInner() const {
  Action* back = inner_->reverse();
  if (!back) return nullptr;
  // Action::reverse() promises only an Action, while the ease needs an interval action to wrap.
  auto* interval = dynamic_cast<IntervalAction*>(back);
  if (!interval) logAt(LogLevel::Error, "ease: the inner reverse is not an interval action");
  return interval;
}

void EaseAction::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  inner_->startWithTarget(target);
}

void EaseAction::update(float t) { inner_->update(easeCurve(kind_, t, parameter_)); }

void EaseAction::stop() {
  inner_->stop();
  IntervalAction::stop();
}

}  // namespace engine
