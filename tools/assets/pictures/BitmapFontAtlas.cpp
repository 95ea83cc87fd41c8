/*
 * Lays out a fixed-cell glyph atlas for the printable ASCII characters and draws it. The text
 * table and the picture are made by separate calls that share measure and forEachGlyph, so a
 * change to cell size or order reaches both.
 */
#include "tools/assets/pictures/BitmapFontAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/Paint.h"

namespace assets {
namespace {

constexpr double kSize = 30;
constexpr double kRim = 2;
constexpr int kPerRow = 16;
constexpr int kFirst = 32;
constexpr int kLast = 126;
// Both ends count: 126 - 32 + 1 = 95 glyphs.
constexpr int kCount = kLast - kFirst + 1;

struct Cells {
  int width = 0;
  int lineHeight = 0;
  int base = 0;
};

std::string characterText(int code) { return std::string(1, static_cast<char>(code)); }

void useAtlasFont(cairo_t* cr) {
  useLetteringFont(cr);
  cairo_set_font_size(cr, kSize);
}

// Needs the atlas font selected first. The widest advance plus a rim on both sides sets the width
// of all cells, rounded up so that no glyph loses a fraction.
Cells measure(cairo_t* cr) {
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  Cells cells;
  cells.base = static_cast<int>(std::ceil(font.ascent + kRim));
  cells.lineHeight = static_cast<int>(std::ceil(font.ascent + font.descent + 2 * kRim));
  for (int code = kFirst; code <= kLast; ++code) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, characterText(code).c_str(), &extents);
    cells.width = std::max(cells.width, static_cast<int>(std::ceil(extents.x_advance + 2 * kRim)));
  }
  return cells;
}

// Calls `visit` for each glyph with its code, its cell's top-left corner and its advance.
void forEachGlyph(cairo_t* cr, const Cells& cells, const std::function<void(int, int, int, int)>& visit) {
  for (int i = 0; i < kCount; ++i) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, characterText(kFirst + i).c_str(), &extents);
    // Cells fill row by row: i = 17 is code 49, in column 1 of row 1.
    visit(kFirst + i, (i % kPerRow) * cells.width, (i / kPerRow) * cells.lineHeight,
          static_cast<int>(std::lround(extents.x_advance)));
  }
}

// Runs `use` with a scratch context that has the atlas font selected.
template <typename Use>
auto withScratch(Use use) {
  // One pixel is enough, as the context is only used to measure text.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  useAtlasFont(cr);
  // The result is taken before the context is destroyed, so it must not refer to it.
  auto result = use(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return result;
}

}  // namespace

BitmapFontLayout bitmapFontLayout() {
  return withScratch([](cairo_t* cr) {
    const Cells cells = measure(cr);
    BitmapFontLayout layout;
    layout.width = kPerRow * cells.width;
    // Rounds the row count up: (95 + 15) / 16 gives 6 rows, the last one short by a cell.
    layout.height = (kCount + kPerRow - 1) / kPerRow * cells.lineHeight;
    layout.table = "# glyph table of " + std::string(kBitmapFontAtlas) + "\n";
    layout.table +=
        "lineHeight " + std::to_string(cells.lineHeight) + "\nbase " + std::to_string(cells.base) + "\n";
    forEachGlyph(cr, cells, [&](int code, int x, int y, int advance) {
      // The cell starts kRim left of the pen, so the rim is not cut off.
      layout.table += "glyph " + std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y) +
                      " " + std::to_string(cells.width) + " " + std::to_string(cells.lineHeight) + " " +
                      std::to_string(-static_cast<int>(kRim)) + " 0 " + std::to_string(advance) + "\n";
    });
    return layout;
  });
}

// The surface needs the size bitmapFontLayout reports, or the last cells fall outside it.
void drawBitmapFontAtlas(cairo_t* cr) {
  useAtlasFont(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const Cells cells = measure(cr);
  forEachGlyph(cr, cells, [&](int code, int x, int y, int) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + kRim, y + cells.base);
    cairo_text_path(cr, characterText(code).c_str());
    setColour(cr, kWhite);
    // A stroke is centred on the outline, so a width of 4 leaves a rim of 2 outside; the fill then
    // covers the inner half.
    cairo_set_line_width(cr, 2 * kRim);
    cairo_stroke_preserve(cr);
    setColour(cr, rgb(0xff4f8b));
    cairo_fill(cr);
  });
}

}  // namespace assets
