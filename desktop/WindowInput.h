#pragma once

#include "engine/input/Events.h"

// The tilt the desktop plays with: arrow keys held lean the device by 0.8 g (left/right on x,
// up/down on y), and the mouse wheel adds a finer lean that stays until wheeled back.
class TiltInput {
 public:
  enum class Arrow { Left, Right, Up, Down };
  static constexpr double kArrowTilt = 0.8;
  static constexpr double kWheelStep = 0.05;

  void setHeld(Arrow arrow, bool held);
  void wheel(double notchesX, double notchesY);
  engine::Acceleration reading(double timestamp) const;

 private:
  bool left_ = false, right_ = false, up_ = false, down_ = false;
  double wheelX_ = 0, wheelY_ = 0;
};
