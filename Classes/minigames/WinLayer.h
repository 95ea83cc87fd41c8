#pragma once

#include "minigames/MiniGamePopLayer.h"

// The you-win pop-up: its title drops in as it enters, with cheers and flower bursts for as
// long as it stays; replay and next buttons.
class WinLayer : public MiniGamePopLayer {
 public:
  static constexpr float kBurstInterval = 0.5f;

  static WinLayer* create(const engine::Rgba8& color);
  void initUI() override;
  void onEnter() override;
  void showTitle() override;
  // One flower burst at a random point of the design area.
  void flowAction(float unused);

  std::function<void()> nextCallback;
  engine::Sprite* titleSprite = nullptr;

 private:
  std::function<void()>& secondCallback() override { return nextCallback; }
};
