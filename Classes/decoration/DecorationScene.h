#pragma once

#include "shell/BaseScene.h"

// The decoration screen's scene: one DecorationLayer at z 0.
class DecorationScene : public BaseScene {
 public:
  static DecorationScene* create();
  bool init() override;
};
