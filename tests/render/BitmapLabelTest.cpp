/*
 * Builds a small PNG atlas and a text glyph table in the temporary folder, makes labels from them
 * and checks their size, their pixels and the warnings they cause. The two files share one stem
 * and differ in their extension; the label is given the atlas path and the table is found beside
 * it. SetUp leaves a good table behind, and a case that needs another calls writeTable, which also
 * empties the font cache so that the next label is not served from the old text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/label/BitmapFont.h"
#include "engine/render/label/Label.h"
#include "tests/render/RenderFixture.h"

namespace engine::test {
namespace {

// A 3-glyph atlas: 'A' a red 8 x 10 block, 'B' a green one, 'C' blue; cells side by side.
class BitmapLabelTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    BitmapFont::clearCache();
    // One font per process: CTest runs these cases side by side, and one writes a broken table.
    stem = ::testing::TempDir() + "bitmap_label_font_" + std::to_string(::getpid());
    atlas = stem + ".png";
    const Rgba8 colours[3] = {kRed, kGreen, kBlue};
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 24; ++x) {
        const Rgba8& c = colours[x / 8];
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
      }
    Image* image = Image::create();
    ASSERT_TRUE(image->setPixels(rgba.data(), rgba.size(), 24, 10));
    ASSERT_TRUE(image->save(atlas, Alpha::Keep));
    // A glyph line holds the character code, the cell's x, y, width and height in the atlas, the
    // two offsets from the pen and the line top, and the advance. Code 66 thus takes the cell at x
    // 8, sits 1 below the line top and moves the pen by 10.
    writeTable(
        "lineHeight 12\nbase 10\n# A, B and C\nglyph 65 0 0 8 10 0 1 10\nglyph 66 8 0 8 10 0 1 10\n"
        "glyph 67 16 0 8 10 0 1 10\n");
  }
  void TearDown() override {
    // The cached fonts go first, while the graphics they were loaded under still exist; the base
    // TearDown destroys those.
    BitmapFont::clearCache();
    std::remove(atlas.c_str());
    std::remove((stem + ".glyphs").c_str());
    RenderTest::TearDown();
  }
  void writeTable(const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the cache is emptied.
    std::ofstream(stem + ".glyphs", std::ios::trunc) << text;
    BitmapFont::clearCache();
  }
  std::string stem, atlas;
};

TEST_F(BitmapLabelTest, DrawsTheAtlasGlyphsWithTheTableAdvances) {
  Label* label = Label::createBitmap("AxC", atlas);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->usesBitmapFont());
  // The advances of A and C add up to 10 + 10 = 20, and the height is the table's lineHeight, not
  // the glyph height of 10.
  EXPECT_EQ(label->contentSize(), Size(20, 12)) << "x is not in the table: no advance";
  label->setAnchor(Vec2(0, 0));
  label->setPosition(0, 0);
  drawFrame(label);
  // Line top at y = 12, glyphs one point below it, ten high: rows 1..10 from the bottom.
  EXPECT_TRUE(near(pixel(4, 5), kRed));
  EXPECT_TRUE(near(pixel(14, 5), kBlue));
  // A covers x 0..8 and C starts at the pen position 10, so column 9 belongs to the two-point gap.
  EXPECT_TRUE(near(pixel(9, 5), pixel(60, 60))) << "between the glyphs: background";
  EXPECT_TRUE(near(pixel(4, 11), pixel(60, 60))) << "above the glyph, inside the line";
}

TEST_F(BitmapLabelTest, CentresInItsDimensionsLikeATrueTypeLabel) {
  Label* label = Label::createBitmap("B", atlas, Size(40, 30), HAlign::Center, VAlign::Center);
  ASSERT_NE(label, nullptr);
  label->setAnchor(Vec2(0, 0));
  drawFrame(label);
  EXPECT_EQ(label->contentSize(), Size(40, 30));
  // The line's top is at 21 and the glyph hangs 1 below it, so B fills x 15..23 and y 10..20.
  EXPECT_TRUE(near(pixel(15 + 4, 9 + 5), kGreen));  // advance 10 centred: pen at 15; line at 9..21
  EXPECT_TRUE(near(pixel(4, 14), pixel(60, 60)));
}

TEST_F(BitmapLabelTest, BrokenFontFallsBackToTheEngineFontWithAnError) {
  const struct {
    const char* table;
    const char* why;
  } cases[] = {
      {"base 10\nglyph 65 0 0 8 10 0 1 10\n", "no line height"},
      {"lineHeight 12\nglyph 65 0 0 8\n", "a short glyph line"},
      {"lineHeight 12\nglyph -3 0 0 8 10 0 1 10\n", "a negative code"},
  };
  for (const auto& c : cases) {
    writeTable(c.table);
    // Warnings pile up in the fixture, so each round starts from an empty list to count its own.
    warnings_.clear();
    Label* label = Label::createBitmap("A", atlas);
    ASSERT_NE(label, nullptr) << c.why;
    EXPECT_FALSE(label->usesBitmapFont()) << c.why;
    EXPECT_EQ(warningsContaining("glyph table"), 1u) << c.why;
  }
  warnings_.clear();
  Label* missing = Label::createBitmap("A", "no/such/font.png");
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->usesBitmapFont());
  EXPECT_EQ(warningsContaining("no/such/font.png"), 2u) << "the font and the label say so";
}

}  // namespace
}  // namespace engine::test
