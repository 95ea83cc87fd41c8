#pragma once

#include <cairo.h>

// Where a gift-house pack picture puts its parts, in pixels from its top-left corner, so the price
// badge at the right end stays clear of the item cells, also in the packs of three items.
namespace assets {

constexpr int kPackWidth = 480, kPackHeight = 120;

struct PackCell {
  double x, y, size;
};

// The cell of item 0, 1 or 2 (left to right).
PackCell packItemCell(int item);

// The coin and the price at the pack's right end.
void drawPackPriceTag(cairo_t* cr, int price);

}  // namespace assets
