#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

// The arcing throw: a Bezier move to `end` whose control points are raised by cos(angle)
// times their x coordinate, under an in-out ease of rate 0.5.
class ParabolaTo {
 public:
  static engine::IntervalAction* create(float duration, engine::Vec2 start, engine::Vec2 end, float height,
                                        float angleDegrees);
  // The two control points create() uses.
  static void controlPoints(engine::Vec2 start, engine::Vec2 end, float height, float angleDegrees,
                            engine::Vec2* first, engine::Vec2* second);
};
