/*
 * Splits text into lines that fit a width and computes where lines and blocks sit in a box.
 * breakLines() cuts at newlines and hands each paragraph to wrapParagraph(), which appends one or
 * more lines to the shared list. Widths come from the caller's advance function.
 */
#include "engine/render/label/TextLayout.h"

#include <cmath>

namespace engine {
namespace {

// Advances are sums of floats; a line that fits exactly must not wrap.
constexpr float kFitSlack = 0.01f;

float measure(const std::u32string& codes, const std::function<float(char32_t)>& advance) {
  float width = 0.f;
  for (char32_t code : codes) width += advance(code);
  return width;
}

// Greedy: characters are added until one overflows, then the last space becomes the break. With
// advances of 10 and a width of 50, "aaa bbb" overflows at the second b; the first b moves to a
// new line and "aaa" remains.
void wrapParagraph(const std::u32string& paragraph, float wrapWidth,
                   const std::function<float(char32_t)>& advance, std::vector<TextLine>& lines) {
  TextLine line;
  for (char32_t code : paragraph) {
    const float step = advance(code);
    const bool overflows = wrapWidth > 0.f && line.width + step > wrapWidth + kFitSlack;
    // A space that overflows ends the line itself and is dropped, so the next line does not begin
    // with it.
    if (overflows && code == U' ') {
      lines.push_back(std::move(line));
      line = TextLine();
      continue;
    }
    if (overflows && !line.codes.empty()) {
      const size_t space = line.codes.rfind(U' ');
      if (space != std::u32string::npos) {
        TextLine rest;
        rest.codes = line.codes.substr(space + 1);
        rest.width = measure(rest.codes, advance);
        line.codes.resize(space);
        line.width = measure(line.codes, advance);
        lines.push_back(std::move(line));
        line = std::move(rest);
      }
      // Still too wide (or no space to break at): the word breaks before this character.
      if (!line.codes.empty() && line.width + step > wrapWidth + kFitSlack) {
        lines.push_back(std::move(line));
        line = TextLine();
      }
    }
    // An empty line accepts a character however wide it is, so no character is lost.
    line.codes.push_back(code);
    line.width += step;
  }
  // Pushed even when empty, so a blank line between two newlines is kept.
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<TextLine> breakLines(const std::u32string& text, float wrapWidth,
                                 const std::function<float(char32_t)>& advance) {
  std::vector<TextLine> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(U'\n', start);
    wrapParagraph(text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start),
                  wrapWidth, advance, lines);
    if (end == std::u32string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Floored to whole points: a line of 35 centred in 100 starts at 32, and one of 103 at -2.
float alignedLineX(HAlign align, float boxWidth, float lineWidth) {
  switch (align) {
    case HAlign::Left:
      return 0.f;
    case HAlign::Center:
      return std::floor((boxWidth - lineWidth) / 2.f);
    case HAlign::Right:
      return std::floor(boxWidth - lineWidth);
  }
  return 0.f;
}

float alignedBlockTop(VAlign align, float boxHeight, float blockHeight) {
  switch (align) {
    case VAlign::Top:
      return 0.f;
    case VAlign::Center:
      return std::floor((boxHeight - blockHeight) / 2.f);
    case VAlign::Bottom:
      return boxHeight - blockHeight;
  }
  return 0.f;
}

}  // namespace engine
