#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

// Base of every timed action. The action manager calls startWithTarget, then step(dt)
// once per frame until isDone(), then stop(). Composites drive their children the same way.
class Action : public Object {
 public:
  ~Action() override;

  virtual void startWithTarget(Node* target);
  virtual void step(float dt);
  // t in [0, 1] (eases may overshoot); exactly 1 on the last call of a run.
  virtual void update(float t) {}
  // Exactly once per run; the target is still valid during the call.
  virtual void stop();
  virtual bool isDone() const;
  // New, un-started copies; reverse() returns null (and logs) when not reversible.
  virtual Action* clone() const = 0;
  virtual Action* reverse() const;

  Node* getTarget() const { return target_; }
  Node* target() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  int tag() const { return tag_; }
  float duration() const { return duration_; }
  float elapsed() const { return elapsed_; }
  // True between startWithTarget and stop.
  bool isRunning() const { return running_; }

 protected:
  Node* target_ = nullptr;
  int tag_ = -1;
  float duration_ = 0.f;
  float elapsed_ = 0.f;
  bool running_ = false;
  bool firstStep_ = true;

 private:
  // The manager forgets an action of a dying node without calling stop().
  friend class ActionManager;
  void detachWithoutStop();
};

// An action with a duration; the game derives its own from this.
class IntervalAction : public Action {
 public:
  // Stores max(0, d) and zeroes the elapsed time.
  bool initWithDuration(float d);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;

 protected:
  // Progress for the time counted so far: exactly 1 once the end has come.
  float progress() const;

 private:
  // Summed in double so that sixty 1/60 s steps reach 1.0 s exactly.
  double exactElapsed_ = 0.0;
};

// Duration 0: applies in full on its first step.
class InstantAction : public Action {
 public:
  void step(float dt) override;
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;

 protected:
  bool done_ = false;
};

}  // namespace engine
