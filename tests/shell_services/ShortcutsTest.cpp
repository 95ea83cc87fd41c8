/*
 * Checks the small action, layer, string and image helpers against times and numbers worked out by
 * hand. The fixture starts a 640 by 960 frame, runs a scene and puts a bare node in it, and action
 * tests advance that node frame by frame to look at it just before and just after the expected
 * end. The string and colour tests need no running scene and use plain TEST cases.
 */
#include <cmath>

#include "../shell/ShellFixture.h"
#include "Depends/utils/ActionUtils.h"
#include "Depends/utils/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/core/String.h"
#include "engine/scene/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "widgets/AreaLayer.h"
#include "widgets/CircleBy.h"
#include "widgets/GxaImageColorSpace.h"
#include "widgets/ParabolaTo.h"

using namespace engine;

namespace {

class ShortcutsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    startWithFrame(640, 960);
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    frames(1);
    node = Node::create();
    scene->addChild(node);
  }
  // Runs until `seconds` of game time have passed since now.
  void runFor(float seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
  Scene* scene = nullptr;
  Node* node = nullptr;
};

TEST_F(ShortcutsTest, ShakeNodeLastsItsTimeAndReturnsHome) {
  node->setPosition(100, 100);
  int called = 0;
  ActionUtils::shakeNode(node, 1, 3, Call::create([&] { ++called; }));
  // Frame 21 (0.35 s) is still too early and frame 22 must make the call, so the shake's length is
  // pinned to one frame.
  runFor(0.35f);
  EXPECT_EQ(called, 0);
  runFor(0.02f);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(node->position().nearlyEquals(Vec2(100, 100), 1e-3f));
}

TEST_F(ShortcutsTest, ShakeCupEndsUpright) {
  int called = 0;
  ActionUtils::shakeCup(node, 0, 2, Call::create([&] { ++called; }));
  // 0.48 s rounds to 29 frames and 0.04 s to 2, so the callback has to come on frame 30 or 31.
  runFor(0.48f);
  EXPECT_EQ(called, 0);
  runFor(0.04f);
  EXPECT_EQ(called, 1);
  EXPECT_NEAR(node->rotation(), 0.f, 1e-4);
}

TEST_F(ShortcutsTest, FlashTwiceEndsHiddenThenCalls) {
  int called = 0;
  ActionUtils::flashAction(node, 2, Call::create([&] { ++called; }));
  // 114 frames pass without the call and 7 more bring it, so two flashes take about two seconds.
  runFor(1.9f);
  EXPECT_EQ(called, 0);
  runFor(0.12f);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(node->isVisible());
}

TEST_F(ShortcutsTest, JumpActionRunsForItsWholeLength) {
  ActionUtils::jumpAction(node, 2, nullptr, 1.5f);
  // The action must end between 201.4 s and 201.6 s of game time, which means stepping over 12,000
  // frames.
  runFor(201.4f);
  EXPECT_EQ(node->runningActionCount(), 1u);
  runFor(0.2f);
  EXPECT_EQ(node->runningActionCount(), 0u);
  EXPECT_TRUE(node->position().nearlyEquals(Vec2::Zero, 1e-3f));
}

TEST_F(ShortcutsTest, ParabolaControlPointsAndEndPoint) {
  struct Case {
    Vec2 start, end, first, second;
  } cases[] = {
      {{0, 0}, {400, 0}, {100, 50}, {200, 100}},
      {{100, 0}, {500, 0}, {200, 100}, {300, 150}},
  };
  for (const Case& c : cases) {
    Vec2 first, second;
    // The control points lie a quarter and half of the way along x. Their heights are half their
    // own x, not half the distance from the start: x 200 gives 100 in both rows, though the second
    // row starts at 100.
    ParabolaTo::controlPoints(c.start, c.end, 0, 60, &first, &second);
    EXPECT_TRUE(first.nearlyEquals(c.first, 1e-3f));
    EXPECT_TRUE(second.nearlyEquals(c.second, 1e-3f));
  }
  // From wherever the node stands, the throw lands exactly on its end.
  node->setPosition(30, 40);
  node->runAction(ParabolaTo::create(1.0f, Vec2(0, 0), Vec2(400, 0), 0, 60));
  runFor(0.5f);
  EXPECT_GT(node->positionY(), 40.f);  // it arcs upwards
  runFor(0.55f);
  EXPECT_TRUE(node->position().nearlyEquals(Vec2(400, 0), 1e-3f));
}

TEST_F(ShortcutsTest, CircleByStepsTheSweepPerFrameFromTheStartAngle) {
  // theta(n) = step * n + |start|, step = frame interval * sweep / duration, negated for a
  // negative start; measured from +y towards +x around the centre (node + offset).
  struct Case {
    const char* name;
    float duration, startDegrees, sweepDegrees;
    double stepRadians, startRadians;
  } cases[] = {
      {"a quarter turn in one second", 1.0f, 0, 90, (M_PI / 2) / 60, 0},
      {"half a turn in two seconds from 45 degrees", 2.0f, 45, 180, M_PI / 120, M_PI / 4},
      {"a negative start turns backwards from its size", 1.0f, -30, 90, -(M_PI / 2) / 60, M_PI / 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three frames do not finish the previous case's action, so it is stopped. The position is
    // reset too, because the centre is taken from it.
    node->stopAllActions();
    node->setPosition(50, 50);
    node->runAction(CircleBy::create(c.duration, Vec2(0, 100), c.startDegrees, c.sweepDegrees));
    for (int n = 1; n <= 3; ++n) {
      frames(1);  // the first step comes in the action phase of the frame it starts in
      const double theta = c.stepRadians * n + c.startRadians;
      // The centre is (50, 150) and the radius 100. In the first case frame 1 has theta 1.5
      // degrees, so the node jumps from (50, 50) to about (52.62, 249.97).
      EXPECT_NEAR(node->positionX(), 50 + 100 * std::sin(theta), 1e-3) << "frame " << n;
      EXPECT_NEAR(node->positionY(), 150 + 100 * std::cos(theta), 1e-3) << "frame " << n;
    }
  }
}

TEST_F(ShortcutsTest, AreaLayerDimsTheStoredRectangle) {
  AreaLayer* area = AreaLayer::create();
  area->setRect(Rect(10, 20, 100, 50));
  area->AddRectLayerToParent(scene, 3);
  EXPECT_EQ(area->parent(), scene);
  EXPECT_EQ(area->localZ(), 3);
  EXPECT_EQ(area->boundingBox(), Rect(10, 20, 100, 50));
  ASSERT_EQ(area->childCount(), 1u);
  EXPECT_EQ(area->children()[0]->contentSize(), Size(100, 50));
  AreaLayer* withoutNode = AreaLayer::create();
  withoutNode->AddNodeLayerToParent(scene, 1);  // no node set: nothing is added
  EXPECT_EQ(withoutNode->parent(), nullptr);
}

// Searching on from behind the inserted text is what lets X become XX without looping forever. An
// empty search text changes nothing, and the result is both returned and left in the argument.
TEST(UtilsTest, ReplaceStrResumesAfterEachReplacement) {
  struct Case {
    const char *text, *from, *to, *want;
  } cases[] = {
      {"aXbX", "X", "YY", "aYYbYY"},
      {"aXbX", "X", "XX", "aXXbXX"},
      {"abc", "", "Z", "abc"},
      {"", "X", "Y", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(Utils::replaceStr(text, c.from, c.to), c.want);
    EXPECT_EQ(text, c.want);
  }
}

struct PixelCase {
  const char* name;
  uint8_t in[4];
  int hue, saturation, brightness;
  uint8_t want[4];
};

TEST(ColorSpaceTest, ShiftsPixelsAsComputedByHand) {
  // The colour {200, 100, 50} has hue 60 * (100 - 50) / 150 = 20, so +340 lands on 360 and -60 on
  // -40, which becomes 320. Its lightness is (200 + 50) / 2 = 125. Saturation -50 moves each
  // channel half its distance towards that, with the change truncated: 200 - 37 = 163, 100 + 12 =
  // 112, 50 + 37 = 87. Brightness +50 takes 100 half way to 255, about 177, and alpha 128 of 255
  // scales that to 88.
  const PixelCase cases[] = {
      {"hue +120 turns orange green", {200, 100, 50, 255}, 120, 0, 0, {50, 200, 100, 255}},
      {"a hue of exactly 360 wraps to 0", {200, 100, 50, 255}, 340, 0, 0, {200, 50, 50, 255}},
      // Each wrap of the hue lands in a sextant whose channel order differs without it.
      {"a hue past 360 loses 360", {100, 200, 50, 255}, 350, 0, 0, {125, 200, 50, 255}},
      {"a hue below 0 gains 360", {200, 100, 50, 255}, -60, 0, 0, {200, 50, 151, 255}},
      {"more saturation on a colour, limited by its own", {200, 100, 50, 255}, 0, 50, 0, {250, 84, 0, 255}},
      {"a little more saturation on a colour", {200, 100, 50, 255}, 0, 20, 0, {218, 94, 32, 255}},
      {"less saturation pulls a colour towards grey", {200, 100, 50, 255}, 0, -50, 0, {163, 112, 87, 255}},
      {"black stays black", {0, 0, 0, 255}, 120, 50, 50, {0, 0, 0, 255}},
      {"grey ignores hue and saturation", {100, 100, 100, 255}, 90, 40, 0, {100, 100, 100, 255}},
      {"brightness scales by alpha", {100, 100, 100, 128}, 0, 0, 50, {88, 88, 88, 128}},
      {"negative brightness darkens", {200, 100, 50, 255}, 0, 0, -50, {101, 51, 26, 255}},
  };
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Image* image = Image::create();
    ASSERT_TRUE(image->setPixels(c.in, 4, 1, 1));
    Image* out = GxaImageColorSpace::imageWithHSB(image, c.hue, c.saturation, c.brightness);
    ASSERT_NE(out, nullptr);
    // A real shift gives a new image and does not hand back the source.
    EXPECT_NE(out, image);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out->data()[i], c.want[i]) << "channel " << i;
  }
  AutoreleasePool::instance().drain();
}

TEST(ColorSpaceTest, NoShiftGivesTheSameImageAndAnEmptyImageGivesNull) {
  Image* image = Image::create();
  const uint8_t px[4] = {1, 2, 3, 4};
  ASSERT_TRUE(image->setPixels(px, 4, 1, 1));
  // With all three shifts at 0 the very same pointer comes back, so a caller must not take the
  // result for a private copy.
  EXPECT_EQ(GxaImageColorSpace::imageWithHSB(image, 0, 0, 0), image);
  EXPECT_EQ(GxaImageColorSpace::imageWithHSB(Image::create(), 10, 0, 0), nullptr);
  EXPECT_EQ(ActionUtils::getShapeScribbleTexture(String::create("missing/picture.png"), 10, 0, 0), nullptr);
  AutoreleasePool::instance().drain();
}

}  // namespace
