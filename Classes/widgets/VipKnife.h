#pragma once

#include "widgets/KnifeSprite.h"

// The cutting machine's blade: pressed straight down from its home by up to 140 points; a
// deep enough press makes up to three cuts.
class VipKnife : public KnifeSprite {
 public:
  static constexpr float kPressDepth = 140;
  static constexpr int kCutsPerPress = 3;

  static VipKnife* create(const std::string& file);

  void setEndVec(engine::Vec2) override;
  void setLine(engine::Vec2) override { line = engine::Vec2(0, -1); }
  void moveToStartPoint(engine::Vec2) override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
};
