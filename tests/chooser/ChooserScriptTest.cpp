/*
 * Plays the game from launch by text scripts and checks the coins at the end. SetUp replaces the
 * fixture's host, so the scripts begin at the launch screen. One script brings up a screen and the
 * next plays it; runScript must return 0. The tilt levels follow one another in a single scene, so
 * the run polls for the next level's type before it sends that level's input.
 */
#include "../road/RoadSegment.h"
#include "ChooserFixture.h"
#include "minigames/RollBallGameOne.h"
#include "minigames/RollBallGameThree.h"
#include "minigames/RollBallGameTwo.h"
#include "minigames/RollBallLevel.h"
#include "minigames/RollingBallGameScene.h"

namespace {

// Whole runs from launch, through the scripts the monkey and the frame benchmark start from.
class ChooserScriptTest : public ChooserFixture {
 protected:
  // The scripts count from launch, not from the fixture's home screen.
  void SetUp() override {
    ChooserFixture::SetUp();
    // Frees the old host before make_unique builds the next, so two never exist at once.
    host.reset();
    host = std::make_unique<engine::test::Host>();
    ASSERT_TRUE(host->launch([] { return std::make_unique<GameApplication>(); }));
    TaskItemController::getInstance()->reload();
  }
  // After the settled line of a road segment: the input that plays the screen through.
  static std::string afterSettled(const std::string& segment) {
    const size_t settled = segment.find("# -- settled --");
    return settled == std::string::npos ? std::string() : segment.substr(settled);
  }
  template <typename T>
  void waitUntilTiltLevel() {
    auto playing = [] {
      RollingBallGameScene* host = layerOf<RollingBallGameScene>();
      return host && dynamic_cast<T*>(host->getLevel()) != nullptr;
    };
    // Gives the level up to 600 frames to appear and stops at the first one that shows it.
    for (int i = 0; i < 600 && !playing(); ++i) host->frames(1);
    ASSERT_TRUE(playing());
  }
};

TEST_F(ChooserScriptTest, FromHomeTheShootingGameIsWonAndPaysSevenCoins) {
  const std::string reach = readText("../screens/shooting.script");
  const std::string play = readText("shooting-won.script");
  ASSERT_FALSE(reach.empty());
  ASSERT_FALSE(play.empty());
  EXPECT_EQ(host->runScript(reach), 0);
  EXPECT_EQ(host->runScript(play), 0);
  EXPECT_EQ(storedCoins(), 7);
  EXPECT_EQ(g_game_success, -1);
}

TEST_F(ChooserScriptTest, FromHomeTheTiltLevelsAreWonAndPayTenCoins) {
  EXPECT_EQ(host->runScript(readText("../screens/chooser.script")), 0);
  EXPECT_TRUE(host->tapNode("#1001"));
  waitUntilTiltLevel<RollBallGameOne>();
  EXPECT_EQ(host->runScript(afterSettled(readRoadSegment("07-roll.script"))), 0);
  waitUntilTiltLevel<RollBallGameTwo>();
  EXPECT_EQ(host->runScript(readText("../minigames/level2-win.script")), 0);
  waitUntilTiltLevel<RollBallGameThree>();
  EXPECT_EQ(host->runScript(readText("../minigames/level3-win.script")), 0);
  // The tenth coin is counted about 1.8 + 9 * 0.2 = 3.6 s after the return, so 0.5 + 3.5 s covers
  // it.
  EXPECT_EQ(host->runScript("wait 1.0\nexpect node btn_next visible\ntapnode btn_next\nwait 0.5\n"
                            "expect scene ChooseMiniGame\nwait 3.5\nexpect setting coinNum 10\n"),
            0);
  EXPECT_EQ(storedCoins(), 10);
}

}  // namespace
