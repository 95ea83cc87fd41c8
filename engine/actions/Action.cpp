/*
 * Supplies the timing that concrete actions build on. startWithTarget resets a run, step advances
 * it, and isDone tells the driver when to call stop. Interval actions spread update over
 * duration_, while instant ones make a single update(1).
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/actions/ActionTiming.h"
#include "engine/core/Log.h"

namespace engine {

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
  target_ = target;
  elapsed_ = 0.f;
  running_ = true;
  firstStep_ = true;
}

void Action::step(float) { firstStep_ = false; }

void Action::stop() {
  running_ = false;
  target_ = nullptr;
}

bool Action::isDone() const { return !firstStep_; }

Action* Action::reverse() const {
  logAt(LogLevel::Warn, "%s cannot be reversed", className(this).c_str());
  return nullptr;
}

// Clears the same fields as Action::stop, but is not virtual, so no subclass's stop override runs.
void Action::detachWithoutStop() {
  running_ = false;
  target_ = nullptr;
}

bool IntervalAction::initWithDuration(float d) {
  duration_ = std::max(0.f, d);
  elapsed_ = 0.f;
  exactElapsed_ = 0.0;
  return true;
}

void IntervalAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  exactElapsed_ = 0.0;
}

void IntervalAction::step(float dt) {
  firstStep_ = false;
  exactElapsed_ += dt;
  elapsed_ = static_cast<float>(exactElapsed_);
  update(progress());
}

// The firstStep_ test makes a zero-length action take one step; otherwise it would count as done
// before update(1) ran.
bool IntervalAction::isDone() const { return !firstStep_ && exactElapsed_ >= duration_ - kTimeEpsilon; }

float IntervalAction::progress() const {
  // Returning here also keeps a zero duration out of the division below.
  if (exactElapsed_ >= duration_ - kTimeEpsilon) return 1.f;
  return std::min(1.f, static_cast<float>(exactElapsed_ / duration_));
}

void InstantAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void InstantAction::step(float) {
  firstStep_ = false;
  update(1.f);
  done_ = true;
}

}  // namespace engine
