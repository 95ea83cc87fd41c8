#include "../progress/GameFixture.h"
#include "shell/SceneManager.h"

namespace {

using FlavourScriptTest = GameFixture;

// The flavour choice driven by script commands, as a player's run would be.
TEST_F(FlavourScriptTest, PickAFlavourThenStartOver) {
  SingleTon<SceneManager>::getInstance()->enterSelectScene();
  const char* script = R"(
wait 0.5
expect scene SelectScene
wait 2.6
tap 230 491
expect sound Sounds/choose.mp3
wait 1.6
expect node btn_next visible
key back
wait 0.5
expect node dialog_yes visible
tapnode dialog_yes
wait 0.5
expect scene HomeScene
expect setting coinNum 0
)";
  EXPECT_EQ(host->runScript(script), 0);
}

}  // namespace
