/*
 * Brings the game from launch to its loading scene and halts or resumes drawing and music as the
 * app changes between background and foreground. Launch order matters: the view must exist before
 * its frame size is read, and screen adaptation is set up before the first scene is created.
 */
#include "shell/GameApplication.h"

#include <ctime>

#include "engine/audio/SoundEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/storage/Settings.h"
#include "shell/AdapterScreen.h"
#include "shell/LoadingAnimation.h"
#include "shell/LoadingScene.h"

using engine::Director;

bool GameApplication::applicationDidFinishLaunching() {
  Director* director = Director::getInstance();
  // A view already supplied by the host is kept.
  if (!director->getView()) director->setView(engine::View::create("My Game"));
  engine::View* view = director->getView();
  AdapterScreen* adapter = AdapterScreen::getInstance();
  adapter->setFrameSize(view->getFrameSize());
  engine::log("screenSize------%f,%f", view->getFrameSize().width, view->getFrameSize().height);
  // 640 by 960 is the design size; HomeLayer centres its background at 320, 480 accordingly.
  adapter->setUpScreenAdapter(640, 960);
  // Ignored when the host fixed a seed, so scripted runs repeat.
  engine::seedRandom(static_cast<unsigned>(std::time(nullptr)));
  engine::log("screenSize------%f,%f", adapter->frameSize().width, adapter->frameSize().height);
  director->setAnimationInterval(1.0 / 60);
  registerLoadingAnimation();

  engine::Settings& settings = engine::Settings::instance();
  // "first" reads false only until it has been stored as true, so the coin count is zeroed on the
  // first launch and kept on later ones. The flush writes both values out together.
  if (!settings.getBool("first", false)) {
    settings.setBool("first", true);
    settings.setInt("coinNum", 0);
    settings.flush();
  }

  director->runWithScene(LoadingScene::create());
  return true;
}

void GameApplication::applicationDidEnterBackground() {
  Director::getInstance()->stopAnimation();
  engine::audio::SoundEngine::instance().pauseMusic();
}

void GameApplication::applicationWillEnterForeground() {
  Director::getInstance()->startAnimation();
  engine::audio::SoundEngine::instance().resumeMusic();
}
