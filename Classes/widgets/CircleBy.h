#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

// Moves its target along a circle by a fixed angle step per frame.
class CircleBy : public engine::IntervalAction {
 public:
  static CircleBy* create(float duration, engine::Vec2 centerOffset, float startAngleDegrees,
                          float sweepDegrees);
  bool init(float duration, engine::Vec2 centerOffset, float startAngleDegrees, float sweepDegrees);
  // Sets the per-update step for a sweep given in degrees.
  void setRadians(float sweepDegrees);

  void startWithTarget(engine::Node* target) override;
  void update(float t) override;
  CircleBy* reverse() const override;
  CircleBy* clone() const override;

  engine::Vec2 center;
  double radius = 0;
  double stepAngle = 0;
  double startAngle = 0;
  double sweepDegrees = 0;
  int updateCount = 0;
};
