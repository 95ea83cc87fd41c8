/*
 * Computes two raised control points from the ends of a throw and wraps the Bezier move through
 * them in an ease.
 */
#include "widgets/ParabolaTo.h"

#include <cmath>

#include "engine/actions/BezierActions.h"
#include "engine/actions/EaseActions.h"

using engine::Vec2;

void ParabolaTo::controlPoints(Vec2 start, Vec2 end, float height, float angleDegrees, Vec2* first,
                               Vec2* second) {
  // The throw is tuned with this short pi; keep it.
  const double a = angleDegrees * 3.14159 / 180.0;
  // The control points sit a quarter and half of the way along x. From (0, 0) to (400, 0) with
  // height 100 and 60 degrees, the cosine is about 0.5, giving roughly (100, 150) and (200, 200).
  const double x1 = start.x + (end.x - start.x) / 4.0;
  const double y1 = height + start.y + std::cos(a) * x1;
  const double x2 = start.x + (end.x - start.x) / 2.0;
  const double y2 = height + start.y + std::cos(a) * x2;
  *first = Vec2(static_cast<float>(x1), static_cast<float>(y1));
  *second = Vec2(static_cast<float>(x2), static_cast<float>(y2));
}

engine::IntervalAction* ParabolaTo::create(float duration, Vec2 start, Vec2 end, float height,
                                           float angleDegrees) {
  Vec2 first, second;
  controlPoints(start, end, height, angleDegrees, &first, &second);
  engine::BezierTo* bezier = engine::BezierTo::create(duration, first, second, end);
  return engine::EaseInOut::create(bezier, 0.5f);
}
