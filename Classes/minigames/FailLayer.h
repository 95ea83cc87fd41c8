#pragma once

#include "minigames/MiniGamePopLayer.h"

// The try-again pop-up: its title drops in once it has entered, with a sound as it lands;
// replay and back buttons.
class FailLayer : public MiniGamePopLayer {
 public:
  static FailLayer* create(const engine::Rgba8& color);
  void initUI() override;
  void onEnterTransitionDidFinish() override;
  void showTitle() override;
  // Leaves only the replay button (the candy road offers no way back).
  void hideBackBtn();

  engine::ui::Button* backButton = nullptr;
  std::function<void()> backCallback;
  engine::Sprite* titleSprite = nullptr;

 private:
  std::function<void()>& secondCallback() override { return backCallback; }
};
