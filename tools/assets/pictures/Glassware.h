#pragma once

#include <cairo.h>

#include <utility>
#include <vector>

namespace assets {

// Inside of the glass relative to its centre, y up, open at the neck (its physics walls).
const std::vector<std::pair<double, double>>& glassInsideOutline();

// The 260 × 340 candy glass, drawn along the inside outline its physics walls use.
void drawGlassBack(cairo_t* cr, double w, double h);
void drawGlassFront(cairo_t* cr, double w, double h);
void drawGlassShadow(cairo_t* cr, double w, double h);

// The big decoration bottle (body, then its front glass).
void drawBigBottleBack(cairo_t* cr, double w, double h);
void drawBigBottleFront(cairo_t* cr, double w, double h);

}  // namespace assets
