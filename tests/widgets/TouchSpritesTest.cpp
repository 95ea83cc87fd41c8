/*
 * Drives EventSprite and MoveSprite with synthetic touches and checks who gets each touch and
 * where the sprite ends up. The tests put sprites into the fixture's running scene, step a frame,
 * then press, move and release through the fixture's helpers. Results are read from the sprites'
 * callbacks, position and local z, and from belowBegins, which counts the touches that got past
 * the sprite to the listener underneath.
 */
#include "WidgetFixture.h"
#include "engine/actions/Action.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "widgets/EventSprite.h"

using engine::Vec2;

namespace {

class TouchSpritesTest : public WidgetFixture {
 protected:
  // The sprite swallows its touches, so a touch it claims never reaches the fixture's listener and
  // belowBegins stays as it was.
  EventSprite* addEventSprite(engine::Node* parent, Vec2 at) {
    EventSprite* sprite = EventSprite::createWithTex(square(100));
    sprite->setPosition(at);
    sprite->setSwallowTouches(true);
    parent->addChild(sprite);
    return sprite;
  }
  // The position is saved after it is set, because a refused drop is expected to bring the sprite
  // back to this point. The z order of 3 is likewise the value the fly-home test expects to find
  // restored.
  MoveSprite* addMoveSprite(Vec2 at) {
    MoveSprite* sprite = engine::createObjectWith<MoveSprite>(kInitFromTexture, square(100));
    sprite->setPosition(at);
    sprite->savePosition();
    sprite->setSwallowTouches(true);
    scene->addChild(sprite, 3);
    return sprite;
  }
};

struct ClaimCase {
  const char* name;
  Vec2 touch;
  bool spriteVisible, parentVisible, filterAccepts, claimed;
};

TEST_F(TouchSpritesTest, FactoriesRefuseWhatTheyCannotShow) {
  engine::Texture* placeholder = engine::Director::getInstance()->getTextureCache()->placeholder();
  EXPECT_EQ(EventSprite::create("images/none/such.png"), nullptr);
  EXPECT_EQ(MoveSprite::create("images/none/such.png"), nullptr);
  EXPECT_EQ(EventSprite::createWithTex(nullptr), nullptr);
  EXPECT_EQ(EventSprite::createWithTex(placeholder), nullptr);
  EXPECT_EQ(EventSprite::createWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(EventSprite::createWithSpriteFrame(engine::SpriteFrame::create()), nullptr);
  // A real texture is not enough: a frame whose rectangle has no area is refused as well.
  EXPECT_EQ(EventSprite::createWithSpriteFrame(engine::SpriteFrame::create(square(8), engine::Rect::Zero)),
            nullptr);
  EXPECT_EQ(EventSprite::createWithNoCache("images/none/such.png"), nullptr);

  EventSprite* fromTexture = EventSprite::createWithTex(square(8));
  ASSERT_NE(fromTexture, nullptr);
  EXPECT_EQ(fromTexture->contentSize(), engine::Size(8, 8));
  // The sprite takes the size of the frame's rectangle, 4 x 2, and not that of the 8 x 8 texture
  // behind it.
  EventSprite* fromFrame =
      EventSprite::createWithSpriteFrame(engine::SpriteFrame::create(square(8), engine::Rect(0, 0, 4, 2)));
  ASSERT_NE(fromFrame, nullptr);
  EXPECT_EQ(fromFrame->contentSize(), engine::Size(4, 2));
}

TEST_F(TouchSpritesTest, ClaimRules) {
  // The 100-point sprite at (300, 300) covers 250 to 350 on both axes. The edge counts as inside,
  // so 350 is claimed and 351 is not.
  const ClaimCase cases[] = {
      {"inside", {300, 300}, true, true, true, true},
      {"on the border", {350, 350}, true, true, true, true},
      {"outside", {351, 300}, true, true, true, false},
      {"hidden sprite", {300, 300}, false, true, true, false},
      {"hidden parent", {300, 300}, true, false, true, false},
      {"filter refuses", {300, 300}, true, true, false, false},
  };
  for (const ClaimCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    EventSprite* sprite = addEventSprite(parent, Vec2(300, 300));
    frames(1);
    sprite->setVisible(c.spriteVisible);
    parent->setVisible(c.parentVisible);
    int inside = 0;
    sprite->touchBeganFilter = [&](EventSprite*, int, engine::Touch*) { return c.filterAccepts; };
    sprite->touchEndedInsideCallback = [&](EventSprite*, int, engine::Touch*) { ++inside; };
    // The fixture's counter runs on across rows, so it starts from zero for each tap.
    belowBegins = 0;
    tap(c.touch.x, c.touch.y);
    EXPECT_EQ(inside, c.claimed ? 1 : 0);
    EXPECT_EQ(belowBegins, c.claimed ? 0 : 1);  // a refused touch reaches the nodes below
    // The callbacks hold references to this row's locals, and the next row taps the same place, so
    // the sprite has to leave the scene before the next row begins.
    parent->removeFromParent();
    frames(1);
  }
}

TEST_F(TouchSpritesTest, OneListenerHoweverOftenTheSceneIsReentered) {
  EventSprite* sprite = addEventSprite(scene, Vec2(300, 300));
  int ends = 0;
  sprite->touchEndedInsideCallback = [&](EventSprite*, int, engine::Touch*) { ++ends; };
  engine::Director* director = engine::Director::getInstance();
  for (int i = 0; i < 3; ++i) {
    director->pushScene(engine::Scene::create());
    frames(1);
    director->popScene();
    frames(1);
  }
  // With swallowing on, the first listener would hide a second one. With it off, each extra
  // listener would add to the count: one more per return to the scene would give 4 ends instead of
  // 1.
  sprite->setSwallowTouches(false);
  tap(300, 300);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(sprite->isEnable());
}

TEST_F(TouchSpritesTest, DragSnapsTheAnchorUnderTheFingerAndRaisesTheSprite) {
  MoveSprite* sprite = addMoveSprite(Vec2(300, 300));
  frames(1);
  // The press lands 40 points off the centre on both axes. It raises the sprite to z 500, and the
  // first move then closes that gap at once.
  down(340, 340);  // near the corner
  EXPECT_EQ(sprite->localZ(), 500);
  move(345, 340);
  EXPECT_EQ(sprite->position(), Vec2(345, 340));  // first move: anchor under the finger
  move(355, 350);
  EXPECT_EQ(sprite->position(), Vec2(355, 350));
  up(355, 350);
  EXPECT_EQ(sprite->position(), Vec2(355, 350));  // a valid drop stays, still raised
  EXPECT_EQ(sprite->localZ(), 500);
}

TEST_F(TouchSpritesTest, InvalidDropFliesHomeAndRefusesTouchesMeanwhile) {
  MoveSprite* sprite = addMoveSprite(Vec2(300, 300));
  sprite->setMoveType(kMoveEndInRect);
  // The rectangle runs from 200 to 400 on both axes, so the release at (500, 500) is an invalid
  // drop and ends as an outside touch.
  sprite->setRect(engine::Rect(200, 200, 200, 200));
  int inside = 0, outside = 0;
  sprite->touchEndedInsideCallback = [&](EventSprite*, int, engine::Touch*) { ++inside; };
  sprite->touchEndedOutsideCallback = [&](EventSprite*, int, engine::Touch*) { ++outside; };
  frames(1);
  down(300, 300);
  move(500, 500);
  up(500, 500);
  EXPECT_EQ(inside, 0);
  EXPECT_EQ(outside, 1);
  ASSERT_NE(sprite->actionByTag(moveBackActionTag), nullptr);
  EXPECT_FALSE(sprite->isTouchable());
  belowBegins = 0;
  // Pressing at the sprite's own current position means that only its refusal can let the touch
  // through to the listener below.
  down(sprite->positionX(), sprite->positionY());  // during the fly-home: refused
  up(sprite->positionX(), sprite->positionY());
  EXPECT_EQ(belowBegins, 1);
  // Once the flight is over, the position, the touchable state and the z order are all back to
  // their values from before the drag.
  frames(12);
  EXPECT_EQ(sprite->position(), Vec2(300, 300));
  EXPECT_TRUE(sprite->isTouchable());
  EXPECT_EQ(sprite->localZ(), 3);
}

TEST_F(TouchSpritesTest, StayInRectStopsAtTheLastInsidePoint) {
  MoveSprite* sprite = addMoveSprite(Vec2(300, 300));
  sprite->setMoveType(kMoveStayInRect);
  sprite->setRect(engine::Rect(250, 250, 100, 100));
  int moves = 0;
  sprite->touchMovedCallback = [&](EventSprite*, int, engine::Touch*) { ++moves; };
  frames(1);
  down(300, 300);
  move(320, 320);
  // The rectangle ends at 350. The sprite is not clamped to that edge but stays at (320, 320), and
  // the refused move does not run the callback either.
  move(400, 400);  // target point would leave the rectangle
  EXPECT_EQ(sprite->position(), Vec2(320, 320));
  EXPECT_EQ(moves, 1);
  up(400, 400);
}

TEST_F(TouchSpritesTest, LockMoveFreezesTheDragUntilTheTouchEnds) {
  MoveSprite* sprite = addMoveSprite(Vec2(300, 300));
  int moves = 0;
  sprite->touchMovedCallback = [&](EventSprite*, int, engine::Touch*) { ++moves; };
  frames(1);
  down(300, 300);
  // The lock is set in the middle of a touch, so the press is already claimed when the move is
  // ignored. The release lifts the lock without a call to setLockMove(false).
  sprite->setLockMove(true);
  move(310, 310);
  EXPECT_EQ(sprite->position(), Vec2(300, 300));
  EXPECT_EQ(moves, 0);
  up(310, 310);
  EXPECT_TRUE(sprite->isRequsetMove());
}

}  // namespace
