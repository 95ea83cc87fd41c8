#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs the inner action `times` times, restarting it each round (start values read again);
// time past the end of a round carries into the next. No rounds at all for times <= 0.
class Repeat : public IntervalAction {
 public:
  static Repeat* create(Action* inner, int times);
  bool init(Action* inner, int times);
  ~Repeat() override;

  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

  Action* inner() const { return inner_; }
  int times() const { return times_; }

 private:
  Action* inner_ = nullptr;
  int times_ = 0;
  int round_ = 0;
  bool innerRunning_ = false;
};

// Restarts the inner action whenever it ends, carrying the excess time; never ends.
// A 0 s inner action runs once per frame.
class RepeatForever : public IntervalAction {
 public:
  static RepeatForever* create(Action* inner);
  bool init(Action* inner);
  ~RepeatForever() override;

  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  void stop() override;

  Action* inner() const { return inner_; }

 private:
  Action* inner_ = nullptr;
  double innerElapsed_ = 0.0;
  bool innerRunning_ = false;
};

}  // namespace engine
