#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "../road/RoadSegment.h"
#include "BatterFixture.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Button.h"
#include "making/MakeBatterTables.h"
#include "minigames/GameResult.h"

namespace {

using engine::Vec2;

bool showsPicture(const engine::Sprite* sprite, const std::string& ending) {
  const std::string& path = sprite->texture()->path();
  return path.size() >= ending.size() &&
         path.compare(path.size() - ending.size(), ending.size(), ending) == 0;
}

using DoughStepTest = BatterFixture;

TEST_F(DoughStepTest, EnteredWithAPhysicsWorldAndTheBoardSlidingIn) {
  enterWithFlavour(0);
  ASSERT_NE(screen, nullptr);
  auto* world = engine::physics::physicsWorld(runningScene());
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->getGravity(), Vec2(0, -1000));
  EXPECT_FALSE(screen->isTouchEnabled());
  EXPECT_FALSE(screen->getNextButton()->isVisible());
  settle();
  EXPECT_TRUE(screen->isTouchEnabled());
  EXPECT_EQ(screen->getBoard()->position(), Vec2(384, 524));
  EXPECT_EQ(screen->getDough()->position(), Vec2(384, 524));
  EXPECT_NE(screen->getTitle(), nullptr);
  EXPECT_NE(screen->getHand(), nullptr);
  EXPECT_TRUE(showsPicture(screen->getDough(), "images/batter/apple/batter0.png"));
}

// Which single finger moves count as rubbing: more than 5 points on x or on y, either way.
TEST_F(DoughStepTest, OnlyMovesOfMoreThanFivePointsCount) {
  enterWithFlavour(0);
  settle();
  const struct {
    Vec2 delta;
    bool counts;
  } cases[] = {{{5, 5}, false},    {{5.5f, 0}, true}, {{0, 6}, true}, {{-6, 0}, true},
               {{0, -5.5f}, true}, {{-5, -5}, false}, {{2, 0}, false}};
  const Vec2 at = doughCentre();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delta.x << "," << c.delta.y);
    const int before = screen->getMoveCount();
    host->down(at.x, at.y);
    host->move(at.x + c.delta.x, at.y + c.delta.y);
    host->up(at.x + c.delta.x, at.y + c.delta.y);
    EXPECT_EQ(screen->getMoveCount() - before, c.counts ? 1 : 0);
  }
}

TEST_F(DoughStepTest, RollingShowsThreeFramesAndBringsTheKnifeAfterTheLastMove) {
  enterWithFlavour(0);
  settle();
  const struct {
    int moves;
    const char* frame;
  } stages[] = {{39, "batter0.png"}, {1, "batter1.png"}, {40, "batter2.png"}, {40, "batter3.png"}};
  for (const auto& stage : stages) {
    rub(doughCentre(), stage.moves);
    EXPECT_TRUE(showsPicture(screen->getDough(), stage.frame)) << stage.frame;
  }
  EXPECT_EQ(screen->getMoveCount(), 120);
  rub(doughCentre(), 1);
  EXPECT_EQ(screen->getMoveCount(), -1000);
  // Moves while the stage waits start nothing twice.
  rub(doughCentre(), 10);
  host->wait(1.0);
  EXPECT_EQ(screen->getKnife(), nullptr);
  host->wait(0.4);
  ASSERT_NE(screen->getKnife(), nullptr);
  EXPECT_EQ(screen->getKnife()->tag(), MakeBatterScene::kKnifeTag);
  EXPECT_FALSE(screen->isTouchEnabled());
  ASSERT_NE(screen->getCutDough(), nullptr);
  EXPECT_FALSE(screen->getDough()->isVisible());
}

// Rubbing plays the rolling sound at most once in 3 s; lifting the finger re-arms it at once.
TEST_F(DoughStepTest, RollingSoundIsReArmedAfterThreeSecondsOrALift) {
  enterWithFlavour(0);
  settle();
  const std::string sound = "Sounds/roll the dough.mp3";
  const Vec2 at = doughCentre();
  host->down(at.x, at.y);
  for (int i = 0; i < 10; ++i) host->move(at.x + (i % 2 ? 0 : 20), at.y);
  EXPECT_EQ(countSounds(sound), 1);
  host->wait(2.5);
  host->move(at.x + 20, at.y);
  EXPECT_EQ(countSounds(sound), 1);
  host->wait(0.6);
  host->move(at.x, at.y);
  EXPECT_EQ(countSounds(sound), 2);
  host->up(at.x, at.y);
  rub(at, 2);
  EXPECT_EQ(countSounds(sound), 3);
}

// Each stage takes touches only where its work is: the dough first, then the board zone.
TEST_F(DoughStepTest, EachStageTakesTouchesOnlyWhereItsWorkIs) {
  enterWithFlavour(0);
  settle();
  const Vec2 beside(600, 150);
  rub(beside, 5);
  EXPECT_EQ(screen->getMoveCount(), 0);
  rollTheDough();
  cutTheDough();
  putPieceOnBoard(screen->getPieces().at(0));
  ASSERT_FALSE(screen->isWholeDough());
  rub(beside, 5);
  EXPECT_EQ(screen->getMoveCount(), 0);
  rub(boardCentre(), 5);
  EXPECT_EQ(screen->getMoveCount(), 5);
}

// Four strokes of the knife, right to left; the slab then leaves with the board and the glass
// comes in, and the five pieces spread out.
TEST_F(DoughStepTest, FourKnifeStrokesCutTheDoughIntoFivePieces) {
  enterWithFlavour(0);
  settle();
  rollTheDough();
  FruitSprite* dough = screen->getCutDough();
  ASSERT_NE(dough, nullptr);
  // The raised slab covers the same band as the cut slab that follows: nothing jumps.
  ASSERT_FALSE(dough->getPieces().empty());
  engine::Sprite* raised = dough->getPieces().at(0);
  EXPECT_FLOAT_EQ(raised->boundingBox().minY(), 48);
  EXPECT_FLOAT_EQ(raised->boundingBox().maxY(), 144);
  for (int cut = 1; cut <= 4; ++cut) {
    strokeKnife();
    EXPECT_EQ(dough->getCutIndex(), cut);
    if (cut < 4) {
      EXPECT_TRUE(showsPicture(dough, "batter5_" + std::to_string(cut) + ".png"));
    }
  }
  EXPECT_EQ(countSounds("Sounds/cut.mp3"), 4);
  EXPECT_TRUE(dough->isFinished());
  ASSERT_NE(screen->getGlass(), nullptr);
  host->wait(2.6);  // spread out, and the hinted piece's two hops are over
  ASSERT_EQ(screen->getPieces().size(), 5u);
  for (ToolSprite* piece : screen->getPieces()) {
    EXPECT_TRUE(piece->position().nearlyEquals(cutBatterMovePos[static_cast<size_t>(piece->tag())], 0.01f))
        << piece->tag();
    ASSERT_EQ(piece->targetRects().size(), 1u);
    EXPECT_EQ(piece->targetRects().front().size, engine::Size(120, 100));
  }
  EXPECT_EQ(screen->getBoard()->position(), Vec2(363, 414));
}

// A piece on the board becomes a ball at the 30th move, with its flavour's ball picture.
TEST_F(DoughStepTest, BallPicturesFollowTheFlavour) {
  const struct {
    int flavour;
    std::vector<std::string> balls;
  } cases[] = {
      {28, {"sour_apple", "vanilla", "sour_apple", "vanilla", "sour_apple"}},
      {5,
       {"grape_watermelon", "grape_watermelon", "grape_watermelon", "grape_watermelon", "grape_watermelon"}},
      {7, {"grape", "grape", "grape", "grape", "grape"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flavour);
    enterWithFlavour(c.flavour);
    settle();
    rollTheDough();
    cutTheDough();
    for (int tag = 0; tag < 5; ++tag) {
      ToolSprite* piece = nullptr;
      for (ToolSprite* waiting : screen->getPieces())
        if (waiting->tag() == tag) piece = waiting;
      ASSERT_NE(piece, nullptr);
      putPieceOnBoard(piece);
      ASSERT_EQ(screen->getPieceTag(), 200 + tag);
      rub(boardCentre(), 29);
      auto* onBoard = dynamic_cast<engine::Sprite*>(screen->contentLayer()->childByTag(200 + tag));
      ASSERT_NE(onBoard, nullptr);
      EXPECT_NE(onBoard->userValue(), MakeBatterScene::kBallMark);
      rub(boardCentre(), 1);
      EXPECT_TRUE(showsPicture(onBoard, "images/select/one_" + c.balls[static_cast<size_t>(tag)] + ".png"));
      EXPECT_EQ(onBoard->userValue(), MakeBatterScene::kBallMark);
      EXPECT_FALSE(screen->isTouchEnabled());
      host->wait(1.3);
    }
    EXPECT_EQ(screen->getBallCount(), 5);
  }
}

TEST_F(DoughStepTest, APieceLetGoOutsideTheBoardGlidesBack) {
  enterWithFlavour(0);
  settle();
  rollTheDough();
  cutTheDough();
  ToolSprite* piece = screen->getPieces().at(0);
  const Vec2 home = piece->position();
  const Vec2 from = centreOf(piece);
  host->drag(from.x, from.y, from.x + 40, from.y + 120, 0.3, 8);
  EXPECT_TRUE(piece->isEventCancelled());
  host->wait(1.05);
  EXPECT_EQ(piece->position(), home);
  EXPECT_FALSE(piece->isEventCancelled());
  EXPECT_EQ(screen->getHand(), nullptr);
}

// Mend: once a ball has landed, a touch on the board leaves it still (it used to squash for
// ever, since the end of the touch leaves balls alone).
TEST_F(DoughStepTest, ALandedBallNeverStartsTheSquash) {
  enterWithFlavour(0);
  settle();
  rollTheDough();
  cutTheDough();
  makeBall(screen->getPieces().at(0));
  ASSERT_EQ(screen->getBallCount(), 1);
  engine::Sprite* ball = screen->getBalls().at(0);
  const Vec2 board = boardCentre();
  host->down(board.x, board.y);
  host->frames(5);
  EXPECT_EQ(ball->runningActionCount(), 0u);
  host->up(board.x, board.y);
  host->wait(1.0);
  EXPECT_EQ(ball->runningActionCount(), 0u);
  EXPECT_FLOAT_EQ(ball->scaleX(), 1.0f);
}

// The fifth landing, not the fifth flight, starts the 1.5 s count; then the glass moves, the
// coin is paid and stored at once, and the machine choice is asked for.
TEST_F(DoughStepTest, TheFifthLandingPaysOneCoinAndLeavesForTheMachineChoice) {
  givePlayer(4);
  g_game_success = 1;
  enterWithFlavour(0);
  settle();
  rollTheDough();
  cutTheDough();
  for (int i = 0; i < 4; ++i) makeBall(screen->getPieces().at(0));
  putPieceOnBoard(screen->getPieces().at(0));
  rollBall();
  host->wait(1.0);  // in flight
  EXPECT_EQ(screen->getBallCount(), 4);
  host->wait(0.2);
  ASSERT_EQ(screen->getBallCount(), 5);
  host->wait(1.2);
  EXPECT_TRUE(screen->getBalls().at(4)->isVisible());
  host->wait(0.4);
  for (engine::Sprite* ball : screen->getBalls()) EXPECT_FALSE(ball->isVisible());
  host->wait(3.5);
  EXPECT_EQ(g_game_success, -1);
  EXPECT_EQ(store().getInt("coinNum", 0), 5);
  // Flushed at once: the file on disk holds the new balance.
  std::ifstream file(host->storage() + "/settings.json");
  std::ostringstream text;
  text << file.rdbuf();
  const std::string saved = text.str();
  const size_t key = saved.find("\"coinNum\"");
  ASSERT_NE(key, std::string::npos) << saved;
  EXPECT_EQ(std::atoi(saved.c_str() + saved.find(':', key) + 1), 5) << saved;
  EXPECT_TRUE(arrivedAt(*host, "MakeBatterScene"));
  host->wait(2.1);
  EXPECT_TRUE(arrivedAt(*host, "SelectMacScene"));
  EXPECT_EQ(countSounds("Sounds/hurrah.mp3"), 1);
}

TEST_F(DoughStepTest, BackKeyAsksToStartOver) {
  enterWithFlavour(0);
  settle();
  host->keyBack();
  host->wait(0.5);
  EXPECT_EQ(host->expectNode("dialog_yes", "visible").outcome, engine::host::ScriptRunner::Outcome::Continue);
}

// The road's segment, played from the moment the cooking step hands over.
TEST_F(DoughStepTest, RoadSegmentPlaysTheStepThrough) {
  const std::string segment = readRoadSegment("04-batter.script");
  ASSERT_FALSE(segment.empty());
  g_waste_index = 0;
  g_vChooseTaste = ingredientsOf(0);
  SingleTon<SceneManager>::getInstance()->enterMakeBatterScene();
  EXPECT_EQ(host->runScript(segment), 0);
  host->wait(2.0);
  EXPECT_TRUE(arrivedAt(*host, "SelectMacScene"));
}

}  // namespace
