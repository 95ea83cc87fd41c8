/*
 * Fills in the pop-up's buttons and title through MiniGamePopLayer's helpers, and holds the title
 * back until the enter transition has finished.
 */
#include "minigames/FailLayer.h"

#include "engine/ui/Button.h"
#include "shell/AudioHelp.h"

using namespace engine;

FailLayer* FailLayer::create(const Rgba8& color) {
  // The pointer's declared type picks the init that takes a colour.
  bool (FailLayer::*initWithColor)(const Rgba8&) = &FailLayer::init;
  return createObjectWith<FailLayer>(initWithColor, color);
}

void FailLayer::initUI() {
  backButton = buildButtons("tovi_studio/popup_try_again.json", "btn_back");
  titleSprite = makeTitle("tovi_studio/studio_ui/mini_game/font_try_again.png");
}

void FailLayer::onEnterTransitionDidFinish() {
  MiniGamePopLayer::onEnterTransitionDidFinish();
  showTitle();
}

void FailLayer::showTitle() {
  dropTitle(titleSprite, [] { AudioHelp::getInstance()->playEffect("baking.mp3"); });
}

void FailLayer::hideBackBtn() {
  if (backButton) backButton->setVisible(false);
}
