#pragma once

#include "widgets/FruitSprite.h"

// The dough variant of the cuttable food: each cut swaps its picture to the next piece
// picture and plays the cutting sound; nothing slides apart.
class SalaSprite : public FruitSprite {
 public:
  static SalaSprite* create(const std::vector<std::string>& pictures);

  bool isInLimitRect() override { return true; }
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void cut(float speed) override;
};
