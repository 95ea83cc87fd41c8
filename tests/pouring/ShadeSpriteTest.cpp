/*
 * Checks a sprite that slides its source picture by its own height, down or up, and reports the
 * end through a callback. The slide tests build the sprite in the running scene, set a speed,
 * start it and advance the host's clock around the expected end, which is height divided by speed.
 * The last test needs no booted game: it pins the point counts, borders and slit points of the
 * machine outlines.
 */
#include "PouringFixture.h"
#include "widgets/ShadeSprite.h"

using engine::Vec2;

namespace {

const char* const kCoin = "tovi_studio/studio_ui/choose_flavor/coin.png";

class ShadeSpriteTest : public PouringFixture {
 protected:
  // Passes on the null that create returns for a missing picture, so callers assert on the result
  // before using it.
  ShadeSprite* make(int type) {
    ShadeSprite* shade = ShadeSprite::create(kCoin, kCoin, Vec2(0, 0), Vec2(0, 0), type);
    if (shade) runningScene()->addChild(shade);
    return shade;
  }
};

TEST_F(ShadeSpriteTest, EachTypeSlidesByItsHeightAndCallsBackOnce) {
  struct Case {
    int type;
    Vec2 anchor;
    float direction;
  };
  for (const Case& c :
       {Case{ShadeSprite::kSlideDown, Vec2(0, 1), -1}, Case{ShadeSprite::kSlideUp, Vec2(0, 0), 1}}) {
    ShadeSprite* shade = make(c.type);
    ASSERT_NE(shade, nullptr);
    engine::Sprite* source = shade->getSrcSprite();
    EXPECT_EQ(source->anchor(), c.anchor);
    EXPECT_EQ(shade->contentSize(), shade->getMaskSprite()->contentSize());
    const float height = source->contentSize().height;
    int calls = 0;
    shade->shadeEndCallback = [&calls](ShadeSprite*) { ++calls; };
    shade->setSpeed(50);
    shade->resumAction();
    shade->resumAction();  // a second start while sliding changes nothing
    // At speed 50 the slide lasts height / 50 s: this stops 0.05 s short of the end, and the next
    // wait passes it by 0.05 s.
    host->wait(height / 50 - 0.05);
    EXPECT_EQ(calls, 0);
    host->wait(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(shade->isEnded());
    EXPECT_NEAR(source->positionY(), c.direction * height, 0.01);
    EXPECT_EQ(source->positionX(), 0);
    shade->resumAction();  // nor after the end
    host->wait(0.5);
    EXPECT_EQ(calls, 1);
    shade->resetScrSprite();
    EXPECT_EQ(source->positionY(), 0);
    EXPECT_FALSE(shade->isEnded());
  }
}

TEST_F(ShadeSpriteTest, APausedSlideGoesOnToTheSameEnd) {
  ShadeSprite* shade = make(ShadeSprite::kSlideUp);
  ASSERT_NE(shade, nullptr);
  const float height = shade->getSrcSprite()->contentSize().height;
  shade->setSpeed(50);
  shade->resumAction();
  // A third of the full height / 50 s; the two thirds left are waited out after the pause, with
  // 0.05 s to spare.
  host->wait(height / 150);
  shade->pasuAction();
  const float stopped = shade->getSrcSprite()->positionY();
  host->wait(0.5);
  EXPECT_EQ(shade->getSrcSprite()->positionY(), stopped);
  shade->resumAction();
  host->wait(2 * height / 150 + 0.05);
  EXPECT_TRUE(shade->isEnded());
  EXPECT_NEAR(shade->getSrcSprite()->positionY(), height, 0.01);
}

TEST_F(ShadeSpriteTest, AMissingPictureMakesNoSprite) {
  EXPECT_EQ(ShadeSprite::create("images/none.png", kCoin, Vec2(0, 0), Vec2(0, 0), 0), nullptr);
  EXPECT_EQ(ShadeSprite::create(kCoin, "images/none.png", Vec2(0, 0), Vec2(0, 0), 0), nullptr);
}

TEST(PushBallOutlines, MachineChainsStayOpenWithTheirBorders) {
  const size_t counts[kMachineCount] = {27, 18, 16, 18, 12, 9, 8, 8, 9, 15};
  for (int i = 0; i < kMachineCount; ++i) {
    EXPECT_EQ(macOutlines[i].points.size(), counts[i]) << "machine " << i;
    EXPECT_EQ(macOutlines[i].border, i == 0 ? 3.f : 10.f);
    EXPECT_EQ(slitPushPos[i], slitPos[i]);
  }
  EXPECT_EQ(macOutlines[5].points.back(), Vec2(85.7f, 79.1f));
  EXPECT_EQ(glass.points.size(), 29u);
  // Valid machines are 0 to 9; the index just outside either end gives null.
  EXPECT_EQ(machineOutline(10), nullptr);
  EXPECT_EQ(machineOutline(-1), nullptr);
}

}  // namespace
