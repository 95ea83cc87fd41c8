#pragma once

#include "minigames/RollBallLevel.h"

// Tilt level 2: an outer and an inner wall with an entry chute; the ball leaves over the floor's
// right end.
class RollBallGameTwo : public RollBallLevel {
 public:
  static RollBallGameTwo* create();
  RollBallGameTwo();
  bool init() override;
};
