/*
 * Covers the path from picture files to textures: decoding into an image, turning that into a
 * premultiplied texture, sharing it through the cache, and holding it from sprites, frames and
 * animations. Images keep straight colour, and textures made from files or images premultiply it.
 * A picture that cannot be loaded yields a placeholder and an error line rather than null.
 * Lifetime tests drain the pool first, because a pooled reference would make a texture look used.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/runtime/Director.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Image.h"
#include "engine/scene/PictureCodec.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

using namespace engine;
using namespace scenetest;

namespace {

// The cache comes from the Director and not from the fixture, so tests name the files they expect
// instead of assuming an empty cache.
class TextureTest : public SceneTest {
 protected:
  TextureCache& cache() { return *Director::getInstance()->getTextureCache(); }
  PictureFolder folder_;
};

// Row 0 is the top and pixels are 4 bytes: in a 2 x 2 image, (1, 1) starts at (1 * 2 + 1) * 4 =
// 12. There is no range check, so callers stay inside the image.
std::vector<uint8_t> pixelAt(const Image* image, int x, int y) {
  const uint8_t* p = image->data() + (static_cast<size_t>(y) * image->width() + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST_F(TextureTest, SizeComesFromTheHeaderAndPixelsArePremultipliedOnDemand) {
  // Top row red at half alpha, bottom row opaque blue.
  folder_.writePng("two.png", 1, 2, {200, 100, 50, 128, 0, 0, 255, 255});
  Texture* texture = cache().load("two.png");
  EXPECT_FALSE(texture->isPlaceholder());
  EXPECT_EQ(texture->size(), Size(1, 2));
  EXPECT_EQ(texture->pixelWidth(), 1);
  EXPECT_EQ(texture->pixelHeight(), 2);
  EXPECT_TRUE(texture->isPremultiplied());
  const Image* pixels = texture->pixels();
  ASSERT_EQ(pixels->dataLength(), 8u);
  EXPECT_TRUE(pixels->isPremultiplied());
  // Multiplied by 128 / 255, the channels 200, 100 and 50 become 100.4, 50.2 and 25.1, cut to
  // whole numbers. Alpha is kept.
  EXPECT_EQ(pixelAt(pixels, 0, 0), (std::vector<uint8_t>{100, 50, 25, 128}));
  EXPECT_EQ(pixelAt(pixels, 0, 1), (std::vector<uint8_t>{0, 0, 255, 255}));
}

TEST_F(TextureTest, MissingOrUnreadablePictureGivesThePlaceholderAndOneError) {
  // The inputs fail at different points: no file, a PNG signature followed by junk, no picture at
  // all, one pixel over the side limit, and a valid JPEG of the progressive kind, which the loader
  // does not accept.
  folder_.writeBytes("broken.png", "\x89PNG\r\n\x1a\nnot really");
  folder_.writeBytes("text.png", "hello");
  folder_.writeSolidPng("huge.png", kMaxPictureSide + 1, 1, Rgba8::White);
  folder_.writeJpeg("progressive.jpg", 8, 8, Rgb8(10, 20, 30), true);
  for (const char* name : {"missing.png", "broken.png", "text.png", "huge.png", "progressive.jpg"}) {
    SCOPED_TRACE(name);
    // A new log for each name lets the check below demand exactly one line that carries the name
    // as requested.
    ErrorLog log;
    Texture* texture = cache().load(name);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isPlaceholder());
    EXPECT_EQ(texture->size(), Size::Zero);
    EXPECT_EQ(log.lines, (std::vector<std::string>{std::string("cannot load picture: ") + name}));
    EXPECT_EQ(cache().find(name), nullptr);
  }
}

// If the failure were remembered under the path, a file that appears later could never be loaded.
TEST_F(TextureTest, PlaceholderIsNotCachedUnderThePath) {
  ErrorLog log;
  EXPECT_TRUE(cache().load("late.png")->isPlaceholder());
  folder_.writeSolidPng("late.png", 3, 2, Rgba8::White);
  Texture* texture = cache().load("late.png");
  EXPECT_FALSE(texture->isPlaceholder());
  EXPECT_EQ(texture->size(), Size(3, 2));
}

TEST_F(TextureTest, CacheSharesFindsAndRemoves) {
  folder_.writeSolidPng("a.png", 2, 2, Rgba8::White);
  folder_.writeSolidPng("b.png", 2, 2, Rgba8::Black);
  Texture* a = cache().load("a.png");
  EXPECT_EQ(cache().load("a.png"), a);
  EXPECT_EQ(cache().load(folder_.file("a.png")), a);  // keyed by the resolved path
  EXPECT_EQ(cache().find("b.png"), nullptr);          // find never loads
  Texture* b = cache().load("b.png");
  RefPtr<Sprite> user(Sprite::create("a.png"));
  // Drops the pool's references, leaving b to the cache alone and a to the cache and the sprite.
  // Without this, removeUnused would see b as still in use.
  AutoreleasePool::instance().drain();

  cache().removeUnused();
  EXPECT_EQ(cache().find("a.png"), a);  // the sprite still holds it
  EXPECT_EQ(cache().find("b.png"), nullptr);

  // This only gives up the cache's reference; the sprite keeps the texture alive.
  cache().remove(a);
  EXPECT_EQ(cache().find("a.png"), nullptr);
  EXPECT_EQ(user->texture(), a);  // users keep drawing it
  Texture* fresh = cache().load("a.png");
  // The old texture still exists, so its address cannot have been reused and comparing pointers
  // proves that a second texture was made.
  EXPECT_NE(fresh, a);
  cache().remove("a.png");
  EXPECT_EQ(cache().find("a.png"), nullptr);
  (void)b;
}

TEST_F(TextureTest, TextureFromImageStaysOutOfTheCache) {
  RefPtr<Image> image(Image::create());
  const std::vector<uint8_t> rgba = {255, 255, 255, 0, 10, 20, 30, 255};
  ASSERT_TRUE(image->setPixels(rgba.data(), rgba.size(), 2, 1));
  RefPtr<Texture> texture(Texture::create(image.get()));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->size(), Size(2, 1));
  // White with alpha 0 turns into plain zeros, which shows that the texture premultiplies what the
  // image holds straight.
  EXPECT_EQ(pixelAt(texture->pixels(), 0, 0), (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(pixelAt(texture->pixels(), 1, 0), (std::vector<uint8_t>{10, 20, 30, 255}));

  RefPtr<Image> empty(Image::create());
  // An image without pixels gives null, not the placeholder that a failed file load gives.
  EXPECT_EQ(Texture::create(empty.get()), nullptr);
  EXPECT_EQ(Texture::create(nullptr), nullptr);
}

TEST_F(TextureTest, EveryDyingTextureReachesTheRenderersHook) {
  std::vector<const Texture*> forgotten;
  // The hook gets the texture while it is being destroyed, so only its address is kept, for
  // comparison.
  Texture::setDestroyHook([&](Texture& texture) { forgotten.push_back(&texture); });
  RefPtr<Image> image(Image::create());
  const std::vector<uint8_t> rgba(4, 255);
  ASSERT_TRUE(image->setPixels(rgba.data(), rgba.size(), 1, 1));
  const Texture* texture = Texture::create(image.get());  // never given a handle
  AutoreleasePool::instance().drain();
  // The hook refers to a local vector, so it has to be removed before the test returns.
  Texture::setDestroyHook(nullptr);
  EXPECT_EQ(forgotten, (std::vector<const Texture*>{texture}));
}

TEST_F(TextureTest, ImageDecodesPngAndJpegStraight) {
  folder_.writePng("rgba.png", 2, 1, {200, 100, 50, 128, 1, 2, 3, 255});
  folder_.writeGreyPng("grey.png", 2, 2, 77);
  folder_.writeJpeg("photo.jpg", 8, 8, Rgb8(200, 40, 90), false);
  folder_.writeSolidPng("named-wrong.jpg", 1, 1, Rgba8(9, 8, 7, 6));

  // One image is loaded again and again; a new load replaces the size, the pixels and the alpha
  // flag of the previous one.
  RefPtr<Image> image(Image::create());
  ASSERT_TRUE(image->loadFile("rgba.png"));
  EXPECT_EQ(image->width(), 2);
  EXPECT_EQ(image->height(), 1);
  EXPECT_TRUE(image->hasAlpha());
  EXPECT_EQ(pixelAt(image.get(), 0, 0), (std::vector<uint8_t>{200, 100, 50, 128}));

  ASSERT_TRUE(image->loadFile("grey.png"));
  // One grey byte per pixel is widened to four, so 2 x 2 gives 16 bytes, with alpha filled in as
  // 255.
  EXPECT_EQ(image->dataLength(), 16u);
  EXPECT_FALSE(image->hasAlpha());
  EXPECT_EQ(pixelAt(image.get(), 1, 1), (std::vector<uint8_t>{77, 77, 77, 255}));

  ASSERT_TRUE(image->loadFile(folder_.file("photo.jpg")));  // absolute path
  EXPECT_EQ(image->width(), 8);
  const std::vector<uint8_t> jpegPixel = pixelAt(image.get(), 3, 3);
  // JPEG loses precision even at quality 100, so a solid colour may return a few steps off.
  EXPECT_NEAR(jpegPixel[0], 200, 3);
  EXPECT_NEAR(jpegPixel[1], 40, 3);
  EXPECT_NEAR(jpegPixel[2], 90, 3);
  EXPECT_EQ(jpegPixel[3], 255);

  ASSERT_TRUE(image->loadFile("named-wrong.jpg"));  // the content decides the format
  EXPECT_EQ(pixelAt(image.get(), 0, 0), (std::vector<uint8_t>{9, 8, 7, 6}));
}

TEST_F(TextureTest, ImageExpandsEveryPngKindToStraightRgba) {
  using Kind = PictureFolder::PngKind;
  struct Case {
    const char* what;
    int width;
    Kind kind;
    std::vector<uint8_t> row;
    std::vector<uint8_t> expected;  // the first row, RGBA
    bool hasAlpha;
  };
  // Results are 8-bit RGBA whatever the file stores. The 16-bit sample 0x40 0x40 becomes 64. The
  // palette has one alpha entry, so index 1 stays opaque. In the 1-bit row, 0x80 holds the bits 1
  // and 0 for its two pixels, which become 255 and 0.
  const Case cases[] = {
      {"16-bit RGBA keeps the high bytes",
       2,
       {16, PNG_COLOR_TYPE_RGBA, false, {}, {}},
       {0x80, 0x80, 0x40, 0x40, 0xff, 0xff, 0xff, 0xff, 0x10, 0x10, 0x20, 0x20, 0x30, 0x30, 0x80, 0x80},
       {128, 64, 255, 255, 16, 32, 48, 128},
       true},
      {"palette with transparency",
       2,
       {8, PNG_COLOR_TYPE_PALETTE, false, {Rgb8(10, 20, 30), Rgb8(40, 50, 60)}, {128}},
       {0, 1},
       {10, 20, 30, 128, 40, 50, 60, 255},
       true},
      {"grey with alpha",
       1,
       {8, PNG_COLOR_TYPE_GRAY_ALPHA, false, {}, {}},
       {77, 200},
       {77, 77, 77, 200},
       true},
      {"1-bit grey",
       2,
       {1, PNG_COLOR_TYPE_GRAY, false, {}, {}},
       {0x80},
       {255, 255, 255, 255, 0, 0, 0, 255},
       false},
      {"interlaced RGB",
       2,
       {8, PNG_COLOR_TYPE_RGB, true, {}, {}},
       {1, 2, 3, 4, 5, 6},
       {1, 2, 3, 255, 4, 5, 6, 255},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The height of 2 gives the interlaced case several passes to put together: Adam7 spreads a 2
    // x 2 picture over passes 1, 6 and 7. The file is overwritten on each round, so the image must
    // read it afresh.
    folder_.writeRawPng("kind.png", c.width, 2, c.kind, {c.row, c.row});
    RefPtr<Image> image(Image::create());
    ASSERT_TRUE(image->loadFile("kind.png"));
    EXPECT_EQ(image->height(), 2);
    // Asserted, not just expected, because the next check reads width * 4 bytes straight from the
    // buffer.
    ASSERT_EQ(image->dataLength(), static_cast<size_t>(c.width) * 2 * 4);
    EXPECT_EQ(std::vector<uint8_t>(image->data(), image->data() + c.width * 4), c.expected);
    EXPECT_EQ(image->hasAlpha(), c.hasAlpha);
  }
}

TEST_F(TextureTest, ImageRefusesBadInput) {
  RefPtr<Image> image(Image::create());
  {
    ErrorLog log;
    EXPECT_FALSE(image->loadFile("nowhere.png"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"cannot load picture: nowhere.png"}));
  }
  // Starts like a JPEG, so it gets past a signature check and has to fail in the decoder.
  const std::string junk = "\xFF\xD8\xFF garbage";
  EXPECT_FALSE(image->loadBytes(reinterpret_cast<const uint8_t*>(junk.data()), junk.size()));
  EXPECT_FALSE(image->loadBytes(nullptr, 0));
  // Twelve bytes do not make 2 x 2 pixels, which need 16, but fit 3 x 1 exactly.
  const std::vector<uint8_t> rgba(12, 0);
  EXPECT_FALSE(image->setPixels(rgba.data(), rgba.size(), 2, 2));
  EXPECT_TRUE(image->setPixels(rgba.data(), rgba.size(), 3, 1));
}

TEST_F(TextureTest, FramesAndAnimationsHoldTheirTextures) {
  folder_.writeSolidPng("f0.png", 4, 2, Rgba8::White);
  folder_.writeSolidPng("f1.png", 6, 3, Rgba8::White);
  RefPtr<FrameAnimation> animation(FrameAnimation::create());
  animation->addFrameFile("f0.png");
  animation->addFrameFile("f1.png");
  {
    ErrorLog log;
    // A missing picture still takes up a frame, so the indices and the timing of the others do not
    // shift.
    animation->addFrameFile("gone.png");
    EXPECT_EQ(log.lines.size(), 1u);
  }
  animation->setFrameDelay(0.2f);
  animation->setLoops(2);
  ASSERT_EQ(animation->frames().size(), 3u);
  EXPECT_EQ(animation->frames().at(1)->size(), Size(6, 3));
  EXPECT_TRUE(animation->frames().at(2)->texture()->isPlaceholder());
  // Loops count towards the total: 3 frames * 0.2 * 2 loops = 1.2.
  EXPECT_FLOAT_EQ(animation->totalDuration(), 1.2f);
  EXPECT_FALSE(animation->restoresOriginal());

  // From here on the animation's frames are what keeps f0.png in use, so removeUnused must leave
  // it cached.
  AutoreleasePool::instance().drain();
  cache().removeUnused();
  EXPECT_NE(cache().find("f0.png"), nullptr);

  SpriteFrame* empty = SpriteFrame::create();
  EXPECT_EQ(empty->texture(), nullptr);
  EXPECT_EQ(empty->rect(), Rect::Zero);
}

TEST_F(TextureTest, FrameCacheWarnsForUnknownNames) {
  FrameCache& frames = FrameCache::instance();
  SpriteFrame* frame = SpriteFrame::create();
  frames.add("known", frame);
  EXPECT_EQ(frames.find("known"), frame);
  std::vector<std::string> warnings;
  // ErrorLog keeps errors only, so the warning needs its own sink. It refers to a local vector and
  // must be taken out before the test ends.
  LogSink previous = setLogSink([&](LogLevel level, const std::string&, const std::string& text) {
    if (level == LogLevel::Warn) warnings.push_back(text);
  });
  EXPECT_EQ(frames.find("unknown"), nullptr);
  setLogSink(previous);
  EXPECT_EQ(warnings.size(), 1u);
  // The frame cache is one shared instance, so its entry must not stay behind for later tests.
  frames.clear();
}

}  // namespace
