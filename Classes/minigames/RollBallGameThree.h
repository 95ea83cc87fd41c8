#pragma once

#include "minigames/RollBallLevel.h"

// Tilt level 3: a chute down the left side, a tray, a swinging flap and an exit channel.
class RollBallGameThree : public RollBallLevel {
 public:
  static RollBallGameThree* create();
  RollBallGameThree();
  bool init() override;
};
