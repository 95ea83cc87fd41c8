#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// What a text or a title shows. Glyphs are drawn once the engine has labels; until then the
// widgets keep these properties and draw no text.
struct TextStyle {
  std::string text;
  std::string font;  // TTF path; "" = the default font
  float fontSize = 24.f;
  Rgb8 color = Rgb8::White;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  Size dimensions;  // 0 × 0: one line at its natural size
};

}  // namespace engine::ui
