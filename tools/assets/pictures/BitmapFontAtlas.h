#pragma once

#include <cairo.h>

#include <string>

namespace assets {

// The bitmap font of layout texts: candy-pink letters with a white rim, ASCII 32 to 126, in
// cells of one size. The picture group draws the atlas, the font group writes the table; both
// lay the glyphs out through the same code, so they always agree.
inline constexpr const char* kBitmapFontAtlas = "fonts/dialog_text.png";
inline constexpr const char* kBitmapFontTable = "fonts/dialog_text.glyphs";

struct BitmapFontLayout {
  int width = 0;
  int height = 0;
  std::string table;  // the glyph table's text
};

BitmapFontLayout bitmapFontLayout();
// Draws the atlas on a canvas of the layout's size.
void drawBitmapFontAtlas(cairo_t* cr);

}  // namespace assets
