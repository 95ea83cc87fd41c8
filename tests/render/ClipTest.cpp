/*
 * Draws known shapes through clip nodes, the renderer's clip rectangle and sector, and its layers,
 * then reads single pixels to see what got through. The clip node cases build a small tree and let
 * drawFrame run the frame; the rectangle, sector and layer cases open the frame themselves, since
 * each push must be matched by its pop before endFrame. Parameter tables list the expected result
 * for each sample point, so a new case is one more row.
 */
#include "engine/render/ClipNode.h"
#include "engine/render/RenderTexture.h"
#include "tests/render/RenderFixture.h"

namespace engine::test {
namespace {

// A 32 x 32 stencil picture: its left half nearly transparent (alpha 3), its right half opaque.
Sprite* halfStencil() {
  std::vector<uint8_t> rgba;
  // Alpha 3 is 3 / 255, about 0.012. That lies under the 0.05 threshold used below, so an alpha
  // test drops the left half while the right half passes.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x)
      rgba.insert(rgba.end(), {255, 255, 255, static_cast<uint8_t>(x < 16 ? 3 : 255)});
  }
  Image* image = Image::create();
  image->setPixels(rgba.data(), rgba.size(), 32, 32);
  Sprite* stencil = Sprite::create(Texture::create(image));
  stencil->setAnchor(Vec2(0, 0));
  return stencil;
}

// A clip node at (8, 8) over a 48 x 48 red child; the stencil covers (8..40, 8..40) in world.
ClipNode* clippedRed(float threshold, bool inverted) {
  ClipNode* clip = ClipNode::create(halfStencil());
  clip->setPosition(8, 8);
  clip->setAlphaThreshold(threshold);
  clip->setInverted(inverted);
  Sprite* content = solidSprite(48, 48, kRed);
  content->setAnchor(Vec2(0, 0));
  // The offset cancels the clip node's own position, so the red square covers 0..48 in world and
  // reaches past the stencil on every side. Points beyond 48 stay black whatever the clip does.
  content->setPosition(-8, -8);
  clip->addChild(content);
  return clip;
}

struct ClipCase {
  const char* name;
  float threshold;
  bool inverted;
  bool faintHalf, opaqueHalf, outside;  // whether red shows there
};

// GoogleTest picks this up by argument type and prints the case name on failure instead of the raw
// bytes of the struct.
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class ClipNodeTest : public RenderTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipNodeTest, ShowsChildrenWhereTheStencilMarks) {
  const ClipCase& c = GetParam();
  drawFrame(clippedRed(c.threshold, c.inverted));
  // In world the faint half spans x 8..24 and the opaque half 24..40. The point (4, 4) is outside
  // the stencil but still over the red child, so it can tell a normal clip from an inverted one.
  const Rgba8 faint = pixel(12, 20), opaque = pixel(36, 20), outside = pixel(4, 4);
  EXPECT_TRUE(near(faint, c.faintHalf ? kRed : kBlack)) << "faint half";
  EXPECT_TRUE(near(opaque, c.opaqueHalf ? kRed : kBlack)) << "opaque half";
  EXPECT_TRUE(near(outside, c.outside ? kRed : kBlack)) << "outside the stencil";
  EXPECT_TRUE(near(pixel(60, 60), kBlack)) << "the stencil itself is never drawn in colour";
}

// A threshold of 1 turns the alpha test off, so the whole stencil quad marks, faint half included.
// With 0.05 the faint half no longer marks. Inverting flips all three expectations of the matching
// row: true, true, false becomes false, false, true.
INSTANTIATE_TEST_SUITE_P(Cases, ClipNodeTest,
                         ::testing::Values(ClipCase{"NoAlphaTest", 1.f, false, true, true, false},
                                           ClipCase{"Threshold", 0.05f, false, false, true, false},
                                           ClipCase{"InvertedThreshold", 0.05f, true, true, false, true},
                                           ClipCase{"InvertedNoAlphaTest", 1.f, true, false, false, true}),
                         [](const ::testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

TEST_F(RenderTest, NestedClipsIntersectAndRestoreAfterwards) {
  Node* root = Node::create();
  Sprite* outerStencil = solidSprite(32, 64, kWhite);  // x 0..32
  outerStencil->setAnchor(Vec2(0, 0));
  ClipNode* outer = ClipNode::create(outerStencil);
  Sprite* innerStencil = solidSprite(64, 32, kWhite);  // y 0..32
  innerStencil->setAnchor(Vec2(0, 0));
  // The inner clip must add to the outer one rather than replace it. What remains is the square
  // 0..32 by 0..32.
  ClipNode* inner = ClipNode::create(innerStencil);
  Sprite* content = solidSprite(64, 64, kRed);
  content->setAnchor(Vec2(0, 0));
  inner->addChild(content);
  outer->addChild(inner);
  root->addChild(outer);
  Sprite* after = solidSprite(8, 8, kGreen);  // drawn after both clips end
  after->setAnchor(Vec2(0, 0));
  after->setPosition(50, 50);
  root->addChild(after);
  drawFrame(root);
  EXPECT_TRUE(near(pixel(10, 10), kRed));
  // This point passes the inner stencil but not the outer; the next one, (10, 40), passes the
  // outer but not the inner.
  EXPECT_TRUE(near(pixel(40, 10), kBlack));
  EXPECT_TRUE(near(pixel(10, 40), kBlack));
  // The green square lies outside both stencils, so it would be missing if either clip were still
  // in force after its node.
  EXPECT_TRUE(near(pixel(54, 54), kGreen));
}

TEST_F(RenderTest, ClipWithoutStencilShowsNothingUnlessInverted) {
  ClipNode* clip = ClipNode::create();
  Sprite* content = solidSprite(16, 16, kRed);
  content->setAnchor(Vec2(0, 0));
  clip->addChild(content);
  drawFrame(clip);
  EXPECT_TRUE(near(pixel(8, 8), kBlack));
  // With no stencil nothing is marked, so the normal clip hides everything and the inverted one
  // lets everything through.
  clip->setInverted(true);
  drawFrame(clip);
  EXPECT_TRUE(near(pixel(8, 8), kRed));
}

TEST_F(RenderTest, ClipIntoTargetWithoutStencilDrawsUnclippedAndWarnsOnce) {
  RenderTexture* canvas = RenderTexture::create(16, 16, PixelFormat::RGBA8888, DepthStencil::None);
  ASSERT_TRUE(canvas);
  ClipNode* clip = clippedRed(1.f, false);
  // Two rounds, because the warning has to appear on the first and stay away on the second.
  for (int i = 0; i < 2; ++i) {
    canvas->begin();
    clip->visit();
    canvas->end();
  }
  Image* content = canvas->readImage();
  // Image rows run from the top down, so row 15 of 16 is the bottom one. The stencil starts at (8,
  // 8), so red in this corner shows that the clip was skipped and the content still drawn.
  const uint8_t* corner = content->data() + (15 * 16 + 0) * 4;  // bottom-left, outside the stencil
  EXPECT_TRUE(near(Rgba8(corner[0], corner[1], corner[2], corner[3]), kRed));
  EXPECT_EQ(warningsContaining("without a stencil"), 1u);
}

TEST_F(RenderTest, StencilEntersAndExitsWithTheClipNode) {
  Node* stencil = Node::create();
  ClipNode* clip = ClipNode::create(stencil);
  Node* stage = Node::create();
  // The stage is entered before the clip is added, so addChild has to start the clip on the spot,
  // and the clip has to pass that on to its stencil. Removal must undo both.
  stage->onEnter();
  stage->addChild(clip);
  EXPECT_TRUE(stencil->isRunning());
  clip->removeFromParent();
  EXPECT_FALSE(stencil->isRunning());
  stage->onExit();
}

// The renderer's transition masks, in world points.
TEST_F(RenderTest, ClipRectShowsOnlyInside) {
  Sprite* full = solidSprite(64, 64, kGreen);
  full->setAnchor(Vec2(0, 0));
  renderer().beginFrame();
  // The rectangle is x, y, width and height, so it spans x 16..32 and y 8..32. The samples below
  // are one point inside, one to its left and one above it.
  renderer().pushClipRect(Rect(16, 8, 16, 24));
  full->visit(renderer(), Affine::Identity);
  renderer().popClip();
  renderer().endFrame();
  frame_ = renderer().readFrame();
  EXPECT_TRUE(near(pixel(20, 20), kGreen));
  EXPECT_TRUE(near(pixel(10, 20), kBlack));
  EXPECT_TRUE(near(pixel(20, 40), kBlack));
}

struct SectorCase {
  float degrees;
  bool clockwise;
  bool topRight, bottomRight, bottomLeft, topLeft;  // quadrant centres shown
};

void PrintTo(const SectorCase& c, std::ostream* out) {
  *out << c.degrees << (c.clockwise ? " clockwise" : " counter-clockwise");
}

class ClipSectorTest : public RenderTest, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(ClipSectorTest, SweepsFromTwelveOClock) {
  const SectorCase& c = GetParam();
  Sprite* full = solidSprite(64, 64, kGreen);
  full->setAnchor(Vec2(0, 0));
  renderer().beginFrame();
  // The sector is centred on the frame, which makes each quadrant a 32 x 32 square and puts the
  // sample points at its middle, far from the sweep's edges.
  renderer().pushClipSector(Vec2(32, 32), c.degrees, c.clockwise);
  full->visit(renderer(), Affine::Identity);
  renderer().popClip();
  renderer().endFrame();
  frame_ = renderer().readFrame();
  EXPECT_TRUE(near(pixel(48, 48), c.topRight ? kGreen : kBlack)) << "top right";
  EXPECT_TRUE(near(pixel(48, 16), c.bottomRight ? kGreen : kBlack)) << "bottom right";
  EXPECT_TRUE(near(pixel(16, 16), c.bottomLeft ? kGreen : kBlack)) << "bottom left";
  EXPECT_TRUE(near(pixel(16, 48), c.topLeft ? kGreen : kBlack)) << "top left";
}

// The sweep starts at the top and uncovers quadrants in turn: 90 clockwise shows the top right, 90
// the other way the top left. Going 270 counter-clockwise leaves the top right hidden. The ends 0
// and 360 must give nothing and everything.
INSTANTIATE_TEST_SUITE_P(Sweeps, ClipSectorTest,
                         ::testing::Values(SectorCase{0, true, false, false, false, false},
                                           SectorCase{90, true, true, false, false, false},
                                           SectorCase{90, false, false, false, false, true},
                                           SectorCase{180, true, true, true, false, false},
                                           SectorCase{270, false, false, true, true, true},
                                           SectorCase{360, true, true, true, true, true}));

TEST_F(RenderTest, LayerIsPaintedThroughTilesWithTheirAlpha) {
  // Red over green: the left tile keeps the layer whole, the right one at half alpha.
  Sprite* under = solidSprite(64, 64, kGreen);
  under->setAnchor(Vec2(0, 0));
  Sprite* over = solidSprite(64, 64, kRed);
  over->setAnchor(Vec2(0, 0));
  // Layer colours are premultiplied, so half strength scales red, green and blue along with alpha.
  const Rgba8 whole(255, 255, 255, 255), half(128, 128, 128, 128);
  // Each vertex has the same numbers for its position and its place in the layer, so the picture
  // does not shift. The corners on x = 32 appear twice because the two tiles need different
  // colours there.
  const Vertex tiles[8] = {{0, 0, 0, 0, whole},     {32, 0, 32, 0, whole}, {0, 64, 0, 64, whole},
                           {32, 64, 32, 64, whole}, {32, 0, 32, 0, half},  {64, 0, 64, 0, half},
                           {32, 64, 32, 64, half},  {64, 64, 64, 64, half}};
  const uint16_t indices[12] = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
  renderer().beginFrame();
  under->visit(renderer(), Affine::Identity);
  // What is drawn from here to popLayer is held apart from the frame; the green drawn before is
  // already in it and shows through where the layer is thin.
  renderer().pushLayer();
  over->visit(renderer(), Affine::Identity);
  renderer().popLayer(tiles, 8, indices, 12);
  renderer().endFrame();
  frame_ = renderer().readFrame();
  EXPECT_TRUE(near(pixel(16, 32), kRed));
  // Half of the red gives 128, and the green underneath keeps 255 * (1 - 128 / 255) = 127.
  EXPECT_TRUE(near(pixel(48, 32), Rgba8(128, 127, 0, 255)));
}

}  // namespace
}  // namespace engine::test
