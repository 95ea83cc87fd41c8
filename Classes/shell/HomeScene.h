#pragma once

#include "shell/BaseScene.h"

// The home screen's scene: one HomeLayer at z 0.
class HomeScene : public BaseScene {
 public:
  static HomeScene* create();
  bool init() override;
};
