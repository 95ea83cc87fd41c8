/*
 * Draws text as glyph outlines turned into cairo paths, so letters can be stroked, filled and
 * clipped like any other shape. useLetteringFont has to run on a context first, because the
 * drawing functions set only the size and rely on the face already selected. Both of them ask
 * fittedSize for a size that fits the width, measure again at that size, and then trace the
 * glyphs. The loaded face is shared by all contexts.
 */
#include "tools/assets/pictures/Lettering.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace assets {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Loaded once and kept for the life of the generator; cairo locks the face itself.
cairo_font_face_t* letteringFace() {
  static cairo_font_face_t* face = [] {
    FT_Library library = nullptr;
    FT_Face ftFace = nullptr;
    // The short-circuit keeps FT_New_Face from running on a library that failed to start. A throw
    // leaves the static unset, so the next call tries the load again.
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kFontFile, 0, &ftFace) != 0) {
      throw std::runtime_error(std::string("cannot load the lettering font ") + kFontFile);
    }
    // The cairo face goes on using ftFace without owning it, so neither FreeType handle is
    // released here.
    return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
  }();
  return face;
}

// Measures once at the wanted size and scales down in proportion: an advance of 200 at size 40
// with a limit of 100 gives 20. Text that already fits is not enlarged. The trial size stays set
// on the context, so callers must set the returned size before they measure or draw.
double fittedSize(cairo_t* cr, const std::string& text, double size, double maxWidth) {
  if (maxWidth <= 0 || text.empty()) return size;
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance > maxWidth ? size * maxWidth / extents.x_advance : size;
}

}  // namespace

void useLetteringFont(cairo_t* cr) {
  cairo_set_font_face(cr, letteringFace());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // With metrics hinting off, advances grow in step with the font size, which the single
  // proportional step in fittedSize depends on.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style) {
  const double size = fittedSize(cr, text, style.size, style.maxWidth);
  cairo_save(cr);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_new_path(cr);
  // Centre on the capital height so the line sits in the middle whatever its descenders.
  cairo_move_to(cr, cx - extents.x_advance / 2, cy + size * 0.36);
  cairo_text_path(cr, text.c_str());
  // A stroke straddles the glyph edge, so the width is doubled and the fill painted afterwards
  // covers the inner half. An outlineWidth of 3 strokes 6 and leaves 3 visible outside the letter.
  if (style.outlineWidth > 0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    setColour(cr, style.outline);
    cairo_stroke_preserve(cr);
  }
  setColour(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawTitle(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
               const std::vector<Colour>& letterColours) {
  static const std::vector<Colour> candy = {rgb(0xff4f8b), rgb(0xffa31a), rgb(0xffd400),
                                            rgb(0x42c84a), rgb(0x2fa8ff), rgb(0xa45cff)};
  const auto& colours = letterColours.empty() ? candy : letterColours;
  cairo_save(cr);
  const double rim = h * 0.07;
  // Two rims are kept free on each side, which is what the shadow needs on the right: half its
  // stroke (1.5 rims) plus its shift (0.5). For a 400 × 100 box the rim is 7, the size at most 72
  // and the text at most 372 wide.
  double size = fittedSize(cr, text, h * 0.72, w - 4 * rim);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t whole;
  cairo_text_extents(cr, text.c_str(), &whole);
  const double baseline = y + h / 2 + size * 0.36;
  const double left = x + (w - whole.x_advance) / 2;

  // Replaces the current path with one letter, shifted by (dx, dy). It measures with the size set
  // on the context, so that size must not change between passes.
  auto letterPath = [&](size_t index, double dx, double dy) {
    // Each letter placed after the advance of the text before it (ASCII titles only).
    cairo_text_extents_t before;
    const std::string prefix = text.substr(0, index);
    cairo_text_extents(cr, prefix.c_str(), &before);
    cairo_new_path(cr);
    cairo_move_to(cr, left + before.x_advance + dx, baseline + dy);
    cairo_text_path(cr, text.substr(index, 1).c_str());
  };

  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Shadow, then white rim, then the letters with a light top.
  for (size_t i = 0; i < text.size(); ++i) {
    letterPath(i, rim * 0.5, rim * 0.9);
    cairo_set_line_width(cr, rim * 3);
    setColour(cr, withAlpha(kInk, 0.45));
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  for (size_t i = 0; i < text.size(); ++i) {
    letterPath(i, 0, 0);
    cairo_set_line_width(cr, rim * 2.6);
    setColour(cr, darker(colours[i % colours.size()], 0.45));
    cairo_stroke_preserve(cr);
    // The narrower white stroke covers the middle of the dark one, leaving a dark edge half a rim
    // wide outside the white.
    cairo_set_line_width(cr, rim * 1.6);
    setColour(cr, kWhite);
    cairo_stroke(cr);
  }
  // Counts only the letters filled, so a space uses up no fill colour: the letters of "A B" take
  // the first two.
  size_t colourIndex = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    const Colour colour = colours[colourIndex++ % colours.size()];
    letterPath(i, 0, 0);
    fillVertical(cr, baseline - size * 0.75, baseline, lighter(colour, 0.35), colour);
    cairo_new_path(cr);
    // A small shine dot at the top of each letter.
    letterPath(i, 0, 0);
    // The band spans the full title width and is cut to the letter by the clip. The save and
    // restore pair drops that clip before the next letter.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, x, baseline - size * 0.8, w, size * 0.25);
    setColour(cr, withAlpha(kWhite, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

}  // namespace assets
