/*
 * Saves small images through Image::save, loads them back and compares the pixels, for PNG and
 * JPEG, and checks that failed saves leave nothing on disk. The fixture needs no graphics: it
 * installs the image writer before each test. Every temporary file name should come from path(),
 * which notes it for removal in TearDown.
 */
#include <cstdio>

#include "engine/render/ImageWriter.h"
#include "tests/render/RenderFixture.h"

namespace engine::test {
namespace {

// 4 x 2 picture with varied colour and alpha.
Image* patternImage() {
  // The fourth pixel is half transparent, and the fifth has a colour under alpha 0. Both would
  // change on a round trip that premultiplied the data.
  const uint8_t rgba[] = {255, 0,  0,  255, 0,   255, 0,   255, 0,  0,  255, 255, 200, 100, 50, 128,
                          10,  20, 30, 0,   255, 255, 255, 255, 90, 60, 30,  255, 0,   0,   0,  255};
  Image* image = Image::create();
  image->setPixels(rgba, sizeof rgba, 4, 2);
  return image;
}

class ImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override { installImageWriter(); }
  void TearDown() override {
    for (const std::string& path : written_) std::remove(path.c_str());
  }
  std::string path(const std::string& name) {
    // The name is noted before any file exists, so the file is removed even when a test stops
    // early; removing one that was never written does no harm. The process id keeps parallel runs
    // apart.
    written_.push_back("/tmp/candy-image-" + std::to_string(::getpid()) + "-" + name);
    return written_.back();
  }
  std::vector<std::string> written_;
};

TEST_F(ImageFileTest, PngKeepsEveryPixelAndAlpha) {
  Image* original = patternImage();
  const std::string file = path("keep.png");
  ASSERT_TRUE(original->save(file, Alpha::Keep));
  Image* loaded = Image::create();
  ASSERT_TRUE(loaded->loadFile(file));
  ASSERT_EQ(loaded->width(), 4);
  ASSERT_EQ(loaded->height(), 2);
  EXPECT_TRUE(loaded->hasAlpha());
  EXPECT_EQ(std::vector<uint8_t>(loaded->data(), loaded->data() + loaded->dataLength()),
            std::vector<uint8_t>(original->data(), original->data() + original->dataLength()));
}

TEST_F(ImageFileTest, PngWithoutAlphaIsOpaque) {
  // The upper-case extension is deliberate: the format must be recognised whatever the case.
  const std::string file = path("drop.PNG");
  ASSERT_TRUE(patternImage()->save(file, Alpha::Drop));
  Image* loaded = Image::create();
  ASSERT_TRUE(loaded->loadFile(file));
  EXPECT_FALSE(loaded->hasAlpha());
  // Byte offset 3 * 4 is the fourth pixel of the top row, (200, 100, 50, 128) in the source.
  EXPECT_EQ(loaded->data()[3 * 4 + 0], 200);  // colour kept where alpha was 128
  EXPECT_EQ(loaded->data()[3 * 4 + 3], 255);
}

TEST_F(ImageFileTest, PremultipliedImagesAreWrittenStraight) {
  // Dividing by alpha gives 100 * 255 / 128 = 199 and 50 * 255 / 128 = 100 after rounding, the
  // values expected below.
  const uint8_t premultiplied[] = {100, 50, 0, 128};
  Image* image = Image::create();
  image->adoptPixels(std::vector<uint8_t>(premultiplied, premultiplied + 4), 1, 1, true, true);
  const std::string file = path("premultiplied.png");
  ASSERT_TRUE(image->save(file, Alpha::Keep));
  Image* loaded = Image::create();
  ASSERT_TRUE(loaded->loadFile(file));
  EXPECT_TRUE(near(Rgba8(loaded->data()[0], loaded->data()[1], loaded->data()[2], loaded->data()[3]),
                   Rgba8(199, 100, 0, 128), 1));
}

TEST_F(ImageFileTest, JpegRoundTripIsCloseAndOpaque) {
  // A flat 16 x 16 block survives JPEG nearly unchanged.
  std::vector<uint8_t> rgba;
  for (int i = 0; i < 16 * 16; ++i) rgba.insert(rgba.end(), {200, 80, 40, 255});
  Image* image = Image::create();
  ASSERT_TRUE(image->setPixels(rgba.data(), rgba.size(), 16, 16));
  for (const char* name : {"flat.jpg", "flat.JPEG"}) {
    const std::string file = path(name);
    ASSERT_TRUE(image->save(file, Alpha::Keep)) << name;
    Image* loaded = Image::create();
    ASSERT_TRUE(loaded->loadFile(file)) << name;
    ASSERT_EQ(loaded->width(), 16);
    // A pixel in the middle of the block. JPEG is lossy, hence the tolerance of 4, and it stores
    // no alpha, so 255 comes back even though Alpha::Keep was asked for.
    const uint8_t* p = loaded->data() + (8 * 16 + 8) * 4;
    EXPECT_TRUE(near(Rgba8(p[0], p[1], p[2], p[3]), Rgba8(200, 80, 40, 255), 4)) << name;
  }
}

TEST_F(ImageFileTest, FailuresReturnFalseAndLeaveNoFile) {
  struct Case {
    std::string path;
    const char* why;
  };
  // The /proc entry fails because the kernel lets nobody create files there, so it holds even when
  // the tests run as root.
  const Case cases[] = {
      {"/nonexistent-folder/x.png", "missing folder"},
      {"/proc/candy.png", "unwritable place"},
      {path("picture.bmp"), "unknown extension"},
      {path("noextension"), "no extension"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(patternImage()->save(c.path, Alpha::Keep)) << c.why;
    EXPECT_EQ(std::fopen(c.path.c_str(), "rb"), nullptr) << c.why;
  }
  // An image that was never given pixels has nothing to write and must be refused too.
  EXPECT_FALSE(Image::create()->save(path("empty.png"), Alpha::Keep)) << "an empty image";
}

}  // namespace
}  // namespace engine::test
