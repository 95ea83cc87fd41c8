#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/label/TextAlign.h"

namespace engine::ui {

using engine::HAlign;
using engine::VAlign;

// What a text or a title shows; the widgets draw it through an inner engine label.
struct TextStyle {
  std::string text;
  std::string font;         // TTF path, or the atlas picture of a bitmap font; "" = the default font
  bool bitmapFont = false;  // `font` names a bitmap font (its size is its own)
  float fontSize = 24.f;
  Rgb8 color = Rgb8::White;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  Size dimensions;  // 0 × 0: one line at its natural size
};

}  // namespace engine::ui
