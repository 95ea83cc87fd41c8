/*
 * Checks line breaking, box alignment and UTF-8 decoding as plain functions, with no director or
 * scene. The break cases form a table: each text is decoded, broken with a fixed character width,
 * and turned back into byte strings to compare with the expected lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/label/TextLayout.h"
#include "engine/render/label/Utf8.h"

namespace engine::test {
namespace {

// Every character 10 points wide, so widths are easy to reason about.
std::vector<std::string> linesOf(const std::string& text, float wrapWidth) {
  std::vector<std::string> out;
  for (const TextLine& line : breakLines(decodeUtf8(text), wrapWidth, [](char32_t) { return 10.f; })) {
    // Each code point is narrowed to a char, which keeps its value just for ASCII, so the break
    // cases stay within ASCII.
    out.emplace_back(line.codes.begin(), line.codes.end());
  }
  return out;
}

struct BreakCase {
  const char* label;
  const char* text;
  float width;
  std::vector<std::string> lines;
};

TEST(TextLayout, BreaksAtNewlinesSpacesAndInsideLongWords) {
  // A width of 30 holds three characters. In "a bcdef" the 50-point word does not fit beside "a",
  // so the break falls at the space and the word then splits into "bcd" and "ef".
  const BreakCase cases[] = {
      {"empty text has no lines", "", 0, {}},
      {"no width never wraps", "ab cd ef", 0, {"ab cd ef"}},
      {"newlines always break", "ab\ncd", 0, {"ab", "cd"}},
      {"a trailing newline makes an empty line", "a\n", 0, {"a", ""}},
      {"an exact fit stays on one line", "abc", 30, {"abc"}},
      {"wraps at the space, dropping it", "ab cd", 30, {"ab", "cd"}},
      {"keeps as many words as fit", "ab cd ef", 50, {"ab cd", "ef"}},
      {"a space that overflows is the break", "abc def", 30, {"abc", "def"}},
      {"a word wider than the width breaks between characters", "abcdefg", 30, {"abc", "def", "g"}},
      {"a long word after a short one", "a bcdef", 30, {"a", "bcd", "ef"}},
      {"newlines and wrapping together", "ab cd\nef", 30, {"ab", "cd", "ef"}},
  };
  for (const BreakCase& c : cases) EXPECT_EQ(linesOf(c.text, c.width), c.lines) << c.label;
}

TEST(TextLayout, AlignsLinesAndBlocksInTheirBox) {
  EXPECT_EQ(alignedLineX(HAlign::Left, 100, 40), 0);
  // Centring halves the free space, (100 - 40) / 2 = 30, while Right takes all 60 of it.
  EXPECT_EQ(alignedLineX(HAlign::Center, 100, 40), 30);
  EXPECT_EQ(alignedLineX(HAlign::Right, 100, 40), 60);
  EXPECT_EQ(alignedBlockTop(VAlign::Top, 100, 40), 0);
  EXPECT_EQ(alignedBlockTop(VAlign::Center, 100, 40), 30);
  EXPECT_EQ(alignedBlockTop(VAlign::Bottom, 100, 40), 60);
  // A block taller than its box overflows: below with Top, above with Bottom.
  EXPECT_EQ(alignedBlockTop(VAlign::Bottom, 40, 100), -60);
}

TEST(Utf8, DecodesTextAndReplacesBrokenSequences) {
  // One character of each encoded length, from one byte to four.
  EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE6\xB0\xB4\xF0\x9F\x8D\xAC"), U"a\u00E9\u6C34\U0001F36C");
  EXPECT_EQ(decodeUtf8("\xC3"), U"\uFFFD");  // cut short at the end
  // The literal is split because a hex escape swallows every hex digit after it, so an "a" written
  // directly behind C3 would join the escape.
  EXPECT_EQ(decodeUtf8("\xC3"
                       "a"),
            U"\uFFFDa");                             // cut short by a plain byte, which is kept
  EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD");      // overlong
  EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD");  // a surrogate
  EXPECT_EQ(decodeUtf8("\xFF"
                       "b"),
            U"\uFFFDb");
}

}  // namespace
}  // namespace engine::test
