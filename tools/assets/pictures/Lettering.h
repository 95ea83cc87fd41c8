#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/assets/pictures/Paint.h"

namespace assets {

// Selects the bold lettering face (DejaVu Sans Bold) with fixed, hint-free font options,
// so every run lays text out to the same pixels.
void useLetteringFont(cairo_t* cr);

struct TextStyle {
  double size = 24;
  Colour fill = kWhite;
  Colour outline = kInk;
  double outlineWidth = 0;  // 0: no outline
  double maxWidth = 0;      // 0: no limit; otherwise the size shrinks to fit
};

// Draws one line of text centred on (cx, cy).
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style);

// A title in chunky candy lettering: each letter in its own colour, white rim, soft shadow,
// fitted into the w × h box at (x, y).
void drawTitle(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
               const std::vector<Colour>& letterColours = {});

}  // namespace assets
