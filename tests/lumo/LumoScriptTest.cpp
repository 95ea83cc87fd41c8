#include <sstream>

#include "LumoFixture.h"
#include "minigames/GameResult.h"
#include "minigames/LumoEntry.h"
#include "minigames/LumoLevels.h"
#include "minigames/LumoScene.h"
#include "minigames/WinLayer.h"

namespace {

// Script lines that win three boards whatever layouts the seed draws, as the puzzle's screen
// script does: for each layout in turn its ten ball cells are touched and slid off the board
// (which leaves every colour of that layout a single piece), then its five routes are drawn,
// then 2.05 s pass so that a solved board is seen by its check before anything else touches it.
std::string cellPoint(LumoCell cell) {
  return std::to_string(65 + 128 * cell.column) + " " + std::to_string(214 + 128 * cell.row);
}

std::string routeLines(const LumoPath& path) {
  std::string lines = "down " + cellPoint(path.front()) + "\n";
  for (size_t i = 1; i < path.size(); ++i) lines += "move " + cellPoint(path[i]) + "\n";
  return lines + "up " + cellPoint(path.back()) + "\n";
}

// The tutorial's passes: every colour's route, five times, each pass followed by time for the
// next hint's walk. The board takes only what its hints allow, so whichever colours the hand
// shows, the passes fill the board.
std::string tutorialPasses() {
  std::string script;
  for (int pass = 0; pass < 5; ++pass) {
    for (const LumoPath& path : lumoSolutions()[0]) script += routeLines(path);
    script += "wait 4\n";
  }
  return script;
}

std::string boardAttempts(int cycles) {
  std::ostringstream script;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    for (int layout = 0; layout < kLumoLayoutCount; ++layout) {
      for (const LumoCell& ball : *lumoLayout(layout)) {
        const int x = 65 + 128 * ball.column;
        script << "drag " << x << " " << 214 + 128 * ball.row << " " << x << " 100 0.02 1\n";
      }
      for (const LumoPath& path : lumoSolutions()[static_cast<size_t>(layout)]) script << routeLines(path);
      script << "wait 2.05\n";
    }
  }
  return script.str();
}

class LumoScriptSeeds : public ::testing::TestWithParam<int> {};

TEST_P(LumoScriptSeeds, TheBoardAttemptsWinThreeBoardsWhateverLayoutsAreDrawn) {
  engine::test::TestOptions options;
  options.seed = static_cast<unsigned>(GetParam());
  engine::test::Host host(options);
  ASSERT_TRUE(host.launch([] { return std::make_unique<GameApplication>(); }));
  host.wait(2.05);
  engine::Director::getInstance()->pushScene(LumoScene::scene());
  host.wait(1.0);
  EXPECT_EQ(host.runScript(boardAttempts(4)), 0);
  EXPECT_NE(host.findNode("btn_next"), nullptr);
  EXPECT_EQ(g_game_success, -1);  // the leftover attempts never press the win's buttons
  EXPECT_EQ(host.runScript("tapnode btn_next\nframes 2\nexpect scene HomeScene\n"), 0);
  EXPECT_EQ(g_game_success, LumoScene::kPuzzleResult);
  g_game_success = -1;
}

TEST_P(LumoScriptSeeds, TheTutorialPassesFillTheGuidedBoardWhateverColoursTheHandShows) {
  engine::test::TestOptions options;
  options.seed = static_cast<unsigned>(GetParam());
  engine::test::Host host(options);
  ASSERT_TRUE(host.launch([] { return std::make_unique<GameApplication>(); }));
  host.wait(2.05);
  LumoEntry::pushFromChooser();
  host.wait(4.1);
  EXPECT_EQ(host.runScript("expect scene LumoShowScene\n" + tutorialPasses() + "expect scene LumoScene\n"),
            0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LumoScriptSeeds, ::testing::Values(1, 7, 101, 2024));

}  // namespace
