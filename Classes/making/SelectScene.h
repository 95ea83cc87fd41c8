#pragma once

#include "shell/BaseScene.h"

// The flavour choice's scene: one SelectLayer at z 0.
class SelectScene : public BaseScene {
 public:
  static SelectScene* create();
  bool init() override;
};
