/*
 * Checks how the screen adapter fits a 640 by 960 design into frames of other shapes and where it
 * then puts nodes. Tests start a director with startWithFrame and read results back from it, the
 * adapter or the placed node. Tests that loop over frames destroy the director at the end of a
 * pass, so the next frame starts from a new one. Expected values are worked out from the visible
 * rectangle and the design offset, so one row can serve several frames.
 */
#include "ShellFixture.h"
#include "engine/scene/Node.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

class AdapterScreenTest : public ShellFixture {};

// Sizes in frame are pixels; design and offset are in design units. The smaller of the two ratios
// sets the scale. For 1536x2048 the ratios are 2.4 and 2.133, so the width becomes 1536 / 2.133 =
// 720 and the spare 80 is split into an offset of 40 on the left.
struct FrameCase {
  Size frame;
  Size design;
  Vec2 offset;
};

TEST_F(AdapterScreenTest, DesignResolutionKeepsTheWholeAreaVisibleAndCentred) {
  const FrameCase cases[] = {
      {{640, 960}, {640, 960}, {0, 0}},
      {{1280, 1920}, {640, 960}, {0, 0}},
      {{1080, 1920}, {640, 1920 / 1.6875f}, {0, (1920 / 1.6875f - 960) / 2}},
      {{1536, 2048}, {720, 960}, {40, 0}},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
    startWithFrame(c.frame.width, c.frame.height);
    const Size window = engine::Director::getInstance()->getWindowSize();
    EXPECT_NEAR(window.width, c.design.width, 1e-3);
    EXPECT_NEAR(window.height, c.design.height, 1e-3);
    EXPECT_TRUE(AdapterScreen::getInstance()->designOffset().nearlyEquals(c.offset, 1e-3f));
    engine::Director::destroyInstance();
  }
}

// The borders are plain ints so that a row can join flags, as 1 | 4 does; toBorderType converts
// them at the call. As the rows use them, 1 is the design offset, 2 left, 4 right, 8 top and 16
// bottom.
struct PlaceCase {
  const char* name;
  Vec2 at;
  int borderX, borderY;
  // Expected position as a function of the visible rectangle (origin o, size s) and offset d.
  Vec2 (*expected)(Vec2 o, Size s, Vec2 d);
};

TEST_F(AdapterScreenTest, EdgeFlagsOnThreeFrameShapes) {
  // The lambdas capture nothing, which lets them convert to plain function pointers; whatever
  // depends on the frame comes in as an argument.
  const PlaceCase cases[] = {
      {"design centre", {320, 480}, 1, 1, [](Vec2, Size s, Vec2) { return Vec2(s.width / 2, s.height / 2); }},
      {"left bottom", {0, 0}, 2, 16, [](Vec2 o, Size, Vec2) { return o; }},
      {"right top",
       {50, 60},
       4,
       8,
       [](Vec2 o, Size s, Vec2) { return Vec2(o.x + s.width - 50, o.y + s.height - 60); }},
      {"wrong axis flags leave the value", {100, 70}, 16, 2, [](Vec2, Size, Vec2) { return Vec2(100, 70); }},
      {"design wins over an edge",
       {10, 20},
       1 | 4,
       1 | 8,
       [](Vec2, Size, Vec2 d) { return Vec2(10 + d.x, 20 + d.y); }},
  };
  // One frame has the design's own shape, one is taller and one is wider, so the offset is zero,
  // vertical and horizontal in turn.
  const Size frames[] = {{640, 960}, {1080, 1920}, {768, 1024}};
  for (const Size& frame : frames) {
    startWithFrame(frame.width, frame.height);
    engine::Director* director = engine::Director::getInstance();
    for (const PlaceCase& c : cases) {
      SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height << " " << c.name);
      Node* node = Node::create();
      AdapterScreen::getInstance()->setExactPosition(node, c.at.x, c.at.y, Vec2(0.5f, 0.5f),
                                                     toBorderType(c.borderX), toBorderType(c.borderY));
      const Vec2 want = c.expected(director->getVisibleOrigin(), director->getVisibleSize(),
                                   AdapterScreen::getInstance()->designOffset());
      EXPECT_TRUE(node->position().nearlyEquals(want, 1e-3f))
          << node->position().x << "," << node->position().y;
      EXPECT_EQ(node->anchor(), Vec2(0.5f, 0.5f));
    }
    engine::Director::destroyInstance();
  }
}

TEST_F(AdapterScreenTest, PlacesBesideAReferenceWhateverTheAnchors) {
  startWithFrame(640, 960);
  Node* reference = Node::create();
  reference->setContentSize(Size(100, 50));
  reference->setAnchor(Vec2(0.5f, 0.5f));
  reference->setPosition(300, 300);
  Node* node = Node::create();
  node->setContentSize(Size(20, 10));
  node->setAnchor(Vec2(0, 0));
  AdapterScreen* adapter = AdapterScreen::getInstance();
  // The reference covers x 250 to 350 and y 275 to 325. The node's left edge goes to 225, so its
  // right edge at 245 leaves the gap of 5. The other axis takes the reference's position, 300,
  // unchanged.
  EXPECT_EQ(adapter->setPositionByNode(node, reference, 5, kRelativeLeft), Vec2(300 - 50 - 20 - 5, 300));
  EXPECT_EQ(adapter->setPositionByNode(node, reference, 5, kRelativeAbove), Vec2(300, 325 + 5));
  EXPECT_EQ(adapter->setPositionByNode(node, reference, 5, kRelativeRight), Vec2(350 + 5, 300));
  EXPECT_EQ(adapter->setPositionByNode(node, reference, 5, kRelativeBelow), Vec2(300, 275 - 10 - 5));
  // This is the middle of the reference's own box plus the given shift: 50 + 3 and 25 - 4. Its
  // position of 300, 300 plays no part.
  EXPECT_EQ(adapter->getCenterFromNode(reference, 3, -4), Vec2(53, 21));
}

}  // namespace
