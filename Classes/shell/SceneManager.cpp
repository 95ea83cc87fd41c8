/*
 * Funnels scene switches into switchTo, which runs, pushes or replaces depending on what the
 * director already has running. An enter method that has a scene builds it and passes it on at
 * once, so a failed build arrives as null, is logged and leaves the current screen up. The two pop
 * operations go straight to the director instead. Nothing is cached between visits: entering a
 * screen again starts from a new scene object.
 */
#include "shell/SceneManager.h"

#include <cstdlib>

#include "decoration/BlowGumScene.h"
#include "decoration/DecorationScene.h"
#include "decoration/EatScene.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transitions.h"
#include "making/CutFruitScene.h"
#include "making/CutScene.h"
#include "making/MakeScene.h"
#include "making/PushBallScene.h"
#include "making/SelectMacScene.h"
#include "making/MakeBatterScene.h"
#include "making/SelectScene.h"
#include "minigames/ChooseMiniGame.h"
#include "minigames/RollingBallGameScene.h"
#include "shell/HomeScene.h"
#include "shell/LoadingScene.h"

using engine::Director;
using engine::Scene;

namespace {

// A screen whose scene is not built yet: the switch does not happen and says why.
void notThereYet(const char* screen) {
  engine::log("SceneManager: %s is not there yet; staying on this screen", screen);
}

// Replaces or pushes; with nothing running yet, both run the first scene. Null switches nothing.
void switchTo(Scene* scene, bool push) {
  // The check comes before the director is touched, so callers can pass the result of a create
  // call on without testing it.
  if (!scene) {
    engine::logAt(engine::LogLevel::Error,
                  "SceneManager: the scene could not be made; staying on this screen");
    return;
  }
  Director* director = Director::getInstance();
  if (!director->getRunningScene()) {
    director->runWithScene(scene);
  } else if (push) {
    director->pushScene(scene);
  } else {
    director->replaceScene(scene);
  }
}

}  // namespace

void SceneManager::replaceScene(Scene* scene) { switchTo(scene, false); }

void SceneManager::showScene(Scene* scene) { switchTo(scene, true); }

void SceneManager::popScene() { Director::getInstance()->popScene(); }

// Home is built anew and replaces what is on top after the pop, so a home scene already at the
// root is not reused.
void SceneManager::popToRootScene() {
  Director::getInstance()->popToRootScene();
  enterHomeScene();
}

// Wraps the scene and returns the wrapper without switching; the caller still has to pass it to
// replaceScene or showScene.
Scene* SceneManager::randScene(Scene* scene) {
  m_transitions.clear();
  Scene* radialCcw = engine::TransitionRadialSweepCCW::create(1.0f, scene);
  Scene* radialCw = engine::TransitionRadialSweepCW::create(1.0f, scene);
  Scene* vertical = engine::TransitionWipeUp::create(1.0f, scene);
  Scene* slide = engine::TransitionSlideInFromRight::create(1.0f, scene);
  // The order of this list decides the result: slide stands first, so front() returns it whenever
  // it was made. Null wrappers are skipped, which makes radialCcw the next choice.
  for (Scene* transition : {slide, radialCcw, radialCw, vertical}) {
    if (transition) m_transitions.push_back(transition);
  }
  engine::log("----num %d", std::rand() % 3);
  return m_transitions.empty() ? nullptr : m_transitions.front();
}

// The return value is null when the home scene could not be made, and the old screen is then still
// running.
Scene* SceneManager::enterHomeScene() {
  Scene* scene = HomeScene::create();
  replaceScene(scene);
  return scene;
}

void SceneManager::enterLoadingScene() { replaceScene(LoadingScene::create()); }

Scene* SceneManager::enterSelectScene() {
  Scene* scene = SelectScene::create();
  replaceScene(scene);
  return scene;
}

void SceneManager::enterCutFruit() { replaceScene(CutScene::createScene()); }

void SceneManager::enterCutFruitScene() { replaceScene(CutFruitScene::createScene()); }

void SceneManager::enterMakeScene() { replaceScene(MakeScene::createScene()); }

void SceneManager::enterMakeBatterScene() { replaceScene(MakeBatterScene::createScene()); }

void SceneManager::enterSelectMacScene() { replaceScene(SelectMacScene::createScene()); }

void SceneManager::enterPushBallScene() { replaceScene(PushBallScene::createScene()); }

void SceneManager::enterRollGame(int level) { replaceScene(RollingBallGameScene::scene(level, false)); }

void SceneManager::enterBlowGumScene() { replaceScene(BlowGumScene::createScene()); }

void SceneManager::enterDecScene() { replaceScene(DecorationScene::create()); }

// Pushed rather than replaced, so the screen below stays on the stack and popScene leads back to
// it.
Scene* SceneManager::enterEatScene() {
  Scene* scene = EatScene::create();
  showScene(scene);
  return scene;
}

void SceneManager::enterChooseGame() { showScene(ChooseMiniGame::createScene()); }

void SceneManager::enterFavScene() { notThereYet("the favourites gallery"); }

void SceneManager::enterShareScene() { notThereYet("the share scene"); }
