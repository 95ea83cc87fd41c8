/*
 * Draws small scenes through the GL renderer, reads the frame back and compares single pixels with
 * the colours they should have. Most tests build a node tree, pass it to drawFrame and then probe
 * points with pixel, whose y runs upward from the bottom of the frame. Tests that call the
 * renderer directly put drawTriangles between beginFrame and endFrame and store the result of
 * readFrame in frame_ before probing. The later tests follow the life of GL textures, a failed
 * renderer creation, the mapping from design points to frame pixels, and screenshots.
 */
#include <GLES2/gl2.h>

#include <cstdio>

#include "engine/render/ProgramCache.h"
#include "engine/runtime/View.h"
#include "engine/scene/ColorLayer.h"
#include "tests/render/RenderFixture.h"

namespace engine::test {
namespace {

// The expected corner is the position minus the anchor times the size. Anchor (0, 1) gives left =
// 30 - 0 * 10 = 30 and bottom = 30 - 1 * 10 = 20.
struct AnchorCase {
  Vec2 anchor;
  int left, bottom;  // where a 10 x 10 sprite at (30, 30) lands
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AnchorCase. Without it a failing case prints as raw bytes.
void PrintTo(const AnchorCase& c, std::ostream* out) {
  *out << "anchor (" << c.anchor.x << ", " << c.anchor.y << ")";
}

class SpritePlacement : public RenderTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(SpritePlacement, AnchorPointSitsAtThePosition) {
  const AnchorCase& c = GetParam();
  Node* root = Node::create();
  Sprite* sprite = solidSprite(10, 10, kRed);
  sprite->setAnchor(c.anchor);
  sprite->setPosition(30, 30);
  root->addChild(sprite);
  drawFrame(root);
  // A sprite 10 wide from 25 covers pixels 25 to 34, so left and left + 9 are its first and last
  // columns. The probes at left - 1 and left + 10, and the same pair for the rows, must miss it. A
  // shift or a size error of one pixel therefore fails.
  EXPECT_TRUE(near(pixel(c.left, c.bottom), kRed));
  EXPECT_TRUE(near(pixel(c.left + 9, c.bottom + 9), kRed));
  EXPECT_TRUE(near(pixel(c.left - 1, c.bottom + 5), kBlack));
  EXPECT_TRUE(near(pixel(c.left + 10, c.bottom + 5), kBlack));
  EXPECT_TRUE(near(pixel(c.left + 5, c.bottom - 1), kBlack));
  EXPECT_TRUE(near(pixel(c.left + 5, c.bottom + 10), kBlack));
}

// The last case has different anchors for x and y, so swapping the axes would show up there.
INSTANTIATE_TEST_SUITE_P(Anchors, SpritePlacement,
                         ::testing::Values(AnchorCase{{0.5f, 0.5f}, 25, 25}, AnchorCase{{0.f, 0.f}, 30, 30},
                                           AnchorCase{{1.f, 1.f}, 20, 20}, AnchorCase{{0.f, 1.f}, 30, 20}));

TEST_F(RenderTest, PictureRowsShowTopRowAtTheTop) {
  // 1 x 2 picture: red on top, blue below.
  const uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 255};
  Image* image = Image::create();
  ASSERT_TRUE(image->setPixels(rgba, sizeof rgba, 1, 2));
  Sprite* sprite = Sprite::create(Texture::create(image));
  // With smoothing off the two texels stay flat bands. Scaled by 8, blue fills y 0 to 7 and red y
  // 8 to 15, and the probes at 3 and 12 lie near the middle of each.
  sprite->texture()->setSmooth(false);
  sprite->setAnchor(Vec2(0, 0));
  sprite->setScale(8);
  Node* root = Node::create();
  root->addChild(sprite);
  drawFrame(root);
  EXPECT_TRUE(near(pixel(4, 12), kRed));
  EXPECT_TRUE(near(pixel(4, 3), kBlue));
}

TEST_F(RenderTest, OpacityCascadesToChildren) {
  Node* parent = Node::create();
  // Only the parent gets an opacity. White at 128 / 255 over the black background gives 128 in
  // each colour channel.
  parent->setOpacity(128);
  Sprite* sprite = solidSprite(8, 8, kWhite);
  sprite->setAnchor(Vec2(0, 0));
  parent->addChild(sprite);
  drawFrame(parent);
  EXPECT_TRUE(near(pixel(4, 4), Rgba8(128, 128, 128, 255)));
}

TEST_F(RenderTest, ColourTintsThePicture) {
  Node* root = Node::create();
  Sprite* sprite = solidSprite(8, 8, kWhite);
  sprite->setAnchor(Vec2(0, 0));
  // Tinting multiplies channel by channel, so a white picture shows exactly the tint.
  sprite->setColor(Rgb8(255, 128, 0));
  root->addChild(sprite);
  drawFrame(root);
  EXPECT_TRUE(near(pixel(4, 4), Rgba8(255, 128, 0, 255)));
}

TEST_F(RenderTest, HalfTransparentPictureBlendsOverWhatIsBelow) {
  Node* root = Node::create();
  Sprite* below = solidSprite(8, 8, kBlue);
  Sprite* above = solidSprite(8, 8, Rgba8(255, 0, 0, 128));
  below->setAnchor(Vec2(0, 0));
  above->setAnchor(Vec2(0, 0));
  root->addChild(below);
  root->addChild(above);
  drawFrame(root);
  // Red contributes 255 * 128 / 255 = 128 and the blue below keeps 255 * 127 / 255 = 127. The
  // probe lies where both sprites overlap.
  EXPECT_TRUE(near(pixel(4, 4), Rgba8(128, 0, 127, 255)));
}

TEST_F(RenderTest, DrawOrderFollowsLocalZ) {
  Sprite* parent = solidSprite(20, 20, kBlue);
  parent->setAnchor(Vec2(0, 0));
  Sprite* under = solidSprite(10, 10, kGreen);
  under->setAnchor(Vec2(0, 0));
  Sprite* top = solidSprite(10, 10, kRed);
  top->setAnchor(Vec2(0, 0));
  top->setPosition(10, 10);
  Sprite* lower = solidSprite(10, 10, kGreen);
  lower->setAnchor(Vec2(0, 0));
  lower->setPosition(10, 10);
  // The child with the higher z is added first. If drawing simply followed the order of adding,
  // the green one would cover it at (15, 15).
  parent->addChild(top, 2);
  parent->addChild(lower, 1);
  parent->addChild(under, -1);
  drawFrame(parent);
  EXPECT_TRUE(near(pixel(5, 5), kBlue)) << "a negative z child draws under its parent";
  EXPECT_TRUE(near(pixel(15, 15), kRed)) << "higher z draws on top";
}

TEST_F(RenderTest, ColourLayerFillsItsRectangle) {
  ColorLayer* layer = ColorLayer::create(Rgba8(0, 0, 255, 255), 16, 8);
  drawFrame(layer);
  EXPECT_TRUE(near(pixel(8, 4), kBlue));
  // The point is in a row the layer covers but 4 pixels past its right edge at x = 16.
  EXPECT_TRUE(near(pixel(20, 4), kBlack));
}

TEST_F(RenderTest, RawTrianglesWithRawPixelTexture) {
  // How labels and particles draw: a texture from raw RGBA and indexed triangles.
  Texture* texture = solidTexture(2, 2, kGreen);
  const Rgba8 c(255, 255, 255, 255);
  const Vertex vertices[3] = {{0, 0, 0, 0, c}, {40, 0, 1, 0, c}, {0, 40, 0, 1, c}};
  const uint16_t indices[3] = {0, 1, 2};
  renderer().beginFrame();
  renderer().drawTriangles(texture, vertices, 3, indices, 3, BlendMode::AlphaPremultiplied, nullptr);
  renderer().endFrame();
  frame_ = renderer().readFrame();
  // The slanted edge runs along x + y = 40. (5, 5) lies inside it, while (35, 35) is outside the
  // triangle yet within its bounding square, so drawing a full quad would fail.
  EXPECT_TRUE(near(pixel(5, 5), kGreen));
  EXPECT_TRUE(near(pixel(35, 35), kBlack));
}

TEST_F(RenderTest, TrianglesWithIndicesPastTheVerticesAreRefused) {
  const Rgba8 c = kGreen;
  const Vertex vertices[3] = {{0, 0, 0, 0, c}, {40, 0, 1, 0, c}, {0, 40, 0, 1, c}};
  // Index 7 names no element of the three-vertex array. The whole call has to be dropped, which
  // leaves the pixel black and logs exactly one warning.
  const uint16_t bad[3] = {0, 1, 7};
  renderer().beginFrame();
  renderer().drawTriangles(nullptr, vertices, 3, bad, 3, BlendMode::AlphaPremultiplied, nullptr);
  renderer().endFrame();
  frame_ = renderer().readFrame();
  EXPECT_TRUE(near(pixel(5, 5), kBlack));
  EXPECT_EQ(warningsContaining("beyond the 3 vertices"), 1u);
}

TEST_F(RenderTest, DroppedTextureFreesItsGlTexture) {
  Texture* texture = solidTexture(4, 4, kRed);
  // This extra reference keeps the texture alive while the pool is drained, so the release below
  // is the one that destroys it. The GL name is read while the object still exists and tested
  // after it has gone.
  texture->retain();
  Sprite* sprite = Sprite::create(texture);
  drawFrame(sprite);
  const GLuint handle = texture->gpuHandle();
  ASSERT_NE(handle, 0u);
  EXPECT_EQ(glIsTexture(handle), GL_TRUE);
  AutoreleasePool::instance().drain();  // the sprite goes
  texture->release();
  EXPECT_EQ(glIsTexture(handle), GL_FALSE);
}

TEST_F(RenderTest, FailedRendererLeavesTheWorkingOneAlone) {
  struct Case {
    int width, height;
    const char* why;
  };
  // The first case fails on a width of zero, the second on a width of 1 << 20 = 1048576. The field
  // why serves both as the failure message and as the text the error must contain.
  for (const Case& c : {Case{0, 10, "not positive"}, Case{1 << 20, 16, "larger than the driver's"}}) {
    std::string error;
    EXPECT_EQ(GlRenderer::create(c.width, c.height, error), nullptr) << c.why;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  // The current renderer and the program cache are shared by the whole process. A failed create
  // must not clear or replace them, or later drawing would lose its renderer or its shaders.
  EXPECT_EQ(GlRenderer::current(), &renderer());
  EXPECT_NE(ProgramCache::find("engine.sprite"), nullptr);
  Texture* texture = solidTexture(4, 4, kRed);
  // As in the test above, the extra reference makes the later release the final one, so it is this
  // release that must reach the working renderer's hook.
  texture->retain();
  drawFrame(cornerSprite(4, kRed, 0, 0));
  drawFrame(Sprite::create(texture));
  const GLuint handle = texture->gpuHandle();
  AutoreleasePool::instance().drain();  // the sprites go
  texture->release();
  EXPECT_EQ(glIsTexture(handle), GL_FALSE) << "the destroy hook still frees textures";
}

TEST_F(RenderTest, ChangedPixelsAreUploadedAgain) {
  Texture* texture = solidTexture(4, 4, kRed);
  Sprite* sprite = Sprite::create(texture);
  sprite->setAnchor(Vec2(0, 0));
  // The first draw shows the red pixels, so the second can only turn green if replacePixels causes
  // a new upload to the same texture.
  drawFrame(sprite);
  ASSERT_TRUE(near(pixel(1, 1), kRed));
  Image* green = Image::create();
  std::vector<uint8_t> rgba(4 * 4 * 4);
  // The vector starts zeroed, so setting bytes 1 and 3 of each group of four gives opaque green,
  // (0, 255, 0, 255).
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i + 1] = rgba[i + 3] = 255;
  green->adoptPixels(rgba, 4, 4, true, true);
  texture->replacePixels(green);
  drawFrame(sprite);
  EXPECT_TRUE(near(pixel(1, 1), kGreen));
}

// The director's design resolution maps world points onto the frame through the visible
// rectangle: points scale by s and a cropped design area shifts by the visible origin.
struct ResolutionCase {
  const char* name;
  int frameWidth, frameHeight;
  float designWidth, designHeight;
  Vec2 world;  // a 4 x 4 point square's lower-left corner
  Vec2 pixel;  // where it lands in the frame (y up)
  // Frame pixels per design point. The 4-point square is 8 pixels wide at scale 2 and 2 pixels
  // wide at 0.5.
  float scale;
};

void PrintTo(const ResolutionCase& c, std::ostream* out) { *out << c.name; }

class DesignResolutionTest : public RenderTest, public ::testing::WithParamInterface<ResolutionCase> {
 protected:
  // The base SetUp is not called: the graphics are made with the frame size of the case instead of
  // the usual one.
  void SetUp() override { makeGraphics(GetParam().frameWidth, GetParam().frameHeight); }
};

TEST_P(DesignResolutionTest, WorldPointsLandOnTheFrame) {
  const ResolutionCase& c = GetParam();
  View* view = View::createWithFrame("test", Size(c.frameWidth, c.frameHeight));
  Director::getInstance()->setView(view);
  view->setDesignResolutionSize(c.designWidth, c.designHeight, ResolutionPolicy::NoBorder);
  drawFrame(cornerSprite(4, kRed, c.world.x, c.world.y));
  const int x = static_cast<int>(c.pixel.x), y = static_cast<int>(c.pixel.y);
  const int side = static_cast<int>(4 * c.scale);
  // The probes keep a small margin around the edges. At scale 2 from x = 20 the square covers 20
  // to 27, with red expected at 21 and 26 and black at 29. At scale 0.5 it covers just 20 and 21,
  // and both are probed.
  EXPECT_TRUE(near(pixel(x + 1, y + 1), kRed));
  EXPECT_TRUE(near(pixel(x + side - 2, y + side - 2), kRed));
  EXPECT_TRUE(near(pixel(x + side + 1, y + 1), kBlack));
  EXPECT_TRUE(near(pixel(x + 1, y + side + 1), kBlack));
}

// NoBorder takes the larger of the two ratios. For 128 x 128 over 64 x 96 that is 2 rather than
// 1.33, so only 64 of the 96 points in height are visible and 16 are cut off at the bottom. World
// y = 16 then lands on (16 - 16) * 2 = 0.
INSTANTIATE_TEST_SUITE_P(
    Fits, DesignResolutionTest,
    ::testing::Values(ResolutionCase{"TwicePerPoint", 128, 192, 64, 96, {10, 80}, {20, 160}, 2},
                      ResolutionCase{"CroppedTopAndBottom", 128, 128, 64, 96, {10, 16}, {20, 0}, 2},
                      ResolutionCase{"HalfPerPoint", 32, 48, 64, 96, {40, 40}, {20, 20}, 0.5f}),
    [](const ::testing::TestParamInfo<ResolutionCase>& info) { return info.param.name; });

TEST_F(RenderTest, ScreenshotIsTheFrameUprightAsPng) {
  drawFrame(cornerSprite(8, kRed, 0, 56));  // the frame's top-left corner
  const std::string path = tempPath("shot.png");
  // The return value is an error text, and an empty string means success. The last two checks of
  // this test expect a text for a wrong extension and for a folder that does not exist.
  EXPECT_EQ(renderer().writeScreenshot(path), "");
  Image* shot = Image::create();
  ASSERT_TRUE(shot->loadFile(path));
  EXPECT_EQ(shot->width(), kFrameWidth);
  EXPECT_EQ(shot->height(), kFrameHeight);
  EXPECT_FALSE(shot->hasAlpha());
  // The first four bytes are the top-left pixel of the PNG. GL reads rows from the bottom up, so
  // without a flip this pixel would come from the black lower-left corner. The data still has four
  // bytes per pixel although the image reports no alpha.
  EXPECT_TRUE(near(Rgba8(shot->data()[0], shot->data()[1], shot->data()[2], shot->data()[3]), kRed));
  std::remove(path.c_str());
  EXPECT_NE(renderer().writeScreenshot(tempPath("shot.jpg")), "") << "screenshots are PNG";
  EXPECT_NE(renderer().writeScreenshot("/nonexistent-folder/shot.png"), "");
}

}  // namespace
}  // namespace engine::test
