#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/label/TextAlign.h"

namespace engine {

struct TextLine {
  std::u32string codes;
  float width = 0.f;  // sum of the advances
};

// Breaks at '\n'; with wrapWidth > 0 also at spaces to fit the width (the space at a break
// is dropped), and a word wider than the width breaks between characters. Empty text has no
// lines.
std::vector<TextLine> breakLines(const std::u32string& text, float wrapWidth,
                                 const std::function<float(char32_t)>& advance);

// Offset of a line of `lineWidth` inside a box of `boxWidth`, in whole points.
float alignedLineX(HAlign align, float boxWidth, float lineWidth);
// Distance from the box's top down to the block's top (negative when the block overflows
// upwards).
float alignedBlockTop(VAlign align, float boxHeight, float blockHeight);

}  // namespace engine
