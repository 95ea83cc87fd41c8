#include "minigames/WinLayer.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/render/particle/ParticleSystem.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"

using namespace engine;

namespace {

constexpr float kFlowerSoundGap = 1.7f;

}  // namespace

WinLayer* WinLayer::create(const Rgba8& color) {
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
    runAction(Sequence::create(Delay::create(static_cast<float>(i) * kFlowerSoundGap),
                               Call::create([] { AudioHelp::getInstance()->playEffect("flower.mp3"); })));
  }
}

void WinLayer::flowAction(float) {
  const int x = std::rand() % 500 + 100;
  const int y = std::rand() % 800 + 100;
  ParticleSystem* burst = ParticleSystem::create("particle/Flow.plist");
  if (!burst) return;
  burst->setParticleSpace(ParticleSpace::Emitter);
  burst->setVisible(true);
  burst->setDuration(0.5f);
  // A spent burst goes, so a pop-up that stays long does not pile them up.
  burst->setRemoveWhenDone(true);
  burst->setPosition(
      AdapterScreen::getInstance()->getExactPostion(Vec2(static_cast<float>(x), static_cast<float>(y))));
  addChild(burst, 200);
}
