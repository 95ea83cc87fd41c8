#pragma once

#include "minigames/RollBallLevel.h"

// Tilt level 1: one long winding track, a hint caption, and a cup right under the exit. On
// the candy road its title stays hidden.
class RollBallGameOne : public RollBallLevel {
 public:
  static RollBallGameOne* create();
  RollBallGameOne();
  bool init() override;
  void checkMoveX(float unused) override {}

  engine::Sprite* getHint() const { return hintSprite; }

 private:
  void addHint() override;
  void startSequence() override;

  engine::Sprite* hintSprite = nullptr;
};
