/*
 * Checks how Animate swaps a sprite's pictures over time. Pictures are told apart by width alone,
 * so a test reads the sprite's content size to learn which frame is showing. A tick is 1/60 s,
 * which makes a 0.1 s frame last six ticks.
 */
#include <cstdint>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "tests/actions/Stage.h"

namespace engine::testing {
namespace {

// Frames told apart by their size: frame k of `sizes` is a sizes[k] x sizes[k] picture.
class Animation : public StageTest {
 protected:
  static Texture* squareTexture(int side) {
    // Four bytes per pixel: a side of 3 needs 36 bytes.
    std::vector<uint8_t> pixels(static_cast<size_t>(side * side * 4), 255);
    Image* image = Image::create();
    image->setPixels(pixels.data(), pixels.size(), side, side);
    return Texture::create(image);
  }
  static SpriteFrame* frame(int side) {
    Texture* texture = squareTexture(side);
    return SpriteFrame::create(texture, Rect(0, 0, static_cast<float>(side), static_cast<float>(side)));
  }
  // A side of 0 stands for a missing picture and becomes a frame with a placeholder texture and an
  // empty rect.
  static FrameAnimation* animation(const std::vector<int>& sides, float delay, unsigned loops = 1) {
    RefVector<SpriteFrame> frames;
    for (int side : sides)
      frames.push_back(side ? frame(side) : SpriteFrame::create(Texture::createPlaceholder(), Rect()));
    FrameAnimation* result = FrameAnimation::create(frames, delay);
    result->setLoops(loops);
    return result;
  }
  Sprite* addSprite() {
    // Starts at size 9, which no animation here uses, so a return to the starting picture cannot
    // be mistaken for a frame.
    Sprite* sprite = Sprite::create(squareTexture(9));
    stage_->addChild(sprite);
    return sprite;
  }
  static int shown(const Sprite* sprite) { return static_cast<int>(sprite->contentSize().width); }
};

TEST_F(Animation, EachFrameShowsFromItsSlotAndLoops) {
  Sprite* sprite = addSprite();
  Action* animate = sprite->runAction(Animate::create(animation({1, 2, 3}, 0.1f, 2)));
  EXPECT_FLOAT_EQ(animate->duration(), 0.6f);
  struct Point {
    int frames;
    int side;
  };
  int done = 0;
  // Two loops of three frames: tick 5 is still in the first slot, tick 6 opens the second, tick 18
  // starts the second loop, and the end at tick 36 leaves the last frame showing.
  for (const Point& p : std::vector<Point>{{1, 1}, {5, 1}, {6, 2}, {12, 3}, {18, 1}, {35, 3}, {36, 3}}) {
    ticks(p.frames - done);
    done = p.frames;
    EXPECT_EQ(shown(sprite), p.side) << "after " << p.frames << " frames";
  }
  EXPECT_EQ(sprite->runningActionCount(), 0u);
}

TEST_F(Animation, TheStartFrameComesBackOnlyWhenAsked) {
  for (bool restore : {false, true}) {
    for (bool early : {false, true}) {
      Sprite* sprite = addSprite();
      FrameAnimation* frames = animation({1, 2}, 0.1f);
      frames->setRestoreOriginal(restore);
      sprite->runAction(Animate::create(frames));
      // Eight ticks stop it inside the second slot and twenty run past the 0.2 s end, so without
      // restoring both cases show 2.
      ticks(early ? 8 : 20);
      if (early) sprite->stopAllActions();
      EXPECT_EQ(shown(sprite), restore ? 9 : 2) << "restore " << restore << " early " << early;
    }
  }
}

TEST_F(Animation, AMissingPictureKeepsThePreviousFrame) {
  Sprite* sprite = addSprite();
  sprite->runAction(Animate::create(animation({1, 0, 3}, 0.1f)));
  // Tick 7 falls in the empty frame's slot, tick 13 in the third.
  ticks(7);
  EXPECT_EQ(shown(sprite), 1);
  ticks(6);
  EXPECT_EQ(shown(sprite), 3);
}

TEST_F(Animation, ANonSpriteTargetIsLeftAlone) {
  Node* node = addNode();
  node->setContentSize(Size(5, 5));
  node->runAction(Animate::create(animation({1, 2}, 0.1f)));
  // The action still runs out its 0.2 s and is removed, though it has no sprite to change.
  ticks(20);
  EXPECT_EQ(node->contentSize(), Size(5, 5));
  EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(Animation, ReverseShowsTheFramesBackwards) {
  Sprite* sprite = addSprite();
  sprite->runAction(Animate::create(animation({1, 2, 3}, 0.1f))->reverse());
  tick();
  EXPECT_EQ(shown(sprite), 3);
  // Thirteen ticks in all reach the third slot, which holds the original first frame.
  ticks(12);
  EXPECT_EQ(shown(sprite), 1);
}

TEST_F(Animation, ForeverLoopsTheFrames) {
  Sprite* sprite = addSprite();
  sprite->runAction(RepeatForever::create(Animate::create(animation({1, 2}, 0.1f))));
  // Tick 13 is just past the 0.2 s round, so the first frame is back; tick 19 is in the second
  // slot of round two.
  ticks(13);
  EXPECT_EQ(shown(sprite), 1);
  ticks(6);
  EXPECT_EQ(shown(sprite), 2);
  EXPECT_EQ(sprite->runningActionCount(), 1u);
}

}  // namespace
}  // namespace engine::testing
