/*
 * Fills in the pop-up base for a win: initUI builds the buttons and the title, and entering the
 * scene drops the title and starts the cheering. Bursts then repeat on a schedule with no end of
 * its own, while the flower sound plays three times.
 */
#include "minigames/WinLayer.h"

#include "Depends/utils/FlowerBurst.h"
#include "engine/actions/Actions.h"
#include "shell/AudioHelp.h"

using namespace engine;

namespace {

constexpr float kFlowerSoundGap = 1.7f;

}  // namespace

WinLayer* WinLayer::create(const Rgba8& color) {
  // The typed pointer picks the colour overload of init.
  bool (WinLayer::*initWithColor)(const Rgba8&) = &WinLayer::init;
  return createObjectWith<WinLayer>(initWithColor, color);
}

void WinLayer::initUI() {
  buildButtons("tovi_studio/popup_win.json", "btn_next");
  titleSprite = makeTitle("tovi_studio/studio_ui/mini_game/font_you_win.png");
}

void WinLayer::onEnter() {
  MiniGamePopLayer::onEnter();
  showTitle();
}

void WinLayer::showTitle() {
  dropTitle(titleSprite, nullptr);
  AudioHelp::getInstance()->playEffect("hurrah.mp3");
  schedule(&WinLayer::flowAction, kBurstInterval);
  for (int i = 0; i < 3; ++i) {
    // Sounds start at 0, 1.7 and 3.4 s.
    runAction(Sequence::create(Delay::create(static_cast<float>(i) * kFlowerSoundGap),
                               Call::create([] { AudioHelp::getInstance()->playEffect("flower.mp3"); })));
  }
}

void WinLayer::flowAction(float) { addFlowerBurst(this, 200); }
