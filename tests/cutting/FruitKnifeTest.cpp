/*
 * Drives a food and a knife without the cutting screen around them, through simulated drags and
 * direct cut calls, and reads back positions, piece lists and callback counts. A test adds a food,
 * drops it on the board so that it breaks into pieces with guides and arrows, then binds a knife,
 * which goes to the first cut or, for the machine, stays put. The static FruitSprite::lockDrag is
 * shared by all foods, so it is cleared whenever one is added and set again at tear-down. The
 * dough test lays its food by a direct call and binds the knife beforehand.
 */
#include <cmath>

#include "CuttingFixture.h"
#include "engine/scene/Sprite.h"
#include "widgets/SalaSprite.h"
#include "widgets/VipKnife.h"

using engine::Rect;
using engine::Vec2;

namespace {

// A food waiting at (100, 200) whose drop must end in the square around (347, 430), and a
// knife beside it, both on a plain layer at the world origin.
class FruitKnifeTest : public CuttingFixture {
 protected:
  // The cut segments are measured on the second picture and depend on how many pictures the food
  // has. The drop area spans 227 to 467 across and 310 to 550 up, so its centre is (347, 430),
  // while the laid food goes to (300, 500). Keeping the two points apart lets a test tell the
  // board place from the place of the finger.
  FruitSprite* addFruit(const std::string& name, FruitZorder order = kEarlierPiecesOnTop) {
    const std::vector<std::string> pictures = CutScene::picturesOf(name);
    FruitSprite* fruit = FruitSprite::create(pictures);
    EXPECT_NE(fruit, nullptr) << name;
    fruit->setFruitZorder(order);
    fruit->setOnBoardVec(Vec2(300, 500));
    fruit->setRect(Rect(227, 310, 240, 240));
    fruit->setPosition(Vec2(100, 200));
    // Saved after the move, because a refused drop flies back to the saved place.
    fruit->savePosition();
    fruit->setCutPos(CutScene::cutSegmentsFor(engine::Sprite::create(pictures[1])->contentSize(),
                                              static_cast<int>(pictures.size())));
    fruit->cutEndCallback = [this](FruitSprite*) { ++cutEnds; };
    fruit->cutStepCallback = [this](FruitSprite*) { ++cutSteps; };
    stage->addChild(fruit, 0);
    host->frames(1);
    FruitSprite::lockDrag = false;
    return fruit;
  }
  // The speed is the share of the stroke the knife must cover before it cuts: 0.55 for the hand
  // knife, 0.8 for the machine. Order 5 puts the knife above a laid food, which goes to 4. The
  // parameter is the base type so that a VipKnife can be added the same way.
  KnifeSprite* addKnife(KnifeSprite* knife, float speed) {
    knife->setCutSpeed(speed);
    knife->setPosition(Vec2(500, 700));
    knife->savePosition();
    stage->addChild(knife, 5);
    host->frames(1);
    return knife;
  }
  // The drag starts at the food's own position, so it works from wherever the food rests. The wait
  // afterwards covers the flight home as well as the laying on the board.
  void drop(FruitSprite* fruit, Vec2 to) {
    host->drag(fruit->positionX(), fruit->positionY(), to.x, to.y, 0.3);
    host->wait(0.3);
  }
  // Binds the knife to the laid food and lets it reach the first cut.
  void bind(KnifeSprite* knife, FruitSprite* fruit) {
    knife->setCurrentFruit(fruit);
    host->wait(0.2);
  }
  // The base class goes first, because emptyStage needs the running host to replace the scene and
  // step frames.
  void SetUp() override {
    CuttingFixture::SetUp();
    stage = emptyStage();
  }
  engine::Layer* stage = nullptr;
  int cutEnds = 0;
  int cutSteps = 0;
};

// The point (600, 800) is outside the drop area on both axes. The food must come back whole and
// still enabled, with the shared lock open, or the next food could not be picked up.
TEST_F(FruitKnifeTest, ADropOutsideTheBoardFliesHomeAndFreesTheNextPickUp) {
  FruitSprite* fruit = addFruit("apple");
  drop(fruit, Vec2(600, 800));
  EXPECT_EQ(fruit->position(), Vec2(100, 200));
  EXPECT_FALSE(FruitSprite::lockDrag);
  EXPECT_TRUE(fruit->getPieces().empty());
  EXPECT_TRUE(fruit->isEnable());
}

TEST_F(FruitKnifeTest, ADropOnTheBoardLaysPiecesGuidesAndArrowsAtTheBoardPlace) {
  FruitSprite* fruit = addFruit("apple");
  int laid = 0;
  fruit->touchEndedInsideCallback = [&](EventSprite*, int, engine::Touch*) { ++laid; };
  drop(fruit, Vec2(347, 430));
  EXPECT_EQ(laid, 1);
  EXPECT_EQ(fruit->position(), Vec2(300, 500));
  EXPECT_EQ(fruit->homePosition, Vec2(300, 500));
  EXPECT_FALSE(fruit->isEnable());
  EXPECT_EQ(fruit->localZ(), 4);
  ASSERT_EQ(fruit->getPieces().size(), 4u);
  ASSERT_EQ(fruit->getGuides().size(), 3u);
  ASSERT_EQ(fruit->getArrows().size(), 3u);
  // The first guide at the middle of the first stroke, its arrow 20 above and right of its start.
  const engine::Size piece = fruit->getPieces().at(0)->contentSize();
  EXPECT_EQ(fruit->getGuides()[0]->position(), Vec2(piece.width / 4, piece.height / 2));
  EXPECT_EQ(fruit->getArrows()[0]->parent(), stage);
  EXPECT_EQ(fruit->getArrows()[0]->position(), fruit->toWorld(fruit->getCutSegments()[0][0]) + Vec2(20, 20));
  EXPECT_FALSE(fruit->getArrows()[0]->isVisible());
  // While it lies there unfinished, no other food can be picked up.
  FruitSprite* other = addFruit("banana");
  // Adding the second food has just cleared the lock, so it is set again by hand before the drag.
  // The point is on the board, so a food that stays at (100, 200) was stopped by the lock and not
  // by a bad drop.
  FruitSprite::lockDrag = true;
  drop(other, Vec2(347, 430));
  EXPECT_EQ(other->position(), Vec2(100, 200));
}

TEST_F(FruitKnifeTest, PiecesStackByTheirOrder) {
  for (FruitZorder order : {kEarlierPiecesOnTop, kLaterPiecesOnTop}) {
    SCOPED_TRACE(order);
    FruitSprite* fruit = addFruit("banana", order);
    drop(fruit, Vec2(347, 430));
    const auto& pieces = fruit->getPieces();
    ASSERT_EQ(pieces.size(), 3u);
    if (order == kEarlierPiecesOnTop) {
      EXPECT_GT(pieces.at(0)->localZ(), pieces.at(2)->localZ());
    } else {
      EXPECT_LT(pieces.at(0)->localZ(), pieces.at(2)->localZ());
    }
    fruit->removeFromParent();
    // This food leaves the stage uncut, so no last cut frees the lock for the next round.
    FruitSprite::lockDrag = false;
  }
}

struct SlideCase {
  const char* name;
  std::vector<float> endOffsets;  // each piece's x after the last cut, from where it was laid
};

TEST_F(FruitKnifeTest, EachCutSlidesItsPiecesAndTheLastCutReportsOnce) {
  const SlideCase cases[] = {
      {"apple", {-60, -30, 0, 30}},
      {"banana", {-30, 0, 30}},
      {"vanilla", {-20, 20}},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The counters belong to the fixture and the cases share it, so each case starts them at zero.
    cutEnds = cutSteps = 0;
    FruitSprite* fruit = addFruit(c.name);
    KnifeSprite* knife = addKnife(KnifeSprite::create("images/cut/special_cutter.png"), 0.55f);
    drop(fruit, Vec2(347, 430));
    std::vector<float> laidX;
    for (engine::Sprite* piece : fruit->getPieces()) laidX.push_back(piece->positionX());
    bind(knife, fruit);
    EXPECT_EQ(knife->position(), fruit->toWorld(fruit->getCutSegments()[0][0]));
    // There is one cut fewer than pieces: the apple's four offsets mean three cuts, and its guides
    // go from three to two, one and none.
    const size_t cuts = c.endOffsets.size() - 1;
    for (size_t k = 0; k < cuts; ++k) {
      // The cut is called directly, without a stroke, so the result does not depend on how far a
      // drag got. The wait lets the pieces finish sliding before the next cut or the final
      // measurement.
      fruit->cut(0.55f);
      EXPECT_EQ(fruit->getGuides().size(), cuts - k - 1);
      host->wait(0.3);
    }
    EXPECT_TRUE(fruit->isFinished());
    EXPECT_EQ(cutSteps, static_cast<int>(cuts));
    EXPECT_EQ(cutEnds, 1);
    EXPECT_EQ(knife->getCurrentFruit(), nullptr);
    EXPECT_FALSE(FruitSprite::lockDrag);
    for (size_t i = 0; i < laidX.size(); ++i)
      EXPECT_NEAR(fruit->getPieces().at(i)->positionX() - laidX[i], c.endOffsets[i], 0.01f) << i;
    // One cut too many on a finished food must not report the end a second time.
    fruit->cut(0.55f);
    host->wait(0.3);
    EXPECT_EQ(cutEnds, 1);
    fruit->removeFromParent();
    knife->removeFromParent();
  }
}

// The result is the line scaled by dot product over squared length. For (10, 0) on (1, -1) that is
// 10 / 2 = 5, giving (5, -5); for (3, 4) on (0, -2) it is -8 / 4 = -2, giving (0, 4), so neither
// the length nor the sense of the line matters. A zero line gives zero, where the plain formula
// would divide by zero.
TEST_F(FruitKnifeTest, ShadowIsTheProjectionOnTheLine) {
  EXPECT_EQ(KnifeSprite::getShadow(Vec2(10, 0), Vec2(1, -1)), Vec2(5, -5));
  EXPECT_EQ(KnifeSprite::getShadow(Vec2(3, 4), Vec2(0, -2)), Vec2(0, 4));
  EXPECT_EQ(KnifeSprite::getShadow(Vec2(3, 4), Vec2(0, 0)), Vec2(0, 0));
}

TEST_F(FruitKnifeTest, TheKnifeCutsAfterItsShareOfTheStrokeAndOnlyWhereItReallyIs) {
  FruitSprite* fruit = addFruit("apple");
  KnifeSprite* knife = addKnife(KnifeSprite::create("images/cut/special_cutter.png"), 0.55f);
  drop(fruit, Vec2(347, 430));
  bind(knife, fruit);
  const Vec2 home = knife->homePosition;
  const Vec2 along = knife->getEndVec() - home;
  const Vec2 grip = home + Vec2(40, -10);

  // Half the stroke, with a drift across the line, does not cut; let go, the knife flies back.
  const Vec2 across = Vec2(-along.y, along.x) * 0.3f;
  // The drift is at a right angle to the stroke, so its projection on the line is zero. Progress
  // stays at 0.5, short of the 0.55 needed, however long the finger's path was.
  host->drag(grip.x, grip.y, grip.x + along.x * 0.5f + across.x, grip.y + along.y * 0.5f + across.y, 0.3);
  EXPECT_EQ(fruit->getCutIndex(), 0);
  host->wait(0.3);
  EXPECT_EQ(knife->position(), home);

  // One jump far past the end is refused, so it cuts nothing.
  host->down(grip.x, grip.y);
  // A single move carries the whole distance in one step, unlike the timed drags above and below.
  host->move(grip.x + along.x * 2.5f, grip.y + along.y * 2.5f);
  EXPECT_EQ(knife->position(), home);
  EXPECT_EQ(fruit->getCutIndex(), 0);
  host->up(grip.x + along.x * 2.5f, grip.y + along.y * 2.5f);
  host->wait(0.3);

  // Beyond 0.55 of the length it cuts, and stops at the end point at the latest.
  host->drag(grip.x, grip.y, grip.x + along.x * 0.6f, grip.y + along.y * 0.6f, 0.3);
  EXPECT_EQ(fruit->getCutIndex(), 1);
  EXPECT_GE((knife->position() - home).length(), 0.55f * along.length());
  EXPECT_LE((knife->position() - home).length(), along.length() + 0.01f);
  // The finished cut has left the front of the segment list, so index 0 below means the second
  // cut.
  host->wait(0.3);
  // It waits at the next cut's start.
  EXPECT_EQ(knife->position(), fruit->toWorld(fruit->getCutSegments()[0][0]));
  EXPECT_TRUE(knife->isEnable());
}

// With a zero line the projection of any move is zero. The touch lands 40 right of and 10 below
// the knife's position, the same grip the other strokes use.
TEST_F(FruitKnifeTest, AnUnboundKnifeIgnoresMoves) {
  KnifeSprite* knife = addKnife(KnifeSprite::create("images/cut/special_cutter.png"), 0.55f);
  knife->setLine(Vec2());
  knife->setEndVec(Vec2());
  host->drag(540, 690, 600, 600, 0.3);
  EXPECT_EQ(knife->position(), Vec2(500, 700));
}

TEST_F(FruitKnifeTest, OneFullMachinePressFinishesAFoodOfThreeCuts) {
  FruitSprite* fruit = addFruit("apple");
  auto* blade = static_cast<VipKnife*>(addKnife(VipKnife::create("images/cut/cut_machine2.png"), 0.8f));
  const Vec2 home = blade->position();
  // Without a food the machine cannot be pressed.
  host->drag(home.x, home.y, home.x, home.y - 140, 0.3);
  EXPECT_EQ(blade->position(), home);

  drop(fruit, Vec2(347, 430));
  // Binding leaves the machine at its home, while a hand knife travels to the first cut. Its
  // stroke is 140 straight down, whatever the food's segments are, so the threshold is 0.8 * 140 =
  // 112.
  bind(blade, fruit);
  EXPECT_EQ(blade->position(), home);
  EXPECT_EQ(blade->getEndVec(), home - Vec2(0, 140));
  // 100 points do not cut, and the blade cannot be lifted above its home.
  host->drag(home.x, home.y, home.x, home.y - 100, 0.3);
  EXPECT_EQ(fruit->getCutIndex(), 0);
  host->wait(0.3);
  host->drag(home.x, home.y, home.x, home.y + 50, 0.2);
  EXPECT_EQ(blade->position(), home);
  host->wait(0.3);
  // 112 points make every cut at once, reported once.
  host->drag(home.x, home.y, home.x, home.y - 120, 0.3);
  EXPECT_EQ(fruit->getCutIndex(), 3);
  host->wait(0.3);
  EXPECT_TRUE(fruit->isFinished());
  EXPECT_EQ(cutEnds, 1);
  EXPECT_EQ(cutSteps, 3);
}

TEST_F(FruitKnifeTest, HiddenGuidesStillGoOneByOne) {
  FruitSprite* fruit = addFruit("banana");
  KnifeSprite* knife = addKnife(KnifeSprite::create("images/cut/special_cutter.png"), 0.55f);
  drop(fruit, Vec2(347, 430));
  bind(knife, fruit);
  fruit->hideVector();
  // Hiding works through opacity and leaves the guides and arrows in their lists, so a cut can
  // still take one of each: the banana's two become one.
  for (engine::Sprite* guide : fruit->getGuides()) EXPECT_EQ(guide->opacity(), 0);
  for (engine::Sprite* arrow : fruit->getArrows()) EXPECT_EQ(arrow->opacity(), 0);
  fruit->cut(0.55f);
  EXPECT_EQ(fruit->getGuides().size(), 1u);
  EXPECT_EQ(fruit->getArrows().size(), 1u);
}

TEST_F(FruitKnifeTest, DoughSwapsItsPictureAtEachCutAndEndsWithTwoLeft) {
  const std::vector<std::string> pictures = {"images/cut/apple.png", "images/cut/apple1_1.png",
                                             "images/cut/apple1_2.png", "images/cut/apple1_3.png"};
  SalaSprite* dough = SalaSprite::create(pictures);
  ASSERT_NE(dough, nullptr);
  dough->setPosition(Vec2(320, 480));
  dough->setCutPos(CutScene::cutSegmentsFor(dough->contentSize(), 4));
  dough->cutEndCallback = [this](FruitSprite*) { ++cutEnds; };
  stage->addChild(dough);
  KnifeSprite* knife = addKnife(KnifeSprite::create("images/cut/special_cutter.png"), 0.55f);
  bind(knife, dough);
  // Ending a touch by hand, with no touch object, is enough to lay the dough. It stays where it
  // stands, turns transparent and lets its first piece show in its place.
  dough->onTouchEnded(nullptr, nullptr);
  EXPECT_EQ(dough->position(), Vec2(320, 480));
  EXPECT_EQ(dough->opacity(), 0);
  ASSERT_EQ(dough->getPieces().size(), 3u);
  EXPECT_TRUE(dough->getPieces().at(0)->isVisible());
  EXPECT_FALSE(dough->getPieces().at(1)->isVisible());
  // Bound before the drop built the arrows: no hint for the first cut.
  EXPECT_EQ(dough->getArrows().front()->runningActionCount(), 0u);

  // The first cut hides the piece and makes the dough itself opaque again, now with the second
  // piece's texture. The second cut finishes it, and each cut plays the sound once.
  dough->cut(0.55f);
  EXPECT_FALSE(dough->getPieces().at(0)->isVisible());
  EXPECT_EQ(dough->opacity(), 255);
  EXPECT_EQ(dough->texture(), dough->getPieces().at(1)->texture());
  EXPECT_EQ(cutEnds, 0);
  host->wait(0.2);
  dough->cut(0.55f);
  EXPECT_TRUE(dough->isFinished());
  EXPECT_EQ(cutEnds, 1);
  EXPECT_EQ(countSounds("Sounds/cut.mp3"), 2);
}

}  // namespace
