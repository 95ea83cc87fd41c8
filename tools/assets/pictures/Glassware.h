#pragma once

#include <cairo.h>

namespace assets {

// The 260 × 340 candy glass, drawn along the inside outline its physics walls use.
void drawGlassBack(cairo_t* cr, double w, double h);
void drawGlassFront(cairo_t* cr, double w, double h);
void drawGlassShadow(cairo_t* cr, double w, double h);

// The big decoration bottle (body, then its front glass).
void drawBigBottleBack(cairo_t* cr, double w, double h);
void drawBigBottleFront(cairo_t* cr, double w, double h);

}  // namespace assets
