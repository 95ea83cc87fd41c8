#pragma once

#include "shell/BaseScene.h"

// The last screen's scene: one EatLayer at z 0.
class EatScene : public BaseScene {
 public:
  static EatScene* create();
  bool init() override;
};
