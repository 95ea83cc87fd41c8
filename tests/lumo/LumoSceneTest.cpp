/*
 * Plays the puzzle scene over the home screen with touches and simulated time: three boards in a
 * row, the win and pause pop-ups, the pause and back buttons and the back key. The fixture pushes
 * the scene and keeps a raw pointer to it, solveBoard and playThreeBoards carry it forward, and
 * small helpers look up pop-ups and buttons. The outcome is read from the global g_game_success,
 * which stays at -1 unless the win's next button is pressed. Board changes run on timers, so the
 * waits between steps decide which board a test sees.
 */
#include <set>

#include "LumoFixture.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Transitions.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetSearch.h"
#include "minigames/GameResult.h"
#include "minigames/LumoGameLayer.h"
#include "minigames/LumoScene.h"
#include "minigames/PauseLayer.h"
#include "minigames/WinLayer.h"
#include "shell/HomeScene.h"

namespace {

using engine::ui::Button;

// The puzzle pushed over the home screen, as the chooser would push it.
class LumoSceneTest : public LumoFixture {
 protected:
  void SetUp() override {
    LumoFixture::SetUp();
    // The global outlives a test, so it is put back here and again in TearDown; otherwise a win in
    // one test would be read as a result in the next.
    g_game_success = -1;
    push(LumoScene::scene());
    puzzle = find<LumoScene>();
    // After a fatal failure in SetUp GoogleTest skips the test body, so the tests use puzzle
    // without a null check.
    ASSERT_NE(puzzle, nullptr);
  }
  void TearDown() override {
    g_game_success = -1;
    LumoFixture::TearDown();
  }

  // Solves the board on show once its title has flashed; its callback runs within 2.0 s.
  LumoGameLayer* solveBoard() {
    // Taken before the waits, so the board returned is the one just solved and not its successor.
    LumoGameLayer* board = puzzle->getBoard();
    host->wait(1.0);
    solve(board, board->getLayout());
    host->wait(2.0);
    return board;
  }
  // Plays the three boards; the win pop-up is up. The layouts played, in order.
  std::vector<int> playThreeBoards() {
    std::vector<int> layouts;
    for (int i = 0; i < LumoScene::kBoardCount; ++i) {
      // The layout is read before the next wait, because the solved board leaves the scene during
      // kNextBoardDelay.
      layouts.push_back(solveBoard()->getLayout());
      if (i + 1 < LumoScene::kBoardCount) host->wait(LumoScene::kNextBoardDelay);
    }
    return layouts;
  }
  template <typename PopUp>
  PopUp* popUp() const {
    // Null when the puzzle has no such pop-up, which is also how the tests see that one has
    // closed.
    return childrenOfType<PopUp>(puzzle).empty() ? nullptr : childrenOfType<PopUp>(puzzle).front();
  }
  Button* layoutButton(const char* name) const {
    return engine::ui::findWidget<Button>(puzzle->getRootLayout(), name);
  }
  template <typename PopUp>
  static Button* popUpButton(PopUp* pop, const char* name) {
    return engine::ui::findWidget<Button>(pop->getRootLayout(), name);
  }
  static std::string titlePicture(LumoGameLayer* board) { return board->getLevelTitle()->texture()->path(); }

  LumoScene* puzzle = nullptr;
};

TEST_F(LumoSceneTest, PlaysThreeBoardsTitledOneToThreeOnDifferentLayoutsWithACheerBetween) {
  EXPECT_FALSE(layoutButton("progress_bar") && layoutButton("progress_bar")->isVisible());
  EXPECT_EQ(puzzle->getLevelList().size(), 8u);
  std::vector<int> layouts;
  for (int i = 0; i < LumoScene::kBoardCount; ++i) {
    engine::RefPtr<LumoGameLayer> kept(puzzle->getBoard());  // kept past its removal
    LumoGameLayer* board = kept.get();
    ASSERT_NE(board, nullptr);
    // Board indexes count from 0 and title pictures from 1, so board 0 shows font_level1.png.
    EXPECT_NE(titlePicture(board).find("font_level" + std::to_string(i + 1) + ".png"), std::string::npos);
    EXPECT_EQ(puzzle->getBoardIndex(), i);
    solveBoard();
    layouts.push_back(board->getLayout());
    if (i + 1 == LumoScene::kBoardCount) break;
    // Sounds and particle systems add up over the visit: one of each after the first board, two
    // after the second.
    EXPECT_EQ(countSounds("Sounds/hurrah.mp3"), i + 1);
    EXPECT_EQ(childrenOfType<engine::ParticleSystem>(puzzle).size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(board->parent(), puzzle);  // stays 2.0 s, taking no touches
    host->wait(LumoScene::kNextBoardDelay);
    EXPECT_EQ(board->parent(), nullptr);
    EXPECT_NE(puzzle->getBoard(), nullptr);
    EXPECT_NE(puzzle->getBoard(), board);
  }
  EXPECT_EQ(std::set<int>(layouts.begin(), layouts.end()).size(), 3u);
  EXPECT_NE(popUp<WinLayer>(), nullptr);
  // Winning alone reports nothing; the result is written when next is pressed.
  EXPECT_EQ(g_game_success, -1);
  EXPECT_TRUE(noErrors());
}

TEST_F(LumoSceneTest, TheWinsNextReportsThePuzzleWonAndReturnsBelow) {
  playThreeBoards();
  WinLayer* win = popUp<WinLayer>();
  ASSERT_NE(win, nullptr);
  host->wait(1.0);
  tapNode(popUpButton(win, "btn_next"));
  EXPECT_EQ(g_game_success, LumoScene::kPuzzleResult);
  EXPECT_TRUE(arrivedAt<HomeScene>());
}

TEST_F(LumoSceneTest, TheWinsReplayStartsAFreshVisitSlidingInWithNoResult) {
  const std::vector<int> played = playThreeBoards();
  const size_t scenes = director()->sceneCount();
  host->wait(1.0);
  tapNode(popUpButton(popUp<WinLayer>(), "btn_replay"));
  host->frames(1);
  EXPECT_NE(dynamic_cast<engine::TransitionSlideInFromRight*>(runningScene()), nullptr);
  // An unchanged count shows that replay replaces the puzzle's scene instead of pushing a second
  // one on top.
  EXPECT_EQ(director()->sceneCount(), scenes);
  host->wait(1.1);
  LumoScene* fresh = find<LumoScene>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, puzzle);
  EXPECT_EQ(fresh->getBoardIndex(), 0);
  EXPECT_EQ(g_game_success, -1);
}

TEST_F(LumoSceneTest, PauseShowsItsPopUpOverTheBoardAndPlayCarriesOn) {
  host->wait(1.0);
  tapNode(layoutButton("btn_pause"));
  PauseLayer* pause = popUp<PauseLayer>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->localZ(), LumoScene::kPauseZ);
  LumoGameLayer* board = puzzle->getBoard();
  // The first cell of a solution path is a ball, which the board would pick up if the touch
  // reached it.
  down(board, lumoSolutions()[static_cast<size_t>(board->getLayout())][0].front());
  EXPECT_EQ(board->getDragPiece(), nullptr);  // the pop-up takes the touches
  up(board, lumoSolutions()[static_cast<size_t>(board->getLayout())][0].front());
  tapNode(popUpButton(pause, "btn_play"));
  EXPECT_EQ(popUp<PauseLayer>(), nullptr);
  solve(board, board->getLayout());
  host->wait(2.0);
  // The index moves on only when the board is solved, so 1 shows that the pause left the board
  // playable.
  EXPECT_EQ(puzzle->getBoardIndex(), 1);
}

TEST_F(LumoSceneTest, PausesReplayReplacesThePuzzleByAFreshVisit) {
  host->wait(1.0);
  tapNode(layoutButton("btn_pause"));
  const size_t scenes = director()->sceneCount();
  tapNode(popUpButton(popUp<PauseLayer>(), "btn_replay"));
  host->frames(1);
  EXPECT_NE(dynamic_cast<engine::TransitionSlideInFromRight*>(runningScene()), nullptr);
  host->wait(1.1);
  EXPECT_EQ(director()->sceneCount(), scenes);
  LumoScene* fresh = find<LumoScene>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, puzzle);
}

TEST_F(LumoSceneTest, TheBackButtonLeavesWithoutAReward) {
  host->wait(1.0);
  tapNode(layoutButton("btn_back"));
  EXPECT_TRUE(arrivedAt<HomeScene>());
  EXPECT_EQ(g_game_success, -1);
}

TEST_F(LumoSceneTest, AnyTouchOnPauseOrBackLocksBothForOneAndAHalfSeconds) {
  host->wait(1.0);
  tapNode(layoutButton("btn_pause"));
  tapNode(popUpButton(popUp<PauseLayer>(), "btn_play"));
  // The lock began with the touch on pause and outlasts the pop-up, so the tap on back that
  // follows must leave the puzzle in place.
  EXPECT_FALSE(puzzle->getRootLayout()->isEnabled());
  tapNode(layoutButton("btn_back"));
  EXPECT_EQ(find<LumoScene>(), puzzle);
  host->wait(1.5);
  EXPECT_TRUE(puzzle->getRootLayout()->isEnabled());
}

TEST_F(LumoSceneTest, TheBackKeyIsIgnored) {
  host->wait(1.0);
  host->keyBack();
  host->frames(2);
  EXPECT_EQ(find<LumoScene>(), puzzle);
  // The puzzle is a child of its scene, and during a change of scene a transition would be running
  // instead.
  EXPECT_EQ(director()->getRunningScene(), puzzle->parent());
}

}  // namespace
