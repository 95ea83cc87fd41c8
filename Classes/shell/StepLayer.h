#pragma once

#include "shell/GameBaseScene.h"

namespace engine {
class Sprite;
}

// The bare template of a making step: a background and the next button.
class StepLayer : public GameBaseScene {
 public:
  static StepLayer* create();
  bool init() override;
  void initUI();
  void nextStep() override;

 private:
  engine::Sprite* m_pBg = nullptr;  // not owned: in the background layer
};
