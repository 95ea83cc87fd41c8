/*
 * Checks how a picture cut into three by three cells fills a box of another size. A table of cases
 * compares cell rectangles for several insets and sizes, and further tests draw the node through a
 * renderer that records quads, including the case of an absent picture. Cells are numbered by row
 * from the bottom left, so 0, 4 and 8 are the bottom-left, centre and top-right ones.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ext/NineSlice.h"
#include "engine/scene/Renderer.h"

namespace uitest {
namespace {

using namespace engine;
using ::testing::SizeIs;

struct SliceCase {
  const char* label;
  Rect insets;  // in the 90 × 60 picture
  Size size;
  // Bottom-left, centre and top-right cells.
  Rect bottomLeft, centre, topRight;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the struct's
// raw bytes.
void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.label; }

// Joins the picture-writing fixture to the case parameter.
class NineSliceSizes : public UiTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(NineSliceSizes, CornersKeepEdgesStretch) {
  const SliceCase& c = GetParam();
  writePicture("frame.png", 90, 60);
  ext::NineSlice* slice = ext::NineSlice::create("frame.png", c.insets);
  EXPECT_EQ(slice->preferredSize(), Size(90, 60));
  slice->setPreferredSize(c.size);
  EXPECT_EQ(slice->contentSize(), c.size);
  EXPECT_EQ(slice->cellRect(0), c.bottomLeft) << c.label;
  EXPECT_EQ(slice->cellRect(4), c.centre) << c.label;
  EXPECT_EQ(slice->cellRect(8), c.topRight) << c.label;
}

// Corners keep their size and the centre takes the rest: at 300 × 100 thirds leave 300 - 30 - 30 =
// 240 by 100 - 20 - 20 = 60. A 30-wide box can't hold two 30-wide corners, so each gets 15 and the
// centre 0. Insets of 50 + 60 = 110 overrun the 90-wide picture, and thirds are expected instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, NineSliceSizes,
    ::testing::Values(
        SliceCase{"thirds at the picture's size",
                  Rect(),
                  {90, 60},
                  {0, 0, 30, 20},
                  {30, 20, 30, 20},
                  {60, 40, 30, 20}},
        SliceCase{
            "thirds stretched", Rect(), {300, 100}, {0, 0, 30, 20}, {30, 20, 240, 60}, {270, 80, 30, 20}},
        // Insets: left 10, top 5, centre 60 × 40, so right 20 and bottom 15.
        SliceCase{"insets stretched",
                  Rect(10, 5, 60, 40),
                  {200, 100},
                  {0, 0, 10, 15},
                  {10, 15, 170, 80},
                  {180, 95, 20, 5}},
        SliceCase{
            "smaller than two corners", Rect(), {30, 20}, {0, 0, 15, 10}, {15, 10, 0, 0}, {15, 10, 15, 10}},
        SliceCase{"insets outside the picture",
                  Rect(50, 5, 60, 40),
                  {90, 60},
                  {0, 0, 30, 20},
                  {30, 20, 30, 20},
                  {60, 40, 30, 20}}));

// Keeps the quads in drawing order, so a quad's index can be read as its cell's.
class RecordingRenderer : public Renderer {
 public:
  void drawQuad(const QuadCommand& quad) override { quads.push_back(quad); }
  std::vector<QuadCommand> quads;
};

using NineSliceTest = UiTest;

TEST_F(NineSliceTest, DrawsNineCellsCoveringTheBox) {
  writePicture("frame.png", 90, 60);
  ext::NineSlice* slice = ext::NineSlice::create("frame.png");
  // With the anchor at the corner and an identity transform, the vertices come out in the slice's
  // own coordinates, 0 to 300 by 0 to 100.
  slice->setAnchor(Vec2(0, 0));
  slice->setPreferredSize(Size(300, 100));
  RecordingRenderer renderer;
  slice->visit(renderer, Affine::Identity);
  ASSERT_THAT(renderer.quads, SizeIs(9));
  EXPECT_EQ(renderer.quads[8].vertices[3].x, 300.f);
  EXPECT_EQ(renderer.quads[8].vertices[3].y, 100.f);
  // The top-right cell shows the picture's top-right third.
  EXPECT_FLOAT_EQ(renderer.quads[8].vertices[3].u, 1.f);
  // Picture coordinates run downwards while y runs upwards, so the top edge has v = 0.
  EXPECT_FLOAT_EQ(renderer.quads[8].vertices[3].v, 0.f);
  EXPECT_EQ(slice->childCount(), 0u);
}

TEST_F(NineSliceTest, MissingPictureIsLoggedOnceDrawsNothingAndKeepsItsSize) {
  ext::NineSlice* slice = ext::NineSlice::create("gone.png");
  slice->setPreferredSize(Size(120, 40));
  EXPECT_FALSE(slice->hasPicture());
  EXPECT_EQ(slice->preferredSize(), Size(120, 40));
  RecordingRenderer renderer;
  slice->visit(renderer, Affine::Identity);
  EXPECT_THAT(renderer.quads, SizeIs(0));
  // Creating, sizing and visiting the slice together log a single line.
  EXPECT_THAT(logsWith("gone.png"), SizeIs(1));
}

}  // namespace
}  // namespace uitest
