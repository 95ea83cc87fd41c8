#pragma once

#include <cairo.h>

#include "tools/assets/pictures/Catalogue.h"

namespace assets {

enum class DecorationCategory { Lid, Sticker, Card, Extras };

constexpr int kDecorationCategories = 4;
int decorationCount(DecorationCategory category);         // 30, 30, 29, 30
const char* decorationName(DecorationCategory category);  // "lid", "sticker", …
int decorationWidth(DecorationCategory category);
int decorationHeight(DecorationCategory category);

// Item `index` of the category on its own canvas.
void drawDecoration(cairo_t* cr, DecorationCategory category, int index, double w, double h);
// The same item shrunk into the square box at (x, y).
void drawDecorationItem(cairo_t* cr, DecorationCategory category, int index, double x, double y, double size);

}  // namespace assets
