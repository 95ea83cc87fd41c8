// Sizes and transparent corners of the pictures whose geometry the game relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/assets_pictures/PictureProbe.h"
#include "tools/assets/pictures/Flavours.h"

namespace assets::testing {
namespace {

// A false clearCorners means that the corners are not checked, not that they must be opaque.
struct SizeCase {
  const char* path;
  int width;
  int height;
  bool clearCorners;  // a round or shaped sprite: every corner pixel transparent
};

const SizeCase kSizes[] = {
    {"images/loading/768X1136.jpg", 768, 1136, false},
    {"images/home/start_bg.jpg", 768, 1136, false},
    {"images/select/bg_choose.jpg", 768, 1136, false},
    {"images/cut/bg.jpg", 768, 1136, false},
    {"images/make/bg.jpg", 768, 1136, false},
    {"minigames/roll/2/bg.jpg", 768, 1136, false},
    {"minigames/lumo/bg.jpg", 768, 1136, false},
    {"minigames/shot/bg.jpg", 768, 1136, false},
    {"images/shop_fav/fav.jpg", 768, 1136, false},
    {"images/dialog/popup_bg.png", 392, 322, true},
    {"images/select/glass_bottle0.png", 260, 340, true},
    {"images/select/glass_shadow.png", 260, 340, true},
    {"images/select/glass_bottle1.png", 260, 340, true},
    {"images/select/one_apple.png", 60, 60, true},
    {"images/select/one_grape_watermelon.png", 60, 60, true},
    {"images/select/one_pineapple_melon.png", 60, 60, true},
    {"tovi_studio/studio_ui/choose_flavor/coin.png", 64, 64, true},
    {"tovi_studio/studio_ui/common/number.png", 240, 34, false},
    {"images/cut/special_cutter.png", 190, 170, true},
    {"controlTip_bg.png", 200, 200, false},
    {"controlTip_bg_Clear.png", 200, 200, true},
    {"minigames/lumo/frame.png", 640, 640, true},
    {"minigames/lumo/bottom-frame1_3.png", 128, 128, true},
    {"minigames/lumo/bottom-frame1_5_1.png", 128, 128, true},
    {"images/gift/get_box.png", 134, 134, true},
    {"images/gift/box.png", 538, 600, true},
    {"images/batter/apple/batter5_4.png", 328, 170, true},
    {"tovi_studio/studio_ui/take_photo/photo_frame.png", 360, 680, true},
    {"tovi_studio/studio_ui/decoration/sub_box.png", 620, 200, true},
    {"tovi_studio/studio_ui/gift_house/gift_box.png", 560, 760, true},
    {"minigames/roll/1/pipeline1.png", 522, 900, true},
    {"minigames/roll/2/pipeline.png", 600, 1040, true},
    {"minigames/roll/3/pipeline.png", 560, 960, true},
};

// The size is checked twice, as the catalogue declares it and as the drawing turns out, because a
// renderer could return a surface of another size than declared.
TEST(PictureGeometry, SizesAndCornersMatchTheGame) {
  for (const SizeCase& expected : kSizes) {
    SCOPED_TRACE(expected.path);
    const Picture& picture = pictureAt(expected.path);
    EXPECT_EQ(picture.width, expected.width);
    EXPECT_EQ(picture.height, expected.height);
    const Surface surface = renderPicture(picture);
    EXPECT_EQ(surface.width(), expected.width);
    EXPECT_EQ(surface.height(), expected.height);
    if (expected.clearCorners) {
      const double w = expected.width, h = expected.height;
      // Corners are sampled at pixel centres. For a width of 60 the right one is 59.5, which falls
      // in column 59. Sampling at 60 would lie outside the surface, where alphaAt returns 0, and
      // the check would pass whatever was drawn.
      for (auto [x, y] : {std::pair{0.5, 0.5}, std::pair{w - 0.5, 0.5}, std::pair{0.5, h - 0.5},
                          std::pair{w - 0.5, h - 0.5}}) {
        EXPECT_LT(alphaAt(surface, x, y), 0.05) << "corner " << x << "," << y;
      }
    }
  }
}

TEST(PictureGeometry, TiltTracksHoldTheirWindows) {
  // Half-sizes that put each exit inside its win window (level 2: a ball falling past the floor end at
  // u = 73.1 must stay left of x = 550) and the ball start inside the track.
  struct Track {
    const char* path;
    double minHalfWidth, maxHalfWidth, minHalfHeight;
  };
  // Level 1 is 522 by 900, so its half-sizes are 261, between 231.0 and 304.3, and 450, above
  // 423.0. Level 2 gives 300 and 520, level 3 gives 280 and 480. Resizing a track has to keep it
  // within these limits.
  for (const Track& track : {Track{"minigames/roll/1/pipeline1.png", 231.0, 304.3, 423.0},
                             Track{"minigames/roll/2/pipeline.png", 271.9, 446.9, 482.4},
                             Track{"minigames/roll/3/pipeline.png", 263.1, 353.6, 456.2}}) {
    SCOPED_TRACE(track.path);
    const Picture& picture = pictureAt(track.path);
    // Dividing by 2.0 keeps the half point of an odd width.
    EXPECT_GT(picture.width / 2.0, track.minHalfWidth);
    EXPECT_LT(picture.width / 2.0, track.maxHalfWidth);
    EXPECT_GT(picture.height / 2.0, track.minHalfHeight);
  }
}

// Slices have the same canvas as their whole fruit, so a slice placed at the fruit's position
// lines up without an offset of its own. The other families need only a common size or an upper
// limit.
TEST(PictureGeometry, FamiliesShareTheirSizes) {
  for (const Ingredient& fruit : ingredients()) {
    SCOPED_TRACE(fruit.name);
    const Picture& whole = pictureAt("images/cut/" + fruit.name + ".png");
    for (int piece = 1; piece <= fruit.pieces; ++piece) {
      const Picture& slice = pictureAt("images/cut/" + fruit.name + "1_" + std::to_string(piece) + ".png");
      EXPECT_EQ(slice.width, whole.width);
      EXPECT_EQ(slice.height, whole.height);
    }
    EXPECT_GE(whole.height, 130);
  }
  // Collects the distinct sizes, so any number of equal icons leaves one entry.
  std::set<std::pair<int, int>> iconSizes;
  for (const auto& picture : catalogue()) {
    if (picture.path.rfind("images/select_mac/", 0) == 0) {
      EXPECT_LE(picture.height, 550) << picture.path;
    }
    if (picture.path.rfind("images/dec/icon/", 0) == 0) iconSizes.insert({picture.width, picture.height});
    if (picture.path.rfind("images/select/flavor_card/", 0) == 0) {
      EXPECT_LE(picture.width, 150) << picture.path;
      EXPECT_LE(picture.height, 190) << picture.path;
    }
    for (const char* folder : {"images/dec/sticker/", "images/dec/card/", "images/dec/extras/"}) {
      if (picture.path.rfind(folder, 0) == 0) {
        // Limiting the longer side lets a picture be upright or wide.
        EXPECT_LE(std::max(picture.width, picture.height), 180) << picture.path;
      }
    }
  }
  // Fails when icons differ and also when none were found. It must stop the test, because the next
  // line reads the first entry.
  ASSERT_EQ(iconSizes.size(), 1u);
  EXPECT_LE(iconSizes.begin()->second, 136);
}

// The atlas is ten cells of 24 by 34 in one row, so a digit's cell starts at 24 times the digit.
TEST(PictureGeometry, DigitAtlasKeepsEachGlyphInItsCell) {
  const Surface atlas = renderPicture(pictureAt("tovi_studio/studio_ui/common/number.png"));
  for (int digit = 0; digit < 10; ++digit) {
    SCOPED_TRACE(digit);
    double ink = 0;
    // Only the inner part of the cell is summed: for digit 3, whose cell starts at 72, columns 76
    // to 91 and rows 4 to 29. That is 416 pixels, so a glyph must fill roughly a tenth of them to
    // count as present.
    for (int x = digit * 24 + 4; x < digit * 24 + 20; ++x) {
      for (int y = 4; y < 30; ++y) ink += alphaAt(atlas, x + 0.5, y + 0.5);
    }
    EXPECT_GT(ink, 40) << "glyph missing";
    // The seam between two cells stays clear so neighbouring glyphs never bleed in.
    for (int y = 0; y < 34; ++y) EXPECT_LT(alphaAt(atlas, digit * 24 + 0.5, y + 0.5), 0.2);
  }
}

}  // namespace
}  // namespace assets::testing
