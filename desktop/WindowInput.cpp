/*
 * Turns held arrow keys and summed wheel notches into one accelerometer-style reading. The setters
 * just change stored state; reading combines it on demand and alters nothing.
 */
#include "desktop/WindowInput.h"

#include <algorithm>
#include <cmath>

void TiltInput::setHeld(Arrow arrow, bool held) {
  switch (arrow) {
    case Arrow::Left:
      left_ = held;
      break;
    case Arrow::Right:
      right_ = held;
      break;
    case Arrow::Up:
      up_ = held;
      break;
    case Arrow::Down:
      down_ = held;
      break;
  }
}

void TiltInput::wheel(double notchesX, double notchesY) {
  wheelX_ = std::clamp(wheelX_ + notchesX * kWheelStep, -1.0, 1.0);
  wheelY_ = std::clamp(wheelY_ + notchesY * kWheelStep, -1.0, 1.0);
}

engine::Acceleration TiltInput::reading(double timestamp) const {
  engine::Acceleration value;
  const double keysX = (right_ ? kArrowTilt : 0.0) - (left_ ? kArrowTilt : 0.0);
  const double keysY = (up_ ? kArrowTilt : 0.0) - (down_ ? kArrowTilt : 0.0);
  // Keys and wheel add before the clamp: Right held with the wheel at 0.3 gives 1.1, reported as
  // 1.0.
  value.x = std::clamp(keysX + wheelX_, -1.0, 1.0);
  // Each axis clamps separately, so x and y can both be 1; the max below then spares sqrt a
  // negative argument.
  value.y = std::clamp(keysY + wheelY_, -1.0, 1.0);
  // Gravity's share left for z once the device leans.
  value.z = -std::sqrt(std::max(0.0, 1.0 - value.x * value.x - value.y * value.y));
  value.timestamp = timestamp;
  return value;
}
