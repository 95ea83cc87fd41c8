/*
 * Plays an inner action a fixed number of times or without end. The finite form turns its own
 * progress into a time and works out the round from it; the endless form overrides step and counts
 * time itself. Both retain the inner action, restart it for each round and use a flag so that stop
 * reaches it only while it is running.
 */
#include "engine/actions/RepeatActions.h"

#include "engine/actions/ActionTiming.h"
#include "engine/actions/CompositeChildren.h"

namespace engine {

Repeat* Repeat::create(Action* inner, int times) { return createObject<Repeat>(inner, times); }

bool Repeat::init(Action* inner, int times) {
  if (!acceptsAsChild(inner, "Repeat")) return false;
  inner->retain();
  inner_ = inner;
  times_ = times < 0 ? 0 : times;
  // Multiplied in double, then narrowed once to the float that the base class takes.
  return initWithDuration(static_cast<float>(static_cast<double>(inner->duration()) * times_));
}

Repeat::~Repeat() {
  if (inner_) inner_->release();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
  Action* back = inner_->reverse();
  if (!back) return nullptr;
  return create(back, times_);
}

void Repeat::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  round_ = 0;
  innerRunning_ = false;
  // With zero rounds the inner action is never started, and update and stop leave it alone.
  if (times_ > 0) {
    inner_->startWithTarget(target);
    innerRunning_ = true;
  }
}

void Repeat::update(float t) {
  const bool atEnd = t >= 1.f;
  const double length = inner_->duration();
  const double now = clampProgress(t) * static_cast<double>(duration_);
  // One update can finish several rounds. With a 2 s inner action repeated 3 times, t = 0.5 means
  // 3 s: round 0 completes, then round 1 gets (3 - 2) / 2 = 0.5.
  while (round_ < times_) {
    if (!innerRunning_) {
      inner_->startWithTarget(target_);
      innerRunning_ = true;
    }
    const double roundStart = length * round_;
    // At the end all remaining rounds are completed, whatever rounding did to the time. A
    // zero-length inner action also takes this branch, so the division below does not see a zero
    // length.
    if (atEnd || now >= roundStart + length - kTimeEpsilon) {
      inner_->update(1.f);
      inner_->stop();
      innerRunning_ = false;
      ++round_;
      continue;
    }
    inner_->update(clampProgress(static_cast<float>((now - roundStart) / length)));
    return;
  }
}

void Repeat::stop() {
  // The last round is stopped inside update, so without the flag it would be stopped twice.
  if (innerRunning_) inner_->stop();
  innerRunning_ = false;
  IntervalAction::stop();
}

RepeatForever* RepeatForever::create(Action* inner) { return createObject<RepeatForever>(inner); }

bool RepeatForever::init(Action* inner) {
  if (!acceptsAsChild(inner, "RepeatForever")) return false;
  inner->retain();
  inner_ = inner;
  // The duration is nominal: an endless action has no total length, and step does not use it.
  return initWithDuration(0.f);
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
  Action* back = inner_->reverse();
  if (!back) return nullptr;
  return create(back);
}

void RepeatForever::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  innerElapsed_ = 0.0;
  inner_->startWithTarget(target);
  innerRunning_ = true;
}

// Replaces the progress-based step, so it keeps the inherited firstStep_ and elapsed_ up to date
// itself.
void RepeatForever::step(float dt) {
  firstStep_ = false;
  elapsed_ += dt;
  const double length = inner_->duration();
  // An inner action without length runs once per step; in the loop below its elapsed time would
  // always reach the length and the loop would not end.
  if (length <= kTimeEpsilon) {
    inner_->update(1.f);
    inner_->stop();
    inner_->startWithTarget(target_);
    return;
  }
  innerElapsed_ += dt;
  // In the frame where a round ends: update(1), stop, restart, then the new round's first update.
  while (innerElapsed_ >= length - kTimeEpsilon) {
    inner_->update(1.f);
    inner_->stop();
    // The surplus carries over: 1.2 s into a 1 s round leaves 0.2 s for the next. A round ended
    // slightly early by the tolerance starts at 0 instead of a negative time.
    innerElapsed_ = innerElapsed_ > length ? innerElapsed_ - length : 0.0;
    inner_->startWithTarget(target_);
  }
  inner_->update(clampProgress(static_cast<float>(innerElapsed_ / length)));
}

void RepeatForever::stop() {
  if (innerRunning_) inner_->stop();
  innerRunning_ = false;
  IntervalAction::stop();
}

}  // namespace engine
