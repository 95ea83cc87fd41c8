#pragma once

#include "shell/BaseScene.h"

// The splash shown at launch for 2 s before the home screen.
class LoadingScene : public BaseScene {
 public:
  static LoadingScene* create();
  ~LoadingScene() override;
  bool init() override;
  void loading();
  void callBack();
  void preLoad();
};
