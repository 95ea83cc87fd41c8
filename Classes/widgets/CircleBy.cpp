/*
 * Places a node on a circle by counting updates, ignoring the progress value passed in. init
 * derives the radius and angle step, startWithTarget shifts the center by the target's position,
 * and each update sets a position and then advances the count.
 */
#include "widgets/CircleBy.h"

#include <cmath>

#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
double frameInterval() { return engine::Director::getInstance()->getAnimationInterval(); }
}  // namespace

CircleBy* CircleBy::create(float duration, engine::Vec2 centerOffset, float startAngleDegrees,
                           float sweepDegrees) {
  auto* action = new (std::nothrow) CircleBy();
  if (action && action->init(duration, centerOffset, startAngleDegrees, sweepDegrees)) {
    action->autorelease();
    return action;
  }
  delete action;
  return nullptr;
}

bool CircleBy::init(float duration, engine::Vec2 centerOffset, float startAngleDegrees, float sweep) {
  if (!initWithDuration(duration)) return false;
  center = centerOffset;
  radius = std::sqrt(static_cast<double>(centerOffset.x) * centerOffset.x +
                     static_cast<double>(centerOffset.y) * centerOffset.y);
  stepAngle = duration > 0 ? 2 * frameInterval() * kPi / duration : 0;
  if (startAngleDegrees < 0) stepAngle = -stepAngle;
  updateCount = 1;
  startAngle = startAngleDegrees * kPi / 180.0;
  sweepDegrees = sweep;
  setRadians(sweep);
  return true;
}

// Reads the sign of startAngle, so init stores that first. A 360 degree sweep over 2 seconds at
// 1/60 second per frame gives 3 degrees per update, held in radians. A duration of 0 gives a step
// of 0 and avoids the division.
void CircleBy::setRadians(float sweep) {
  const double d = duration();
  stepAngle = d > 0 ? frameInterval() * (sweep * kPi / 180.0) / d : 0;
  if (startAngle < 0) stepAngle = -stepAngle;
}

void CircleBy::startWithTarget(engine::Node* target) {
  engine::IntervalAction::startWithTarget(target);
  if (updateCount == 1 && target) center = center + target->position();
}

void CircleBy::update(float) {
  engine::Node* node = getTarget();
  if (!node) return;
  // The sign of startAngle already went into the step as the direction, so only its size counts
  // here. Angle 0 lies at +y from the center and 90 degrees at +x.
  const double theta = stepAngle * updateCount + std::fabs(startAngle);
  node->setPosition(static_cast<float>(center.x + radius * std::sin(theta)),
                    static_cast<float>(center.y + radius * std::cos(theta)));
  ++updateCount;
}

CircleBy* CircleBy::reverse() const {
  return create(duration(), center, static_cast<float>(-(startAngle * 180.0 / kPi)),
                static_cast<float>(sweepDegrees));
}

CircleBy* CircleBy::clone() const {
  return create(duration(), center, static_cast<float>(startAngle * 180.0 / kPi),
                static_cast<float>(sweepDegrees));
}
