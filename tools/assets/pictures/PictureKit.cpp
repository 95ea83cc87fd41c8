/*
 * Registers titles and round buttons through lambdas that keep copies of their arguments, and
 * scales another picture's drawing into a square box.
 */
#include "tools/assets/pictures/PictureKit.h"

#include <algorithm>

#include "tools/assets/pictures/Canvas.h"
#include "tools/assets/pictures/Lettering.h"

namespace assets {

void addTitle(Catalogue& catalogue, const std::string& path, int w, int h, const std::string& text) {
  catalogue.add(path, w, h, [text](cairo_t* cr, double width, double height) {
    drawTitle(cr, text, 0, 0, width, height);
  });
}

void addRoundButton(Catalogue& catalogue, const std::string& path, int size, const Colour& colour,
                    Icon icon) {
  catalogue.add(path, size, size,
                [colour, icon](cairo_t* cr, double w, double h) { roundButton(cr, w, h, colour, icon); });
}

void drawFitted(cairo_t* cr, const DrawFunction& draw, double w, double h, double x, double y, double size) {
  SavedState state(cr);
  // The longer side sets the scale and the other is centred: 300 × 420 into 120 gives 0.286, a
  // width of 85.7 and a shift of 17.1.
  const double scale = size / std::max(w, h);
  cairo_translate(cr, x + (size - w * scale) / 2, y + (size - h * scale) / 2);
  cairo_scale(cr, scale, scale);
  draw(cr, w, h);
}

}  // namespace assets
