/*
 * Lays out labels with real font files and checks their size, line breaking, alignment, fallback
 * font and final drawing. Positions of glyphs are not asked from the label but measured from the
 * alpha of its texture by inkBounds, which converts texture rows into the label's y-up content
 * space. Exact comparisons are kept for sizes and for labels measured against each other, while
 * positions that depend on glyph shapes get a tolerance. The last test adds a label to the stage
 * and inspects the quad that the fixture's renderer recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/label/FontFace.h"
#include "engine/render/label/Label.h"
#include "tests/render_nodes/NodeFixture.h"

namespace engine::test {
namespace {

// This file has to be installed on the machine that runs the tests. If it were missing, createTTF
// would use the fallback font and the tests would measure that instead.
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The box of the drawn glyph pixels, in the label's content space; optionally only those of
// texture rows [firstRow, endRow).
Rect inkBounds(Label* label, int firstRow = 0, int endRow = 1 << 20) {
  Texture* texture = label->texture();
  // A label with empty text has no texture, which counts as no ink.
  if (!texture) return Rect::Zero;
  const Image* image = texture->pixels();
  // The minimums start past the last pixel and the maximums at -1, so the first inked pixel sets
  // all four. A maxX that is still -1 afterwards means nothing was drawn in these rows.
  int minX = image->width(), minY = image->height(), maxX = -1, maxY = -1;
  for (int y = firstRow; y < std::min(endRow, image->height()); ++y) {
    for (int x = 0; x < image->width(); ++x) {
      // Alpha is the fourth byte of each pixel. The cast makes the index arithmetic run in size_t.
      if (image->data()[(static_cast<size_t>(y) * image->width() + x) * 4 + 3] == 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return Rect::Zero;
  // The area places the texture in content space. With its top at 50 and ink in rows 3 to 10, the
  // box runs from 50 - 11 = 39 up to 50 - 3 = 47, which is 8 rows high.
  const Rect& area = label->textureArea();
  // Texture rows run down from the area's top.
  return Rect(area.minX() + minX, area.maxY() - (maxY + 1), maxX + 1 - minX, maxY + 1 - minY);
}

using LabelTest = NodeTest;

TEST_F(LabelTest, SizeFollowsTheTextWithoutDimensions) {
  Label* label = Label::createTTF("", kBoldFont, 30);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->contentSize(), Size::Zero) << "empty text";
  EXPECT_EQ(label->anchor(), Vec2(0.5f, 0.5f));

  const float lineHeight = label->lineHeight();
  // The line height is a whole number, so the height of several lines is an exact multiple and can
  // be compared without a tolerance.
  EXPECT_EQ(lineHeight, std::ceil(lineHeight));
  EXPECT_GE(lineHeight, 30.f);
  EXPECT_LE(lineHeight, 45.f);

  // After the loop this holds the width of "abc def", which is also the wider line of the two-line
  // text checked below.
  float previousWidth = 0;
  for (const char* text : {"a", "ab", "abc", "abc def"}) {
    label->setText(text);
    EXPECT_GT(label->contentSize().width, previousWidth) << text;
    EXPECT_EQ(label->contentSize().height, lineHeight) << text;
    previousWidth = label->contentSize().width;
  }
  label->setText("abc\nabc def");
  EXPECT_EQ(label->contentSize(), Size(previousWidth, 2 * lineHeight)) << "widest of two lines";
  EXPECT_EQ(label->text(), "abc\nabc def");
}

TEST_F(LabelTest, FixedDimensionsHoldWhileTheTextWraps) {
  Label* label = Label::createTTF("one two three four five six", kBoldFont, 30, Size(120, 50));
  EXPECT_EQ(label->contentSize(), Size(120, 50));
  // Three or more lines of at least 30 each need 90 or more, so the block cannot fit into a height
  // of 50. The size stays fixed and the surplus hangs out at the bottom.
  EXPECT_GT(label->lineCount(), 2u);
  EXPECT_LE(inkBounds(label).maxX(), 120.f);
  // The lines below the box are still drawn, under its bottom edge.
  EXPECT_LT(inkBounds(label).minY(), 0.f);

  label->setDimensions(120, 0);
  EXPECT_EQ(label->contentSize(), Size(120, label->lineCount() * label->lineHeight()))
      << "height 0: the block";
  label->setText("");
  // The fixed width stays although there is no text, while the free height shrinks to that of zero
  // lines.
  EXPECT_EQ(label->contentSize(), Size(120, 0));
  EXPECT_EQ(label->texture(), nullptr);
}

TEST_F(LabelTest, AWordWiderThanTheWidthBreaksBetweenCharacters) {
  // The text has no space to break at, so wrapping at words alone would leave one line far wider
  // than 70.
  Label* label = Label::createTTF("WWWWWWWWWW", kBoldFont, 30, Size(70, 0));
  EXPECT_GT(label->lineCount(), 2u);
  EXPECT_LE(inkBounds(label).maxX(), 70.f);
}

struct AlignCase {
  HAlign h;
  VAlign v;
  // Only centred axes read their value. -1 marks an axis that is compared with an edge of the box
  // instead.
  float inkX;  // where the ink's middle should lie, roughly
  float inkY;
};

TEST_F(LabelTest, AlignmentShiftsTheGlyphBlock) {
  const Size box(300, 200);
  const AlignCase cases[] = {
      {HAlign::Left, VAlign::Top, -1, -1},
      {HAlign::Center, VAlign::Center, 150, 100},
      {HAlign::Right, VAlign::Bottom, -1, -1},
      {HAlign::Center, VAlign::Top, 150, -1},
  };
  for (const AlignCase& c : cases) {
    Label* label = Label::createTTF("Hi", kBoldFont, 30, box, c.h, c.v);
    const Rect ink = inkBounds(label);
    // Ink does not fill the whole height of a line, since "Hi" has nothing below the baseline.
    // Vertical checks therefore allow half a line, while horizontal ones allow 5.
    const float slack = label->lineHeight() / 2;
    ASSERT_GT(ink.size.width, 0);
    switch (c.h) {
      case HAlign::Left:
        EXPECT_NEAR(ink.minX(), 0, 5);
        break;
      case HAlign::Center:
        EXPECT_NEAR(ink.midX(), c.inkX, 5);
        break;
      case HAlign::Right:
        EXPECT_NEAR(ink.maxX(), box.width, 5);
        break;
    }
    switch (c.v) {
      case VAlign::Top:
        EXPECT_NEAR(ink.maxY(), box.height, slack);
        break;
      case VAlign::Center:
        EXPECT_NEAR(ink.midY(), c.inkY, slack);
        break;
      case VAlign::Bottom:
        EXPECT_NEAR(ink.minY(), 0, slack);
        break;
    }
    EXPECT_EQ(label->contentSize(), box);
  }
}

TEST_F(LabelTest, CentredLinesOfAFreeLabelCentreOnTheWidestLine) {
  Label* left = Label::createTTF("a\nwide line", kBoldFont, 30);
  Label* centred = Label::createTTF("a\nwide line", kBoldFont, 30, Size::Zero, HAlign::Center);
  EXPECT_EQ(left->contentSize(), centred->contentSize());
  // The height of one line in texture rows. Rows before this belong to the short line "a", those
  // from here on to the wide line.
  const int lineRows = static_cast<int>(left->lineHeight());
  // The short top line moves to the middle; the widest line stays where it was.
  EXPECT_NEAR(inkBounds(centred, 0, lineRows).midX(), centred->contentSize().width / 2, 3);
  EXPECT_NEAR(inkBounds(left, 0, lineRows).minX(), 0, 3);
  EXPECT_EQ(inkBounds(centred, lineRows).minX(), inkBounds(left, lineRows).minX());
}

TEST_F(LabelTest, MissingOrBrokenFontFallsBackWithAnError) {
  writeResource("fonts/not-a-font.ttf", "plain text, no outlines");
  // This label already uses the fallback font, so its size is what each broken path below must
  // also produce.
  const Label* reference = Label::createSystem("Hello", "Arial", 24);
  EXPECT_EQ(reference->fontFile(), kFallbackFontPath);
  EXPECT_EQ(logsAt(LogLevel::Error, "font"), 0u) << "a system name is only a hint";

  for (const char* path : {"fonts/missing.ttf", "fonts/not-a-font.ttf", ""}) {
    // Clearing the log in each pass ties the count of 1 to the current path. For the empty path
    // the search text is only the fixed prefix, which would also match the errors of earlier
    // passes.
    logLines.clear();
    Label* label = Label::createTTF("Hello", path, 24);
    ASSERT_NE(label, nullptr) << path;
    EXPECT_EQ(logsAt(LogLevel::Error, std::string("cannot load font: ") + path), 1u) << path;
    EXPECT_EQ(label->fontFile(), kFallbackFontPath) << path;
    EXPECT_EQ(label->contentSize(), reference->contentSize()) << path;
  }
}

TEST_F(LabelTest, CharactersTheFontLacksTakeNoRoom) {
  Label* plain = Label::createTTF("ab", kBoldFont, 30);
  // U+10FFFD is a private-use code point without a glyph in this font. It must not be replaced by
  // a visible box, as that would widen the label.
  Label* withUnknown = Label::createTTF("a\U0010FFFDb", kBoldFont, 30);
  EXPECT_EQ(withUnknown->contentSize(), plain->contentSize());
}

TEST_F(LabelTest, GlyphsAreSharedPerFontAndSize) {
  // The comparison is of identity: the same path and size must give the same face object, so
  // glyphs are rasterised once. A different size gives another face, and size 0 gives none.
  EXPECT_EQ(FontFace::load(kBoldFont, 30), FontFace::load(kBoldFont, 30));
  EXPECT_NE(FontFace::load(kBoldFont, 30), FontFace::load(kBoldFont, 40));
  EXPECT_EQ(FontFace::load(kBoldFont, 0), nullptr);
}

TEST_F(LabelTest, DrawsItsTextureTintedByTextColourNodeColourAndOpacity) {
  Label* label = Label::createTTF("Hi", kBoldFont, 30);
  label->setTextColor(Rgba8(200, 100, 50, 255));
  // Text colour and node colour multiply, so the zero blue here removes the blue of 50 from the
  // text colour.
  label->setColor(Rgb8(255, 255, 0));
  label->setOpacity(128);
  label->setAnchor(Vec2::Zero);
  label->setPosition(10, 20);
  stage->addChild(label);
  frames(1);

  // The whole label is drawn as one quad from its single texture, not as one quad for each glyph.
  ASSERT_EQ(renderer.quads.size(), 1u);
  const QuadCommand& quad = renderer.quads[0];
  EXPECT_EQ(quad.texture, label->texture());
  EXPECT_EQ(quad.blend, BlendMode::AlphaPremultiplied);
  // (200, 100, 0) at alpha 128, premultiplied.
  EXPECT_EQ(quad.vertices[0].color, Rgba8(100, 50, 0, 128));
  // Vertex 0 is at the left edge and vertex 3 at the top right. With a zero anchor the label's
  // origin sits at (10, 20), so the area is only shifted by that. The quad is as wide as the
  // texture has pixels, so glyphs are not rescaled.
  const Rect& area = label->textureArea();
  EXPECT_FLOAT_EQ(quad.vertices[0].x, 10 + area.minX());
  EXPECT_FLOAT_EQ(quad.vertices[3].y, 20 + area.maxY());
  EXPECT_FLOAT_EQ(quad.vertices[3].x - quad.vertices[0].x, label->texture()->pixelWidth());
}

}  // namespace
}  // namespace engine::test
