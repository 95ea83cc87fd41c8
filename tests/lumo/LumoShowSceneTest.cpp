#include <fstream>
#include <sstream>

#include "LumoFixture.h"
#include "engine/runtime/Transitions.h"
#include "minigames/GameResult.h"
#include "minigames/LumoEntry.h"
#include "minigames/LumoScene.h"
#include "minigames/LumoShowScene.h"
#include "minigames/LumoShowTables.h"
#include "shell/HomeScene.h"

namespace {

// The tutorial's board is layout 0; a route for each colour other than the one the hand shows.
const std::array<LumoPath, kLumoColours> kOtherRoutes = {{
    {{1, 1}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 4}, {2, 4}},
    {{3, 1}, {4, 1}, {4, 2}, {3, 2}, {3, 3}, {3, 4}, {4, 4}},
    {{2, 3}, {3, 3}, {3, 2}, {2, 2}, {2, 1}, {2, 0}},
    {{3, 0}, {4, 0}, {4, 1}, {4, 2}, {3, 2}, {3, 3}, {4, 3}},
    {{0, 4}, {0, 3}, {1, 3}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}},
}};

// The first visit from the chooser, over the home screen standing in for it.
class LumoShowSceneTest : public LumoFixture {
 protected:
  void SetUp() override {
    LumoFixture::SetUp();
    host->clearLog();
    LumoEntry::pushFromChooser();
    host->frames(2);
    show = find<LumoShowScene>();
    ASSERT_NE(show, nullptr);
  }

  const LumoPath& route(int c) const { return lumoSolutions()[0][static_cast<size_t>(c)]; }
  // Lets frames run until the hand has ended its walk (at most `seconds`).
  bool waitForWalkEnd(double seconds = 4.0) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (show->getHandDone()) return true;
      host->frames(1);
    }
    return show->getHandDone();
  }
  // Lets frames run until a hand is on the board (at most `seconds`); the seconds waited.
  double waitForHand(double seconds) {
    const double start = host->now();
    while (!show->getHandSprite() && host->now() - start < seconds) host->frames(1);
    return host->now() - start;
  }
  bool takesATouchOn(LumoCell cell) {
    down(show, cell);
    const bool taken = show->getDragPiece() != nullptr;
    up(show, cell);
    return taken;
  }
  // Tries every colour's route the way a player following the hand would, pass after pass.
  void finishByPasses() {
    for (int pass = 0; pass < 4 && !show->board().isSolved(); ++pass) {
      waitForWalkEnd();
      for (int c = 0; c < kLumoColours; ++c) drawPath(show, route(c));
      host->wait(0.1);
    }
  }
  std::string settingsFile() const {
    std::ifstream in(host->storage() + "settings.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  LumoShowScene* show = nullptr;
};

TEST_F(LumoShowSceneTest, TheFirstVisitMarksTheTutorialSeenAndFadesItInInTiles) {
  EXPECT_NE(dynamic_cast<engine::TransitionTileFadeTopRight*>(runningScene()), nullptr);
  EXPECT_TRUE(store().getBool("lumo", false));
  EXPECT_NE(settingsFile().find("\"lumo\""), std::string::npos);  // flushed at once
}

TEST_F(LumoShowSceneTest, TheGuidedRunShowsTwoColoursInTurnThenFreesTheBoard) {
  host->wait(0.9);
  EXPECT_EQ(show->getHandSprite(), nullptr);
  host->wait(0.2);
  ASSERT_NE(show->getHandSprite(), nullptr);
  const int first = show->getHandBallType();
  ASSERT_GE(first, 0);
  const LumoCell firstBall = ballInFreamPos[static_cast<size_t>(2 * first)];
  EXPECT_FALSE(takesATouchOn(firstBall));  // during the walk
  ASSERT_TRUE(waitForWalkEnd());
  EXPECT_FALSE(show->getHandSprite()->isVisible());
  EXPECT_FALSE(takesATouchOn(ballInFreamPos[static_cast<size_t>(2 * ((first + 1) % kLumoColours))]));
  EXPECT_FALSE(takesATouchOn(route((first + 2) % kLumoColours)[1]));  // an empty cell

  drawPath(show, route(first));
  EXPECT_EQ(countSounds("Sounds/game_right.mp3"), 1);
  EXPECT_EQ(show->getJoinedTypes(), std::vector<int>{first});
  EXPECT_EQ(show->getHandSprite(), nullptr);
  EXPECT_FALSE(show->getFreePlay());
  host->wait(1.05);
  ASSERT_NE(show->getHandSprite(), nullptr);
  const int second = show->getHandBallType();
  EXPECT_NE(second, first);
  ASSERT_TRUE(waitForWalkEnd());
  EXPECT_FALSE(takesATouchOn(firstBall));  // joined as shown

  drawPath(show, route(second));
  EXPECT_TRUE(show->getFreePlay());
  host->wait(5.9);
  EXPECT_EQ(show->getHandSprite(), nullptr);
  host->wait(0.2);
  ASSERT_NE(show->getHandSprite(), nullptr);
  const int third = show->getHandBallType();
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  ASSERT_TRUE(waitForWalkEnd());
  for (int c = 0; c < kLumoColours; ++c)
    if (c != first && c != second) drawPath(show, route(c));
  EXPECT_TRUE(show->board().isSolved());

  host->wait(2.0);
  EXPECT_NE(dynamic_cast<engine::TransitionSplitRows*>(runningScene()), nullptr);
  host->wait(1.1);
  EXPECT_TRUE(arrivedAt<LumoScene>());
  EXPECT_EQ(find<LumoShowScene>(), nullptr);
  director()->popScene();
  EXPECT_TRUE(arrivedAt<HomeScene>());  // the tutorial is gone from the stack
  EXPECT_EQ(g_game_success, -1);
  EXPECT_EQ(store().getInt("coinNum", 0), 0);
  EXPECT_TRUE(noErrors());
}

TEST_F(LumoShowSceneTest, TheSecondVisitGoesStraightToThePuzzleGrowingFromTheCentre) {
  host->wait(1.1);
  director()->popScene();
  host->frames(2);
  LumoEntry::pushFromChooser();
  host->frames(1);
  auto* grow = dynamic_cast<engine::TransitionGrowFromCentre*>(runningScene());
  ASSERT_NE(grow, nullptr);
  EXPECT_NE(findIn<LumoScene>(grow->incoming()), nullptr);
  EXPECT_EQ(find<LumoShowScene>(), nullptr);
}

// A colour joined along another route than the hand's blocks the rest of the board; it can be
// taken back from its ball and drawn again, and the tutorial can still be finished.
TEST_F(LumoShowSceneTest, AColourJoinedByAnotherRouteCanBeTakenBackSoTheBoardCanBeFinished) {
  ASSERT_TRUE(waitForWalkEnd(4.0));
  const int first = show->getHandBallType();
  drawPath(show, kOtherRoutes[static_cast<size_t>(first)]);
  ASSERT_TRUE(show->board().isJoined(first));
  host->wait(1.05);
  ASSERT_TRUE(waitForWalkEnd());
  const LumoCell firstBall = ballInFreamPos[static_cast<size_t>(2 * first)];
  EXPECT_TRUE(takesATouchOn(firstBall));
  EXPECT_EQ(show->board().path(first).size(), 1u);
  finishByPasses();
  EXPECT_TRUE(show->board().isSolved());
  host->wait(3.2);
  EXPECT_TRUE(arrivedAt<LumoScene>());
}

// Every colour has been shown or joined but the board is not full: the next hint finds none
// to show, shows no hand and leaves the board open.
TEST_F(LumoShowSceneTest, WithNoHintLeftNoHandIsShownAndTheBoardStaysOpen) {
  for (int joins = 0; joins < 2; ++joins) {
    ASSERT_TRUE(waitForWalkEnd());
    drawPath(show, route(show->getHandBallType()));
    host->wait(1.05);
  }
  ASSERT_TRUE(show->getFreePlay());
  for (int hint = 0; hint < 3; ++hint) {
    waitForHand(6.1);
    ASSERT_NE(show->getHandSprite(), nullptr) << hint;
    ASSERT_TRUE(waitForWalkEnd());
    const int shown = show->getHandBallType();
    drawPath(show, {route(shown)[0], route(shown)[1]});  // a drag that joins nothing
  }
  EXPECT_TRUE(show->getHintPool().empty());
  host->wait(6.1);
  EXPECT_EQ(show->getHandSprite(), nullptr);
  EXPECT_TRUE(show->getHandDone());
  const int open = show->getHandBallType();
  EXPECT_TRUE(takesATouchOn(route(open)[0]));
  finishByPasses();
  EXPECT_TRUE(show->board().isSolved());
}

TEST_F(LumoShowSceneTest, InFreePlayATapOnAnEmptyCellRemovesTheHandAndNoHintFollowsUntilADragEnds) {
  for (int joins = 0; joins < 2; ++joins) {
    ASSERT_TRUE(waitForWalkEnd());
    drawPath(show, route(show->getHandBallType()));
    host->wait(1.05);
  }
  waitForHand(6.1);
  ASSERT_TRUE(waitForWalkEnd());
  LumoCell empty;
  for (int tag : boxTag) {
    const LumoCell cell{tag / 10, tag % 10};
    if (!show->board().checkPosIsInVector(cell) && show->board().checkTouchBall(cell) == -1) empty = cell;
  }
  ASSERT_TRUE(empty.isOnBoard());
  tapCell(show, empty);
  EXPECT_EQ(show->getHandSprite(), nullptr);
  host->wait(8.0);
  EXPECT_EQ(show->getHandSprite(), nullptr);
  const int open = show->getHandBallType();
  drawPath(show, {route(open)[0], route(open)[1]});
  EXPECT_GE(waitForHand(6.1), 5.9);
  EXPECT_NE(show->getHandSprite(), nullptr);
}

TEST_F(LumoShowSceneTest, TheBackKeyDoesNothing) {
  host->wait(1.5);
  host->keyBack();
  host->frames(2);
  EXPECT_EQ(find<LumoShowScene>(), show);
}

}  // namespace
