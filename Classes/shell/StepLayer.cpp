/*
 * Shows a default background with the next button and serves as a starting point for a making
 * step.
 */
#include "shell/StepLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "shell/AdapterScreen.h"

using namespace engine;

StepLayer* StepLayer::create() { return createObject<StepLayer>(); }

bool StepLayer::init() {
  // Nothing is built when the base fails to initialise.
  if (!GameBaseScene::init()) return false;
  initUI();
  return true;
}

void StepLayer::initUI() {
  m_pBg = Sprite::create("images/bg/default_bg.png");
  m_pBg->setAnchor(Vec2(0.5f, 0.5f));
  // The template keeps its landscape design point.
  AdapterScreen::getInstance()->setExactPosition(m_pBg, 480, 320, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  addToBGLayer(m_pBg, 0);
  showNextButton(true);
}

// Hides the button but opens no other screen; a real step has to do that itself.
void StepLayer::nextStep() {
  log("next");
  hideNextButton();
}
