#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Turns the short way to an angle in degrees and writes that angle itself at the end.
class RotateTo : public IntervalAction {
 public:
  static RotateTo* create(float duration, float angle);
  bool init(float duration, float angle);
  RotateTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float angle_ = 0.f;
  float start_ = 0.f;
  float delta_ = 0.f;
};

// Adds the turn since the previous step (additive), in degrees.
class RotateBy : public IntervalAction {
 public:
  static RotateBy* create(float duration, float angle);
  bool init(float duration, float angle);
  RotateBy* clone() const override;
  RotateBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float angle_ = 0.f;
  float previous_ = 0.f;
};

}  // namespace engine
