/*
 * Tests the three tilt levels themselves: when they end, when steering starts, how the ball moves
 * and looks, and how track and ball are built. Most tests enter a level through enterCounting(),
 * which puts counters in the win and fail callbacks, then play a tilt script or place the ball by
 * hand. Several comparisons are exact, which works because the same input gives the same run frame
 * for frame. The counters add up over levels, so a test with several turns clears them before
 * each.
 */
#include <cmath>

#include "RollFixture.h"
#include "minigames/RollBallGameOne.h"
#include "minigames/RollBallGameThree.h"
#include "minigames/RollBallGameTwo.h"

namespace {

using engine::Vec2;

// Enters a mini-game level and counts what its end test reports.
class RollLevelTest : public RollFixture {
 protected:
  void enterCounting(int levelIndex) {
    enter(levelIndex, false);
    host->frames(1);
    ASSERT_NE(level(), nullptr);
    // Sets the callbacks anew for each entry, as every entry makes a new level. They replace what
    // was set before, so an end only adds to a counter.
    level()->winCallback = [this] { ++wins; };
    level()->failCallback = [this] { ++fails; };
  }
  // The ball's position every frame while the script runs.
  std::vector<Vec2> trajectory(int levelIndex, const std::string& script) {
    enterCounting(levelIndex);
    std::vector<Vec2> seen;
    RollBallLevel* playing = level();
    // Interval 0 and the largest repeat count make the recorder run in every frame until it is
    // unscheduled.
    playing->schedule([&seen, playing](float) { seen.push_back(playing->getBall()->position()); }, 0,
                      0xffffffffu, 0, "record");
    EXPECT_EQ(host->runScript(script), 0);
    // The recorder writes to a local vector by reference, so it has to stop before this function
    // returns.
    playing->unschedule("record");
    return seen;
  }
  int wins = 0;
  int fails = 0;
};

TEST_F(RollLevelTest, EachLevelIsWonAndLostByTiltScripts) {
  struct Case {
    int level;
    std::string script;
    bool wins;
  };
  const Case cases[] = {
      {0, winScript(0), true},
      {1, winScript(1), true},
      {2, winScript(2), true},
      {1, readFile("level2-fail.script"), false},
      {2, readFile("level3-fail.script"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << (c.wins ? " won" : " lost"));
    wins = fails = 0;
    enterCounting(c.level);
    EXPECT_EQ(host->runScript(c.script), 0);
    // Exactly one report of one kind: a second report, or one of each, would also fail here.
    EXPECT_EQ(wins, c.wins ? 1 : 0);
    EXPECT_EQ(fails, c.wins ? 0 : 1);
    EXPECT_TRUE(level()->hasEnded());
  }
}

TEST_F(RollLevelTest, UntiltedTheBallComesToRestOnTheTrackAndNothingEnds) {
  for (int levelIndex : {0, 1, 2}) {
    SCOPED_TRACE(levelIndex);
    wins = fails = 0;
    enterCounting(levelIndex);
    // Held flat, so the ball is moved by the world alone. It has 15 s to settle, then may drift
    // less than 1 in the next 5 s.
    host->tilt(0, 0, -1);
    host->wait(15);
    const Vec2 early = level()->getBall()->position();
    host->wait(5);
    EXPECT_EQ(wins + fails, 0);
    EXPECT_LT(level()->getBall()->position().distance(early), 1.f);
    EXPECT_GT(early.y, 600.f) << "still near the top of the track";
  }
}

TEST_F(RollLevelTest, TheSameScriptGivesTheSameRunFrameForFrame) {
  const std::string script = readFile("level3-win.script");
  const std::vector<Vec2> first = trajectory(2, script);
  const std::vector<Vec2> second = trajectory(2, script);
  ASSERT_EQ(first.size(), second.size());
  // Makes sure that a long run was recorded; two empty or very short ones would be equal without
  // showing anything.
  ASSERT_GT(first.size(), 600u);
  for (size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(first[i].x, second[i].x) << "frame " << i;
    ASSERT_EQ(first[i].y, second[i].y) << "frame " << i;
  }
}

// The end test on a ball placed by hand: inside the window strictly, below the level's line.
TEST_F(RollLevelTest, TheEndTestReadsTheWindowAndTheLine) {
  struct Case {
    int level;
    float x, y;
    int wins, fails;
  };
  // Wins and fails both 0 mean that the level goes on. On the third level x 300 wins at y 4 but
  // does nothing at y 6, so its line lies between them, while the first level's lies between -1
  // and 1. At x 195 and x 350 the first level is lost: the edges don't count as inside.
  const Case cases[] = {
      {0, 200, -1, 1, 0}, {0, 195, -1, 0, 1}, {0, 350, -1, 0, 1}, {0, 100, -1, 0, 1},
      {0, 200, 1, 0, 0},  {1, 346, -1, 1, 0}, {1, 550, -1, 0, 1}, {1, 400, 2, 0, 0},
      {2, 300, 4, 1, 0},  {2, 300, 6, 0, 0},  {2, 290, 4, 0, 1},  {2, 479, 4, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " at " << c.x << ", " << c.y);
    wins = fails = 0;
    enterCounting(c.level);
    placeBall(c.x, c.y);
    level()->checkOver(0);
    EXPECT_EQ(wins, c.wins);
    EXPECT_EQ(fails, c.fails);
  }
}

TEST_F(RollLevelTest, ALevelEndsOnce) {
  enterCounting(0);
  placeBall(200, -1);
  level()->checkOver(0);
  // This spot would be a fail if the level were still open. The wait after it lets the two-second
  // timer come round as well, and the counts must stay at 1 and 0.
  placeBall(100, -1);
  level()->checkOver(0);
  host->wait(4.5);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(fails, 0);
  EXPECT_TRUE(host->logContains("----->200.000000.-1.000000"));
}

TEST_F(RollLevelTest, LevelOneTestsEveryTwoSecondsTheOthersEverySecond) {
  for (const auto& [levelIndex, seconds] : {std::pair{0, 2.0}, std::pair{1, 1.0}, std::pair{2, 1.0}}) {
    SCOPED_TRACE(levelIndex);
    wins = fails = 0;
    enterCounting(levelIndex);
    // For the first level the ball is moved at 2.1 s, nothing may happen up to 3.9 s, and the test
    // at 4 s has to report the win before 4.2 s. For the others the same points are 1.1, 1.9 and
    // 2.2 s.
    host->wait(seconds + 0.1);                          // the first test has run with the ball on the track
    placeBall(level()->setup().windowLeft + 10, -400);  // below everything
    host->wait(seconds - 0.2);
    EXPECT_EQ(wins, 0);
    host->wait(0.3);
    EXPECT_EQ(wins, 1);
  }
}

TEST_F(RollLevelTest, TheBallShowsTheChosenFlavour) {
  struct Case {
    int flavour;
    std::vector<std::string> names;
    std::string picture;
  };
  // One or two ingredients all appear in the picture's name; of the three in the last case only
  // blackcurrant does.
  const Case cases[] = {
      {13, {"orange"}, "one_orange"},
      {5, {"grape", "watermelon"}, "one_grape_watermelon"},
      {3, {"blackcurrant", "lemon", "grape"}, "one_blackcurrant"},
  };
  for (const Case& c : cases) {
    for (int levelIndex : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << c.picture << " level " << levelIndex);
      g_waste_index = c.flavour;
      g_vChooseTaste = c.names;
      enter(levelIndex, false);
      host->frames(1);
      const std::string& path = level()->getBall()->texture()->path();
      EXPECT_NE(path.find("images/select/" + c.picture + ".png"), std::string::npos) << path;
    }
  }
}

TEST_F(RollLevelTest, WithNothingChosenTheBallIsAnEarlyFlavourAndStaysSo) {
  // The picked flavour is kept in these between visits, so an earlier test may have filled them.
  // The index and list are cleared too, because the fixture's setup chooses apple.
  game1BallStr.fill("");
  game2BallStr.fill("");
  g_waste_index = -1;
  g_vChooseTaste.clear();
  for (int levelIndex : {0, 1}) {
    SCOPED_TRACE(levelIndex);
    enter(levelIndex, false);
    host->frames(1);
    const std::string first = level()->getBall()->texture()->path();
    // The first level picks among the first 3 entries of tastPath, the second among the first 20.
    // Matching from the slash to the extension keeps grape from matching a mixed flavour such as
    // one_grape_watermelon.
    const int pool = levelIndex == 0 ? 3 : 20;
    bool early = false;
    for (int i = 0; i < pool; ++i)
      early |= first.find("/one_" + tastPath[static_cast<size_t>(i)] + ".png") != std::string::npos;
    EXPECT_TRUE(early) << first;
    enter(levelIndex, false);
    host->frames(1);
    EXPECT_EQ(level()->getBall()->texture()->path(), first) << "kept from the visit before";
  }
}

// Held tilted from the start, each level's ball moves only once its steering has begun.
TEST_F(RollLevelTest, SteeringStartsAfterTheLevelsOpening) {
  for (const auto& [levelIndex, opening] : {std::pair{0, 4.5}, std::pair{1, 1.7}, std::pair{2, 1.7}}) {
    SCOPED_TRACE(levelIndex);
    enter(levelIndex, false);
    host->tilt(0, 0, -1);
    host->wait(opening - 0.1);
    // The flat run is the yardstick: until steering starts, the tilted run must have exactly the
    // same x, and 0.2 s later it must be more than 5 ahead.
    const Vec2 untilted = level()->getBall()->position();
    enter(levelIndex, false);
    host->tilt(1, 0, -1);
    host->wait(opening - 0.1);
    EXPECT_EQ(level()->getBall()->position().x, untilted.x) << "no steering yet";
    host->wait(0.2);
    EXPECT_GT(level()->getBall()->position().x, untilted.x + 5);
  }
}

// A ball at rest in level 1's top box, and on level 2's top channel, tilted for one frame.
TEST_F(RollLevelTest, OneTiltEventMovesAndTurnsTheBall) {
  enter(0, false);
  host->tilt(0, 0, -1);
  // Waits past the 4.5 s opening, as a tilt before that would be ignored.
  host->wait(5);
  Vec2 before = level()->getBall()->position();
  host->tilt(1, 0, -1);
  host->frames(1);
  EXPECT_NEAR(level()->getBall()->position().x, before.x + 7, 1.0);
  // The angle follows from x at 8 degrees a unit, not from the physics. From x 300 the ball ends
  // near 307, but its angle is 8 * 301 = 2408, that of a point one unit on. On the second level
  // half a tilt moves it 3, and the angle fits the full move.
  EXPECT_NEAR(level()->getBall()->rotation(), 8 * (before.x + 1), 0.01);

  enter(1, false);
  host->tilt(0, 0, -1);
  host->wait(3);
  before = level()->getBall()->position();
  host->tilt(0.5, 0, -1);
  host->frames(1);
  const float after = level()->getBall()->position().x;
  EXPECT_NEAR(after, before.x + 3, 0.1);
  EXPECT_NEAR(level()->getBall()->rotation(), 8 * (before.x + 3), 0.5);
}

TEST_F(RollLevelTest, TheLevelsAreBuiltAsTheirTablesSay) {
  enter(0, false);
  host->frames(1);
  auto* one = dynamic_cast<RollBallGameOne*>(level());
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(host->logContains("body"));
  ASSERT_NE(host->findNode("#333"), nullptr) << "level 1's cup";
  EXPECT_NE(one->getHint(), nullptr);
  const auto* ball = engine::physics::physicsBody(one->getBall());
  ASSERT_NE(ball, nullptr);
  EXPECT_FLOAT_EQ(ball->getMass(), 110);
  EXPECT_FLOAT_EQ(ball->getShape(0)->radius(), 30);
  EXPECT_FLOAT_EQ(ball->getShape(0)->getRestitution(), 0);
  // With rotation off in the body, the world doesn't spin the ball and the angle set by steering
  // stands.
  EXPECT_FALSE(ball->isRotationEnabled());

  enter(2, false);
  host->frames(1);
  auto* three = dynamic_cast<RollBallGameThree*>(level());
  ASSERT_NE(three, nullptr);
  const auto* heavy = engine::physics::physicsBody(three->getBall());
  EXPECT_FLOAT_EQ(heavy->getMass(), 1100);
  EXPECT_FLOAT_EQ(heavy->getShape(0)->radius(), 25);
  EXPECT_EQ(engine::physics::physicsBody(three->getTrack())->getShapes().size(), 4u);
}

// The level 2 and 3 speed cap exists but no timer runs it: the ball goes faster than 20.
TEST_F(RollLevelTest, TheSpeedCapIsNotRun) {
  enter(1, false);
  host->tilt(0, 0, -1);
  host->wait(0.5);
  auto* body = engine::physics::physicsBody(level()->getBall());
  // Four times the cap. After one frame the speed must still be above 20; only the direct call to
  // checkMoveX brings it down to exactly 20.
  body->setVelocity(Vec2(80, 0));
  host->frames(1);
  EXPECT_GT(std::fabs(body->getVelocity().x), 20.f);
  level()->checkMoveX(0);
  EXPECT_FLOAT_EQ(body->getVelocity().x, 20.f);
}

}  // namespace
