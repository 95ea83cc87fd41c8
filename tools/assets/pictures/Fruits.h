#pragma once

#include <cairo.h>

#include <string>

#include "tools/assets/pictures/Flavours.h"

namespace assets {

// The whole ingredient, fitted into a box about 2s wide and 1.6s high around (cx, cy).
void drawFruit(cairo_t* cr, const Ingredient& ingredient, double cx, double cy, double s);

// The whole fruit filling a w × h canvas edge to edge (narrow fruits are widened a little),
// so that every slice of it gets a fair share.
void drawFruitFilling(cairo_t* cr, const Ingredient& ingredient, double w, double h);

// A bite-sized cut chunk: flesh with a rim of skin.
void drawFruitChunk(cairo_t* cr, const Ingredient& ingredient, double cx, double cy, double size,
                    double turn);

// Slice `piece` (1-based) of `pieces` of the whole fruit on a w × h canvas. The slices meet
// along the slanted cuts from (k·w/p − 30, h/2 + 58.5) to (k·w/p + 30, h/2 − 58.5), y up.
void drawFruitSlice(cairo_t* cr, const Ingredient& ingredient, double w, double h, int piece, int pieces);

}  // namespace assets
