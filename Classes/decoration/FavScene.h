#pragma once

#include "shell/BaseScene.h"

// The favourites gallery's scene: one FavLayer at z 0.
class FavScene : public BaseScene {
 public:
  static FavScene* create();
  bool init() override;
};
