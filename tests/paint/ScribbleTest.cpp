/*
 * Paints on scribble canvases and reads the pixels back to check colour, erasing, shape masks,
 * touch handling and coverage. Most tests get a 200 x 100 canvas from canvas(), give it a target
 * to take colours from, paint at known points and look at those same points. The canvas covers the
 * world from (0, 0) to (200, 100), so touch, paint and pixel coordinates agree. A brush and a
 * target are set before the painting starts.
 */
#include "engine/render/ShaderState.h"
#include "tests/paint/PaintFixture.h"
#include "widgets/ScribbleNode.h"
#include "widgets/ScribbleTouchNode.h"

using engine::Rgba8;
using engine::Vec2;

namespace {

const char* const kBrush = "pen/pen_brush_1.png";
const Rgba8 kRed(255, 0, 0, 255);
const Rgba8 kGreen(0, 255, 0, 255);
const Rgba8 kBlue(0, 0, 255, 255);

class ScribbleTest : public PaintTest {
 protected:
  // A 200 x 100 canvas at the world origin whose target is red on the left, green on the right.
  template <typename Node>
  Node* canvas() {
    Node* node = Node::create(engine::Size(200, 100));
    scene->addChild(node);
    node->getCanvas()->setPosition(100, 50);  // its picture covers (0, 0) to (200, 100)
    // The ASSERT_ macros need a function returning void, so a brush that fails to load is reported
    // here and the test runs on.
    EXPECT_TRUE(node->useBrush(kBrush, Scribble::kPaint));
    return node;
  }
  // Tallies the delegate calls, so a test can compare the number of touches sent with the number
  // reported.
  struct Counter : ScribbleTouchDelegate {
    int began = 0, moved = 0, ended = 0, over = 0;
    void onScribbleTouchBegan(engine::Touch*, engine::Event*) override { ++began; }
    void onScribbleTouchMoved(engine::Touch*, engine::Event*) override { ++moved; }
    void onScribbleTouchEnded(engine::Touch*, engine::Event*) override { ++ended; }
    void onScribbleTouchOver() override { ++over; }
  };
};

TEST_F(ScribbleTest, StampsTakeTheirColoursFromTheTarget) {
  auto* node = canvas<ScribbleNode>();
  node->useTarget(twoColourSprite(200, 100, kRed, kGreen));
  node->paint(Vec2(50, 50));
  node->paint(Vec2(150, 50));
  EXPECT_TRUE(near(pixel(node->getCanvas(), 50, 50), kRed));
  EXPECT_TRUE(near(pixel(node->getCanvas(), 150, 50), kGreen));
  // This point is 50 away from both centres, so it also shows that a stamp reaches less than 50
  // points.
  EXPECT_EQ(pixel(node->getCanvas(), 100, 50).a, 0) << "between the stamps";
}

TEST_F(ScribbleTest, TwoCanvasesOfOneProgramKeepTheirOwnTargets) {
  auto* red = canvas<ScribbleNode>();
  auto* blue = canvas<ScribbleNode>();
  red->useTarget(twoColourSprite(200, 100, kRed, kRed));
  blue->useTarget(twoColourSprite(200, 100, kBlue, kBlue));
  // Sharing one program is the precondition of this test: with separate programs the targets could
  // not get mixed up.
  ASSERT_EQ(red->getScribble()->getBrush()->shaderState()->program(),
            blue->getScribble()->getBrush()->shaderState()->program());
  // Blue's target was set last, so a target kept in the shared program would turn this red stamp
  // blue.
  red->paint(Vec2(50, 50));
  blue->paint(Vec2(50, 50));
  EXPECT_TRUE(near(pixel(red->getCanvas(), 50, 50), kRed));
  EXPECT_TRUE(near(pixel(blue->getCanvas(), 50, 50), kBlue));
}

TEST_F(ScribbleTest, ErasingClearsUnderTheBrushAndResetClearsAll) {
  auto* node = canvas<ScribbleNode>();
  node->useTarget(twoColourSprite(200, 100, kRed, kRed));
  node->paint(Vec2(10, 50), Vec2(190, 50));
  // Without ink here the erase check below would pass on an empty canvas.
  ASSERT_GT(pixel(node->getCanvas(), 100, 50).a, 200);
  node->useBrush(Scribble::kErase);
  node->paint(Vec2(100, 50));
  EXPECT_EQ(pixel(node->getCanvas(), 100, 50).a, 0);
  // 70 points from the eraser's centre, so this part of the stroke must survive.
  EXPECT_GT(pixel(node->getCanvas(), 30, 50).a, 200);
  node->resetCanvas();
  EXPECT_EQ(inkedPixels(node->getCanvas()), 0);
}

TEST_F(ScribbleTest, AStrokeUnderOnePointStampsNothingAndASmallBrushStillSteps) {
  auto* node = canvas<ScribbleNode>();
  node->useTarget(twoColourSprite(200, 100, kRed, kRed));
  // The stroke is 0.5 long, too short for even one stamp.
  node->paint(Vec2(100, 50), Vec2(100.5f, 50));
  EXPECT_EQ(inkedPixels(node->getCanvas()), 0);
  // Shrinks the brush until its step reaches the lower limit of 1; a step of 0 would never get
  // along the line.
  node->getScribble()->getBrush()->setScale(0.05f);
  EXPECT_EQ(node->getScribble()->strokeStep(), 1) << "never 0";
  node->paint(Vec2(10, 50), Vec2(190, 50));
  EXPECT_GT(inkedPixels(node->getCanvas()), 0);
  EXPECT_FALSE(node->useBrush("", Scribble::kPaint));
}

TEST_F(ScribbleTest, ShapeCanvasPaintsAFlatColourOnlyInsideItsShape) {
  auto* node = canvas<ScribbleShapeNode>();
  // The shape: the left half opaque, the right half clear.
  engine::Sprite* shape = twoColourSprite(200, 100, kRed, Rgba8(0, 0, 0, 0));
  // Centred on the canvas, so the shape's opaque half covers x from 0 to 100.
  shape->setPosition(100, 50);
  node->getScribble()->setShape(shape);
  node->useTargetColor(engine::RgbaF(0, 0, 1, 1));
  node->paint(Vec2(50, 50));
  node->paint(Vec2(150, 50));
  // Blue although the shape is red: the shape decides where paint lands, not its colour.
  EXPECT_TRUE(near(pixel(node->getCanvas(), 50, 50), kBlue));
  EXPECT_EQ(pixel(node->getCanvas(), 150, 50).a, 0);
}

// The tap and the five short strokes make six ended touches without a report; the stroke at (150,
// 80) is the seventh and brings the single onScribbleTouchOver.
TEST_F(ScribbleTest, TouchCanvasPaintsAndReportsTheGoalEveryEighthStroke) {
  auto* node = canvas<ScribbleTouchNode>();
  EXPECT_TRUE(node->isEnabled()) << "painting is accepted from the start";
  node->useTarget(twoColourSprite(200, 100, kRed, kGreen));
  Counter delegate;
  node->setDelegate(&delegate);
  host->down(50, 50);
  host->frames(1);
  EXPECT_TRUE(near(pixel(node->getCanvas(), 50, 50), kRed));
  host->up(50, 50);
  host->frames(1);
  // Five short strokes close together in the lower left, starting at x = 20 to 40, so little of
  // the canvas gets covered.
  for (int i = 0; i < 5; ++i) stroke(Vec2(20 + 5 * i, 20), Vec2(25 + 5 * i, 20));
  EXPECT_EQ(delegate.over, 0) << "6 strokes ended";
  stroke(Vec2(150, 80), Vec2(160, 80));
  EXPECT_EQ(delegate.ended, 7);
  EXPECT_EQ(delegate.over, 1) << "the 7th end measures a coverage below 0.21";
  EXPECT_EQ(delegate.began, 7);
  // The first touch is a tap without a move, so only the six strokes are sure to add one each.
  EXPECT_GE(delegate.moved, 6);
  EXPECT_LT(node->getPecent(), 0.21f);
  node->setEnabled(false);
  const int before = inkedPixels(node->getCanvas());
  // Lands away from the earlier paint, so a stamp made here would raise the count.
  host->down(100, 80);
  host->frames(1);
  host->up(100, 80);
  EXPECT_EQ(inkedPixels(node->getCanvas()), before);
}

TEST_F(ScribbleTest, ArmatureCanvasShiftsTouchesByItsOffset) {
  auto* node = canvas<ScribbleArmatureNode>();
  node->useTarget(twoColourSprite(200, 100, kRed, kGreen));
  node->paintOffset = Vec2(100, 0);
  host->down(150, 50);
  // The offset is subtracted from the touch: 150 - 100 = 50, which is in the red half, while the
  // touched point itself stays clear.
  host->frames(1);
  EXPECT_TRUE(near(pixel(node->getCanvas(), 50, 50), kRed));
  EXPECT_EQ(pixel(node->getCanvas(), 150, 50).a, 0);
  host->up(150, 50);
  EXPECT_EQ(logged("lTouchPoint 50.000000 50.000000"), 1u);
}

TEST_F(ScribbleTest, PaintSpriteCoverageGrowsAsTheTargetIsUncovered) {
  MyPaintSprite* node = MyPaintSprite::create(200, 100);
  scene->addChild(node);
  node->getCanvas()->setPosition(100, 50);
  ASSERT_TRUE(node->useBrush(kBrush, Scribble::kPaint));
  node->useTarget("HelloWorld.png");
  EXPECT_GT(node->getTargetPixelCount(), 1000);
  const float before = node->getPecent();
  // Twelve strokes across the full width, 8 points apart, from y = 5 to y = 93.
  for (int y = 5; y < 100; y += 8) node->paint(Vec2(0, y), Vec2(200, y));
  // Compared with the value read before painting, so the test doesn't assume that coverage starts
  // at 0.
  EXPECT_GT(node->getPecent(), before + 0.2f);
  EXPECT_EQ(node->calcute(nullptr), 1) << "the count starts at 1";
}

}  // namespace
