/*
 * Draws sprites into off-screen canvases and checks the result, either by reading the canvas back
 * or by drawing it into the frame. Drawing goes to a canvas between its begin() and end(), and
 * end() must return to whatever target was active before, be it the frame or another canvas.
 * Several tests therefore draw once more after end() and look for that sprite in the right place.
 * Canvas contents are read with imagePixel(), frame contents with the fixture's pixel().
 */
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ClipNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/View.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/render/RenderFixture.h"

namespace engine::test {
namespace {

// Pixel (x, y) of an image, y counted up from the bottom.
Rgba8 imagePixel(const Image* image, int x, int y) {
  // In an image 8 wide and 4 high, (3, 2) is row 1 from the top, at byte (1 * 8 + 3) * 4 = 44.
  const uint8_t* p = image->data() + (static_cast<size_t>(image->height() - 1 - y) * image->width() + x) * 4;
  return Rgba8(p[0], p[1], p[2], p[3]);
}

TEST_F(RenderTest, RenderTextureStartsTransparent) {
  RenderTexture* canvas = RenderTexture::create(8, 4);
  ASSERT_TRUE(canvas);
  Image* content = canvas->readImage();
  ASSERT_EQ(content->width(), 8);
  ASSERT_EQ(content->height(), 4);
  // Tolerance 0: a fresh canvas has to be exactly empty, not merely dark.
  EXPECT_TRUE(near(imagePixel(content, 3, 2), Rgba8(0, 0, 0, 0), 0));
}

TEST_F(RenderTest, RenderTextureRejectsNonPositiveSizes) {
  EXPECT_EQ(RenderTexture::create(0, 4), nullptr);
  EXPECT_EQ(RenderTexture::create(4, -1), nullptr);
}

TEST_F(RenderTest, RenderTextureClearedAndDrawnInto) {
  RenderTexture* canvas = RenderTexture::create(16, 16);
  canvas->clear(RgbaF(0, 0, 1, 1));
  Node* far = Node::create();  // an ancestor's transform must not count
  far->setPosition(100, 100);
  Sprite* dot = cornerSprite(4, kRed, 2, 10);
  far->addChild(dot);
  canvas->begin();
  // The dot is drawn at its own position, x 2..6 and y 10..14. Were the parent's 100 added, it
  // would fall outside the 16 x 16 canvas.
  dot->visit();
  canvas->end();
  Image* content = canvas->readImage();
  EXPECT_TRUE(near(imagePixel(content, 3, 11), kRed));
  EXPECT_TRUE(near(imagePixel(content, 12, 3), kBlue));
  // begin(colour) clears first.
  canvas->begin(RgbaF(0, 1, 0, 1));
  // Nothing is drawn in this pair, so the green read below, where the red dot was, comes from the
  // clear alone.
  canvas->end();
  EXPECT_TRUE(near(imagePixel(canvas->readImage(), 3, 11), kGreen));
}

TEST_F(RenderTest, RenderTextureSpriteShowsContentUprightCentredOnThePosition) {
  RenderTexture* canvas = RenderTexture::create(16, 16);
  canvas->begin(RgbaF(0, 0, 1, 1));
  cornerSprite(8, kRed, 0, 8)->visit();  // top-left quarter
  canvas->end();
  canvas->setPosition(32, 32);  // shown over 24..40
  drawFrame(canvas);
  // Frame point (26, 38) is canvas point (2, 14), in the red quarter at the top left. A canvas
  // shown upside down would put blue here.
  EXPECT_TRUE(near(pixel(26, 38), kRed));
  EXPECT_TRUE(near(pixel(38, 26), kBlue));
  EXPECT_TRUE(near(pixel(22, 32), kBlack));
}

TEST_F(RenderTest, RenderTexturePairsNest) {
  RenderTexture* outer = RenderTexture::create(8, 8);
  RenderTexture* inner = RenderTexture::create(8, 8);
  outer->begin(RgbaF(1, 0, 0, 1));
  inner->begin(RgbaF(0, 1, 0, 1));
  inner->end();
  // The inner canvas has ended but the outer has not, so this square belongs in the outer one. It
  // would be lost if inner->end() went straight back to the frame.
  cornerSprite(4, kBlue, 0, 0)->visit();
  outer->end();
  EXPECT_TRUE(near(imagePixel(outer->readImage(), 1, 1), kBlue));
  EXPECT_TRUE(near(imagePixel(outer->readImage(), 6, 6), kRed));
  EXPECT_TRUE(near(imagePixel(inner->readImage(), 1, 1), kGreen));
}

TEST_F(RenderTest, EraseBlendCutsThroughByTheBrushAlpha) {
  RenderTexture* canvas = RenderTexture::create(16, 16);
  canvas->clear(RgbaF(1, 0, 0, 1));
  Sprite* eraser = cornerSprite(8, kWhite, 0, 0);
  // This blend adds nothing of the brush and keeps the canvas times (1 - brush alpha). An opaque
  // brush leaves 0; one of alpha 128 leaves 127 of 255. The red stays at 255 there because the
  // image is read back with straight alpha.
  eraser->setBlend(BlendMode(gl::ZERO, gl::ONE_MINUS_SRC_ALPHA));
  Sprite* halfEraser = cornerSprite(8, Rgba8(255, 255, 255, 128), 8, 8);
  halfEraser->setBlend(BlendMode(gl::ZERO, gl::ONE_MINUS_SRC_ALPHA));
  canvas->begin();
  eraser->visit();
  halfEraser->visit();
  canvas->end();
  Image* content = canvas->readImage();
  EXPECT_EQ(imagePixel(content, 2, 2).a, 0);
  EXPECT_TRUE(near(imagePixel(content, 12, 12), Rgba8(255, 0, 0, 127)));
  EXPECT_TRUE(near(imagePixel(content, 12, 2), kRed));
}

TEST_F(RenderTest, RenderTextureReadsBackStraightAlpha) {
  RenderTexture* canvas = RenderTexture::create(4, 4);
  canvas->clear(RgbaF(1, 0.5f, 0, 0.5f));
  // The clear colour is taken as straight alpha, so half transparency must not darken it: red
  // returns as 255, not 128.
  EXPECT_TRUE(near(imagePixel(canvas->readImage(), 1, 1), Rgba8(255, 128, 0, 128), 2));
}

TEST_F(RenderTest, RenderTextureSavesRelativeNamesInTheWritableFolder) {
  const std::string folder = tempPath("writable");
  ASSERT_EQ(::system(("mkdir -p " + folder).c_str()), 0);
  // A bare file name is resolved against this folder, which is why the file is loaded below by its
  // full path.
  ASSERT_TRUE(files().setWritablePath(folder));
  RenderTexture* canvas = RenderTexture::create(4, 4);
  canvas->clear(RgbaF(0, 1, 0, 1));
  EXPECT_TRUE(canvas->save("cake.png", Alpha::Keep));
  Image* loaded = Image::create();
  ASSERT_TRUE(loaded->loadFile(folder + "/cake.png"));
  EXPECT_TRUE(near(imagePixel(loaded, 0, 0), kGreen));
  EXPECT_TRUE(canvas->save(folder + "/cake.jpg", Alpha::Drop)) << "absolute paths are used as given";
  EXPECT_FALSE(canvas->save("/nonexistent-folder/cake.png", Alpha::Keep));
  ::system(("rm -rf " + folder).c_str());
}

TEST_F(RenderTest, RenderTextureKeepsContentOverBackgroundAndForeground) {
  RenderTexture* canvas = RenderTexture::create(4, 4);
  canvas->clear(RgbaF(0, 0, 1, 1));
  // The canvas must save its pixels on this notice and restore them on the next. The white clear
  // in between stands for lost contents, so reading blue proves that the saved copy came back.
  NotificationCenter::getInstance()->postNotification("event_come_to_background");
  canvas->clear(RgbaF(1, 1, 1, 1));  // what a lost context might leave behind
  NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
  EXPECT_TRUE(near(imagePixel(canvas->readImage(), 1, 1), kBlue));
}

TEST_F(RenderTest, RenderTextureInsideAFrameRestoresTheFrameTarget) {
  RenderTexture* canvas = RenderTexture::create(8, 8);
  renderer().beginFrame();
  cornerSprite(4, kRed, 40, 40)->visit(renderer(), Affine::Identity);
  // The canvas is begun while a frame is open. Red is drawn to the frame before it and green after
  // it, and both have to be there at the end.
  canvas->begin(RgbaF(0, 0, 1, 1));
  cornerSprite(4, kGreen, 0, 0)->visit();
  canvas->end();
  cornerSprite(4, kGreen, 50, 10)->visit(renderer(), Affine::Identity);
  renderer().endFrame();
  frame_ = renderer().readFrame();
  EXPECT_TRUE(near(pixel(42, 42), kRed));
  EXPECT_TRUE(near(pixel(52, 12), kGreen));
  EXPECT_TRUE(near(pixel(2, 2), kBlack)) << "the canvas drawing stays in the canvas";
  EXPECT_TRUE(near(imagePixel(canvas->readImage(), 1, 1), kGreen));
}

// A frame of 128 x 192 pixels for a 64 x 96 point design.
class CaptureTest : public RenderTest {
 protected:
  // Calls makeGraphics directly in place of the base SetUp, which would create the 64 x 64 frame.
  void SetUp() override { makeGraphics(128, 192); }
};

TEST_F(CaptureTest, VisibleSizeCaptureEqualsTheScreenAtDesignResolution) {
  View* view = View::createWithFrame("test", Size(128, 192));
  Director::getInstance()->setView(view);
  // Both sides scale by exactly 2 (128 / 64 and 192 / 96), so NoBorder has nothing to crop and a
  // design point maps to a 2 x 2 block of frame pixels.
  view->setDesignResolutionSize(64, 96, ResolutionPolicy::NoBorder);
  Scene* scene = Scene::create();
  Layer* layer = Layer::create();
  layer->addChild(cornerSprite(16, kRed, 8, 70));
  layer->addChild(cornerSprite(20, kGreen, 40, 4));
  scene->addChild(layer);
  drawFrame(scene);
  // The capture is sized in design points, not in frame pixels, so it has half the frame's
  // resolution each way.
  RenderTexture* capture = RenderTexture::create(64, 96, PixelFormat::RGBA8888, DepthStencil::D24S8);
  capture->begin();
  layer->visit();
  capture->end();
  Image* content = capture->readImage();
  for (int y = 2; y < 96; y += 6) {
    for (int x = 2; x < 64; x += 6) {
      // Capture pixel (x, y) covers frame pixels 2x and 2x + 1 across and likewise upwards; for x
      // = 8 the frame column read is 17.
      const Rgba8 screen = pixel(2 * x + 1, 2 * y + 1);
      const Rgba8 captured = imagePixel(content, x, y);
      // The capture's background is transparent while the screen's is opaque black, so alpha is
      // forced to 255 and the colours alone are compared.
      ASSERT_TRUE(near(Rgba8(captured.r, captured.g, captured.b, 255), screen))
          << "at (" << x << ", " << y << ")";
    }
  }
}

TEST_F(RenderTest, RenderTextureDroppedWhileBegunHandsTheTargetBack) {
  RenderTexture* canvas = RenderTexture::create(8, 8);
  canvas->retain();
  renderer().beginFrame();
  canvas->begin();
  canvas->release();
  // With the explicit reference given up, emptying the pool drops the last one and the canvas dies
  // between begin() and end(). The red sprite is created after this, as the drain would take it
  // along too.
  AutoreleasePool::instance().drain();
  cornerSprite(4, kRed, 10, 10)->visit(renderer(), Affine::Identity);
  renderer().endFrame();
  frame_ = renderer().readFrame();
  EXPECT_TRUE(near(pixel(12, 12), kRed));
}

TEST_F(RenderTest, EndWithoutBeginLeavesTheFrameTargetInPlace) {
  RenderTexture* canvas = RenderTexture::create(8, 8);
  renderer().beginFrame();
  // No begin() came before, so this must not disturb the open frame; the sprite drawn next has to
  // land there.
  canvas->end();
  cornerSprite(4, kRed, 10, 10)->visit(renderer(), Affine::Identity);
  renderer().endFrame();
  frame_ = renderer().readFrame();
  EXPECT_TRUE(near(pixel(12, 12), kRed));
}

TEST_F(RenderTest, ClipNodeClipsInsideRenderTextureWithStencil) {
  // The canvas gets a stencil buffer of its own, which the clip node needs to clip inside it.
  RenderTexture* canvas = RenderTexture::create(16, 16, PixelFormat::RGBA8888, DepthStencil::D24S8);
  ClipNode* clip = ClipNode::create(cornerSprite(8, kWhite, 0, 0));
  clip->addChild(cornerSprite(16, kRed, 0, 0));
  canvas->begin();
  clip->visit();
  canvas->end();
  Image* content = canvas->readImage();
  EXPECT_TRUE(near(imagePixel(content, 2, 2), kRed));
  // The red child covers this point but the 8 x 8 stencil does not, so the canvas stays
  // transparent here.
  EXPECT_EQ(imagePixel(content, 12, 12).a, 0);
  EXPECT_EQ(warningsContaining("without a stencil"), 0u);
}

}  // namespace
}  // namespace engine::test
