/*
 * Runs scripts of frames, back keys and taps against a host that starts in a making step, to check
 * the start-over dialog. Yes must lead to the home scene with its music and settings in place, and
 * no must keep the step and let the dialog open again. A script status of 0 means success.
 */
#include <gtest/gtest.h>

#include "engine/host/TestHost.h"
#include "engine/runtime/Director.h"
#include "engine/storage/Settings.h"
#include "shell/AudioHelp.h"
#include "shell/BaseScene.h"
#include "shell/GameBaseScene.h"
#include "shell/HomeScene.h"

namespace {

// A making step that plays its music like the real ones.
class StepLayer : public GameBaseScene {
 public:
  static StepLayer* create() { return engine::createObject<StepLayer>(); }
  void onEnter() override {
    GameBaseScene::onEnter();
    SingleTon<AudioHelp>::getInstance()->playBackgroundMusic("startbg.mp3");
  }
};

engine::Scene* stepScene() {
  BaseScene* scene = engine::createObject<BaseScene>();
  scene->addChild(StepLayer::create());
  return scene;
}

TEST(StartOverScriptTest, BackKeyAsksAndYesReturnsToAFreshHome) {
  engine::test::Host host;
  ASSERT_TRUE(host.launchScene(stepScene));
  // Reloading writes the default settings if Lanched is unset, and the script looks for two of
  // them.
  SingleTon<AudioHelp>::getInstance()->reload();
  const int status = host.runScript(R"(
frames 2
expect scene StepLayer
key back
key back
frames 2
expect node dialog_yes visible
tapnode dialog_yes
wait 0.5
expect scene HomeScene
expect setting Lanched true
expect setting effect true
expect sound Sounds/startbg.mp3
)");
  EXPECT_EQ(status, 0);
  // Home took the step's place instead of being stacked on top of it.
  EXPECT_EQ(engine::Director::getInstance()->sceneCount(), 1u);
}

TEST(StartOverScriptTest, NoKeepsTheStepAndTheNextBackKeyAsksAgain) {
  engine::test::Host host;
  ASSERT_TRUE(host.launchScene(stepScene));
  const int status = host.runScript(R"(
frames 2
key back
frames 2
tapnode dialog_no
wait 0.5
expect scene StepLayer
key back
frames 2
expect node dialog_no visible
)");
  EXPECT_EQ(status, 0);
}

}  // namespace
