#pragma once

#include "minigames/MiniGamePopLayer.h"

// The pause pop-up: replay and play buttons, no title, no sound, no button lock.
class PauseLayer : public MiniGamePopLayer {
 public:
  static PauseLayer* create(const engine::Rgba8& color);
  void initUI() override;
  void onEnter() override;

  std::function<void()> playCallback;

 private:
  std::function<void()>& secondCallback() override { return playCallback; }
  bool locksButtons() const override { return false; }
};
