/*
 * Provides a game step with its child layers, a back key that asks whether to start over, and a
 * way on to the next step. The back key raises a flag and opens the question; the dialog's answer
 * comes back through the click callbacks, which lower the flag. Moving on is left to subclasses
 * through the virtual nextStep().
 */
#include "shell/GameBaseScene.h"

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "shell/SceneManager.h"
#include "shell/ScreenLayers.h"
#include "shell/StartOverQuestion.h"

using engine::Director;

namespace {
constexpr int kNextButtonTag = 100;
}  // namespace

GameBaseScene::~GameBaseScene() {
  // The listener's callback captures this layer, so it must be removed before the layer is gone.
  if (m_pKeyListener) {
    Director::getInstance()->getEventDispatcher()->removeListener(m_pKeyListener);
    m_pKeyListener = nullptr;
  }
}

bool GameBaseScene::init() {
  if (!engine::Layer::init()) return false;
  m_pKeyListener = listenForKeys(
      this, [this](engine::KeyCode code, engine::Event* event) { onKeyReleasedCallBack(code, event); });
  initUI();
  return true;
}

void GameBaseScene::initUI() {
  const ScreenLayers layers = addScreenLayers(this);
  m_pBGLayer = layers.background;
  m_pContentLayer = layers.content;
  m_pUILayer = layers.ui;
}

void GameBaseScene::addToBGLayer(engine::Node* node, int z) { m_pBGLayer->addChild(node, z); }
void GameBaseScene::addToContentLayer(engine::Node* node, int z) { m_pContentLayer->addChild(node, z); }
void GameBaseScene::addToUILayer(engine::Node* node, int z) { m_pUILayer->addChild(node, z); }

void GameBaseScene::onKeyReleasedCallBack(engine::KeyCode code, engine::Event* event) {
  // While the question is open, further back keys are ignored, so dialogs cannot pile up. Both
  // answers must clear the flag, or the back key would stay dead.
  if (code != engine::KeyCode::Back || m_bIsShowDialog) return;
  m_bIsShowDialog = true;
  onKeyBackDown();
}

void GameBaseScene::onKeyBackDown() { showStartOverDialog(this, this, kStartOverDialog); }

void GameBaseScene::onNegativeClick(void* userNumber) { m_bIsShowDialog = false; }

void GameBaseScene::onPositiveClick(void* userNumber) {
  m_bIsShowDialog = false;
  // Scenes stacked above the root are popped first, and then the scene manager is asked for the
  // home scene.
  Director::getInstance()->popToRootScene();
  SingleTon<SceneManager>::getInstance()->enterHomeScene();
}

// Drawing stays stopped until closeAdsLaod runs or the app returns to the foreground, where
// GameApplication starts it again.
void GameBaseScene::showAdsLaod(engine::CustomEvent* event) { Director::getInstance()->stopAnimation(); }
void GameBaseScene::closeAdsLaod(engine::CustomEvent* event) { Director::getInstance()->startAnimation(); }

void GameBaseScene::touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase) {
  // Reacts to the lifted finger only, so one tap advances one step.
  if (phase != engine::ui::TouchPhase::Ended) return;
  if (isNextButton(sender, kNextButtonTag)) nextStep();
}

void GameBaseScene::onEnter() { engine::Layer::onEnter(); }
void GameBaseScene::onEnterTransitionDidFinish() { engine::Layer::onEnterTransitionDidFinish(); }
void GameBaseScene::onExit() { engine::Layer::onExit(); }
