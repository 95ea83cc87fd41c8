#pragma once

#include "shell/BaseScene.h"

// A scene with nothing on it and no way back of its own.
class ShareScene : public BaseScene {
 public:
  static ShareScene* create();
};
