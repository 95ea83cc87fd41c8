#include "DecorationFixture.h"
#include "shell/AudioHelp.h"

using engine::Vec2;

namespace {

// One sticker at (320, 600) on the decoration screen's layer, scale 1, rotation 0, frame shown.
class StickerTest : public DecorationFixture {
 protected:
  void SetUp() override {
    DecorationFixture::SetUp();
    enter();
    sticker = FillMaterialModel::create("images/dec/sticker/sticker3.png");
    ASSERT_NE(sticker, nullptr);
    sticker->setPosition(kCentre);
    sticker->setMoveRect(engine::Rect(0, 100, 640, 960));
    layer->getDecorations()->addChild(sticker, 10);
    host->frames(1);
  }
  int deleteSounds() const { return countSounds("Sounds/delete.mp3"); }

  static constexpr float kX = 320, kY = 600;
  const Vec2 kCentre{kX, kY};
  FillMaterialModel* sticker = nullptr;
};

TEST_F(StickerTest, BuildsItsFrameWithCloseButtonHandleAndMaterial) {
  EXPECT_EQ(sticker->contentSize(), engine::Size(200, 200));
  EXPECT_EQ(sticker->getCloseButton()->position(), Vec2(0, 200));
  EXPECT_EQ(sticker->getScaleHandle()->position(), Vec2(200, 0));
  EXPECT_EQ(sticker->getMaterialSprite()->position(), Vec2(100, 100));
  EXPECT_EQ(sticker->getMaterialSprite()->localZ(), -1);
  // Only the frame is required: a missing material picture still makes a sticker.
  EXPECT_NE(FillMaterialModel::create("images/dec/sticker/none.png"), nullptr);
}

// The hit area is the frame grown by 27 points; a claimed touch raises the sticker by 50.
TEST_F(StickerTest, ClaimsTouchesUpTo27PointsOutsideItsFrame) {
  struct Case {
    float x, y;
    bool claimed;
  };
  for (const Case& c : {Case{kX - 127, kY, true}, Case{kX - 128, kY, false}, Case{kX, kY + 127, true},
                        Case{kX, kY + 128.5f, false}, Case{kX + 126, kY - 126, true}}) {
    host->down(c.x, c.y);
    EXPECT_EQ(sticker->localZ(), c.claimed ? 60 : 10) << c.x << "," << c.y;
    host->up(c.x, c.y);
    EXPECT_EQ(sticker->localZ(), 10);
  }
}

TEST_F(StickerTest, TheHandleScalesWithinItsLimitsAndTurnsWithTheFinger) {
  const Vec2 handle(kX + 100, kY - 100);  // 141.42 from the centre: scale 1
  struct Case {
    Vec2 to;
    float scale;
    float rotation;
  };
  // From the corner at -45 degrees: straight right is a 45 degree counter-clockwise turn.
  for (const Case& c : {Case{{kX + 300, kY}, 1.5f, -45}, Case{{kX + 10, kY}, 0.5f, -45},
                        Case{{kX + 100, kY + 100}, 1.0f, -90}, Case{{kX + 100, kY - 100}, 1.0f, 0}}) {
    sticker->setScale(1);
    sticker->setRotation(0);
    host->down(handle.x, handle.y);
    host->move(c.to.x, c.to.y);
    EXPECT_NEAR(sticker->scale(), c.scale, 1e-3) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(sticker->rotation(), c.rotation, 1e-3) << c.to.x << "," << c.to.y;
    EXPECT_EQ(sticker->position(), kCentre);
    EXPECT_EQ(sticker->getTouchMode(), FillMaterialModel::kScaleRotate);
    host->up(c.to.x, c.to.y);
  }
}

TEST_F(StickerTest, ADragMovesItAndHoldsItsCentreInsideTheMoveRect) {
  host->drag(kX, kY, kX - 50, kY + 30, 0.2);
  EXPECT_TRUE(sticker->position().nearlyEquals(Vec2(kX - 50, kY + 30), 0.01f));
  EXPECT_FLOAT_EQ(sticker->scale(), 1);
  EXPECT_FLOAT_EQ(sticker->rotation(), 0);
  // Past the bottom edge of the rect: the centre stays on it while x still follows.
  host->drag(kX - 50, kY + 30, kX + 40, 20, 0.3);
  EXPECT_TRUE(sticker->position().nearlyEquals(Vec2(kX + 40, 100), 0.01f))
      << sticker->positionX() << "," << sticker->positionY();
}

TEST_F(StickerTest, TheFrameHidesASecondAfterTheLastTouchAndAHiddenCloseButtonDoesNotDelete) {
  host->wait(1.05);
  EXPECT_FALSE(sticker->isFrameShown());
  EXPECT_FALSE(sticker->getCloseButton()->isVisible());
  const Vec2 close = sticker->parent()->toWorld(sticker->position()) + Vec2(-100, 100);
  host->tap(close.x, close.y);
  EXPECT_TRUE(sticker->isFrameShown());
  EXPECT_EQ(sticker->parent(), layer->getDecorations());
  // A touch within the second after lifting keeps it shown; the hide counts from the last lift.
  host->wait(0.6);
  host->tap(kX, kY);
  host->wait(0.6);
  EXPECT_TRUE(sticker->isFrameShown());
  host->tap(close.x, close.y);
  host->frames(1);
  EXPECT_TRUE(stickers().empty());
  EXPECT_EQ(deleteSounds(), 1);
}

// The delete sound goes through the game's sound service, so switching effects off silences it.
TEST_F(StickerTest, DeleteRespectsTheEffectsSwitch) {
  AudioHelp* audio = AudioHelp::getInstance();
  if (audio->isEffectOn()) audio->switchEffect();
  const Vec2 close(kX - 100, kY + 100);
  host->tap(close.x, close.y);
  host->frames(1);
  EXPECT_TRUE(stickers().empty());
  EXPECT_EQ(deleteSounds(), 0);
  audio->switchEffect();
}

TEST_F(StickerTest, SwitchedOffItIgnoresTouchesButAShownCloseButtonStillWorks) {
  sticker->setEnable(false);
  host->down(kX, kY);
  EXPECT_EQ(sticker->localZ(), 10);
  host->up(kX, kY);
  host->tap(kX - 100, kY + 100);
  host->frames(1);
  EXPECT_TRUE(stickers().empty());
}

TEST_F(StickerTest, ACancelledTouchOnTheCloseButtonDeletesNothing) {
  host->down(kX - 100, kY + 100);
  host->cancel();
  host->frames(1);
  EXPECT_EQ(stickers().size(), 1u);
  EXPECT_EQ(sticker->getCloseButton()->color(), engine::Rgb8::White);
}

}  // namespace
