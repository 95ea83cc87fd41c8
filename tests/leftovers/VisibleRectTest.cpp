/*
 * Checks how a 640 x 960 design is fitted to a taller phone frame: sizes and offset first, then
 * points, rectangles, retained margins and the paths along the edges. The fixture sets the frame
 * before calling setupVisibleRect, since the expected values follow from both. The width fits
 * exactly, so x offsets are 0 and the extra height alone moves things.
 */
#include "../shell/ShellFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "shell/ZellVisibleRect.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// A 1080 x 1920 phone: the design area is 640 wide and 1920 / 1.6875 high.
class VisibleRectTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    startWithFrame(1080, 1920);
    ZellVisibleRect::setupVisibleRect(640, 960);
  }
  // 1080 / 640 = 1.6875 pixels per design point, so the real height is about 1137.78 and half of
  // the surplus over 960 is about 88.89.
  static constexpr float kRealHeight = 1920 / 1.6875f;
  static constexpr float kOffsetY = (kRealHeight - 960) / 2;
};

TEST_F(VisibleRectTest, TheRealDesignSizeOffsetAndScaleFollowTheFrame) {
  EXPECT_EQ(ZellVisibleRect::getFrameSize(), Size(1080, 1920));
  EXPECT_NEAR(ZellVisibleRect::getRealDesignSize().width, 640, 1e-3);
  EXPECT_NEAR(ZellVisibleRect::getRealDesignSize().height, kRealHeight, 1e-3);
  EXPECT_NEAR(ZellVisibleRect::getDesignOffset().x, 0, 1e-3);
  EXPECT_NEAR(ZellVisibleRect::getDesignOffset().y, kOffsetY, 1e-3);
  EXPECT_NEAR(ZellVisibleRect::getRealDesignScale(), kRealHeight / 960, 1e-5);
  // The design centre is that of the plain 640 x 960 area, without the offset.
  EXPECT_EQ(ZellVisibleRect::getDesignCenter(), Vec2(320, 480));
  EXPECT_NEAR(ZellVisibleRect::getPointOfSceneRightUp().y, kRealHeight, 1e-2);
}

TEST_F(VisibleRectTest, EdgeFlagsKeepTheDistanceToThatEdge) {
  // With y = 900, the top flag adds the whole surplus (about 1077.78), the design flag half of it
  // (about 988.89) and the bottom flag nothing.
  struct Case {
    const char* name;
    BorderType x, y;
    Vec2 want;
  } cases[] = {
      {"left and top: 60 below the real top", kBorderLeft, kBorderTop, {100, 900 + 2 * kOffsetY}},
      {"design area", kBorderDesign, kBorderDesign, {100, 900 + kOffsetY}},
      {"right and bottom", kBorderRight, kBorderBottom, {100, 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(ZellVisibleRect::getPositionAdapted(Vec2(100, 900), c.x, c.y).nearlyEquals(c.want, 1e-3f));
  }
  EXPECT_NEAR(ZellVisibleRect::getRealDesignSize().height -
                  ZellVisibleRect::getPositionAdapted(Vec2(100, 900), kBorderLeft, kBorderTop).y,
              60, 1e-3);
  // The four-flag form: top wins over bottom, left over right.
  EXPECT_TRUE(ZellVisibleRect::getRealPositionForDesignPosition(Vec2(100, 900), true, true, true, true)
                  .nearlyEquals(Vec2(100, 900 + 2 * kOffsetY), 1e-3f));
  // With the first flag off and the second on, the point keeps its distance to the bottom, so it
  // does not move.
  EXPECT_TRUE(ZellVisibleRect::getRealPositionForDesignPosition(Vec2(100, 900), false, true)
                  .nearlyEquals(Vec2(100, 900), 1e-3f));
}

TEST_F(VisibleRectTest, RealRectsCopyWhileAdaptedRectsChangeTheirArgument) {
  std::vector<Rect> rects{Rect(10, 20, 30, 40)};
  const std::vector<Rect> real = ZellVisibleRect::getRealRects(rects, true, false, false, false);
  EXPECT_EQ(rects[0], Rect(10, 20, 30, 40));
  EXPECT_NEAR(real[0].origin.y, 20 + 2 * kOffsetY, 1e-3);
  EXPECT_EQ(real[0].size, Size(30, 40));
  // The same top shift as above, from 20 to about 197.78, but this call writes it into the vector
  // passed in and returns equal values.
  const std::vector<Rect> adapted = ZellVisibleRect::getRectAdapted(rects, kBorderNone, kBorderTop);
  EXPECT_NEAR(rects[0].origin.y, 20 + 2 * kOffsetY, 1e-3);
  EXPECT_EQ(adapted[0], rects[0]);
}

TEST_F(VisibleRectTest, RetainOffsetsAreConvertedToDesignPointsAndAnnounced) {
  int announced = 0;
  engine::Node* watcher = engine::Node::create();
  watcher->retain();
  // Registered before initRetainOffset, which posts the notification during the call.
  engine::NotificationCenter::getInstance()->addObserver(
      watcher, [&](engine::Object*) { ++announced; }, "NotifyRetainOffset");
  ZellVisibleRect::initRetainOffset(0, 90, 0, 0);
  // 90 frame pixels are 90 / 1.6875 = 53.33 design points, and the cast cuts that to 53.
  EXPECT_EQ(ZellVisibleRect::getRetainOffsetTop(), static_cast<int>(90 * kRealHeight / 1920));
  EXPECT_EQ(announced, 1);
  // Removed before the release, so the centre holds no observer for a node that may be gone.
  engine::NotificationCenter::getInstance()->removeAllObservers(watcher);
  watcher->release();
}

TEST_F(VisibleRectTest, MoveRectsRunAlongTheEdges) {
  engine::Node* node = engine::Node::create();
  node->setContentSize(Size(100, 50));
  node->setAnchor(Vec2(0.5f, 0.5f));
  // Half of the 100 x 50 node is 50 by 25. The bottom strip thus runs from x = -50 to 690, while
  // the top one covers 0 to 640 around y = vh; the right one starts at x = 590.
  const float vw = 640, vh = kRealHeight;
  struct Case {
    const char* name;
    Rect got, want;
  } cases[] = {
      {"bottom", ZellVisibleRect::getBottomMoveRect(node), Rect(-50, -25, vw + 100, 50)},
      {"top", ZellVisibleRect::getTopMoveRect(node), Rect(0, vh - 25, vw, 50)},
      {"left", ZellVisibleRect::getLeftMoveRect(node), Rect(-50, 0, 100, vh)},
      {"right", ZellVisibleRect::getRightMoveRect(node), Rect(vw - 50, -25, 100, vh)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.got.origin.x, c.want.origin.x, 1e-2);
    EXPECT_NEAR(c.got.origin.y, c.want.origin.y, 1e-2);
    EXPECT_NEAR(c.got.size.width, c.want.size.width, 1e-2);
    EXPECT_NEAR(c.got.size.height, c.want.size.height, 1e-2);
  }
}

}  // namespace
