/*
 * Drives a writing canvas by touches and direct calls and reads its layers back. A stroke needs
 * the drawing switch on and a pen type chosen; it builds up in the stroke layers while the finger
 * is down and moves to the base layer when it lifts. The eraser differs in that it works on the
 * base layer itself. The tests therefore check before and after the lift which layer holds ink.
 */
#include "tests/paint/PaintFixture.h"
#include "widgets/WriteNode.h"

using engine::Vec2;

namespace {

class WriteNodeTest : public PaintTest {
 protected:
  WriteTouchNode* canvas() {
    WriteTouchNode* node = WriteTouchNode::create(engine::Size(200, 200));
    scene->addChild(node);  // at (0, 0): canvas points are world points
    return node;
  }
};

TEST_F(WriteNodeTest, WithTheSwitchOffTouchesLeaveEveryLayerEmpty) {
  WriteTouchNode* node = canvas();
  // A pen is chosen, so only the switch can be what keeps the layers empty.
  node->setPenType(2);
  EXPECT_FALSE(node->getDrawing());
  stroke(Vec2(50, 50), Vec2(150, 120));
  for (engine::RenderTexture* layer :
       {node->getMainLayer(), node->getSecondLayer(), node->getThirdLayer(), node->getBaseLayer()})
    EXPECT_EQ(inkedPixels(layer), 0);
}

TEST_F(WriteNodeTest, PenTypesKeepTheirPensAndDropTheOthers) {
  WriteTouchNode* node = canvas();
  node->setPenType(2);
  // Kept for comparing pointers: choosing the same type again must not build a new pen.
  engine::Sprite* main = node->getMainPen();
  ASSERT_NE(node->getSecondPen(), nullptr);
  node->setPenType(2);
  EXPECT_EQ(node->getMainPen(), main) << "the same type keeps its pens";
  node->setPenType(1);
  EXPECT_NE(node->getMainPen(), nullptr);
  EXPECT_EQ(node->getSecondPen(), nullptr);
  EXPECT_EQ(node->getThirdPen(), nullptr);
  node->setPenType(6);
  ASSERT_NE(node->getEraserPen(), nullptr);
  node->setPenScale(3.f);
  EXPECT_EQ(node->getEraserPen()->scaleX(), 1.f) << "the eraser keeps its scale";
  // Type 6 has an eraser but no main pen, so the sprite has nothing to go to and one log line says
  // so.
  node->setPenSprite("pen/chalk.png");
  EXPECT_EQ(logged("has no main pen"), 1u);
}

TEST_F(WriteNodeTest, AStrokeDrawsInItsLayerAndMergesIntoTheBaseWhenTheFingerLifts) {
  WriteTouchNode* node = canvas();
  node->setDrawing(true);
  node->setPenType(1);
  host->down(40, 100);
  host->frames(1);
  EXPECT_GT(pixel(node->getMainLayer(), 40, 100).a, 0) << "a dot where the finger lands";
  host->move(160, 100);
  host->frames(1);
  EXPECT_GT(pixel(node->getMainLayer(), 100, 100).a, 0) << "the line between the points";
  // Nothing reaches the base layer while the finger is still down.
  EXPECT_EQ(inkedPixels(node->getBaseLayer()), 0);
  host->up(160, 100);
  host->frames(1);
  EXPECT_EQ(inkedPixels(node->getMainLayer()), 0) << "stroke layers cleared";
  const engine::Rgba8 merged = pixel(node->getBaseLayer(), 100, 100);
  EXPECT_GT(merged.a, 0);
  EXPECT_GT(merged.b, merged.r) << "in the main pen's blue";
  node->reset();
  EXPECT_EQ(inkedPixels(node->getBaseLayer()), 0);
}

TEST_F(WriteNodeTest, MovesOfOnePointOrLessDrawNothing) {
  WriteTouchNode* node = canvas();
  node->setDrawing(true);
  node->setPenType(1);
  // The move is about 0.71 long. It is sent directly because a finger landing would leave a dot of
  // its own.
  node->touchMoved(Vec2(100, 100), Vec2(100.5f, 100.5f));
  EXPECT_EQ(inkedPixels(node->getMainLayer()), 0);
}

TEST_F(WriteNodeTest, ASmallChalkStillStepsAlongItsLine) {
  WriteTouchNode* node = canvas();
  node->setDrawing(true);
  node->setPenType(4);
  node->setPenScale(0.1f);
  // The step follows the pen's scale but stops at 1; at scale 2 it is 10.
  EXPECT_EQ(node->lineStep(), 1);
  node->touchMoved(Vec2(150, 100), Vec2(50, 100));  // ends: the step is never 0
  EXPECT_GT(inkedPixels(node->getMainLayer()), 0);
  node->setPenScale(2.f);
  EXPECT_EQ(node->lineStep(), 10);
}

TEST_F(WriteNodeTest, TheEraserClearsTheBaseLayerWhereItDraws) {
  WriteTouchNode* node = canvas();
  node->setDrawing(true);
  node->setPenType(1);
  node->setPenScale(4.f);
  stroke(Vec2(20, 100), Vec2(180, 100));
  // The line must be nearly opaque first, or the low alpha after erasing would prove nothing.
  ASSERT_GT(pixel(node->getBaseLayer(), 100, 100).a, 200);
  node->setPenType(6);
  host->down(100, 100);
  host->frames(1);
  // Read before the finger lifts: erasing shows in the base layer at once, with no merge.
  EXPECT_LT(pixel(node->getBaseLayer(), 100, 100).a, 40);
  EXPECT_GT(pixel(node->getBaseLayer(), 30, 100).a, 200) << "away from the eraser";
  host->up(100, 100);
}

}  // namespace
