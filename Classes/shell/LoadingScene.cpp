/*
 * Shows the splash picture, waits two seconds and then hands over to the home screen. init starts
 * the wait through loading, callBack makes the switch, and the destructor drops the splash's
 * animation file.
 */
#include "shell/LoadingScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/LoadingAnimation.h"
#include "shell/SceneManager.h"
#include "shell/ShellServices.h"

LoadingScene* LoadingScene::create() { return engine::createObject<LoadingScene>(); }

LoadingScene::~LoadingScene() { forgetSplashAnimation(); }

bool LoadingScene::init() {
  if (!BaseScene::init()) return false;
  loading();
  return true;
}

void LoadingScene::loading() {
  engine::Sprite* splash = engine::Sprite::create("images/loading/768X1136.jpg");
  AdapterScreen::getInstance()->setExactPosition(splash, 320, 480, engine::Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  addChild(splash);
  // The switch happens in an action rather than in init, so the scene is completely built before
  // enterHomeScene runs.
  runAction(
      engine::Sequence::create(engine::Delay::create(2.0f), engine::Call::create([this] { callBack(); })));
}

void LoadingScene::callBack() {
  SingleTon<SceneManager>::getInstance()->enterHomeScene();
  services::showNewsBlast();
}

void LoadingScene::preLoad() { SingleTon<AudioHelp>::getInstance()->setAudioVolumeMode(true); }
