#pragma once

#include <cairo.h>

#include <string>

#include "tools/assets/pictures/Paint.h"

namespace assets {

enum class Pattern { None, Dots, Stripes, Sweets, Stars, Hearts, Rays, Bubbles };

struct Backdrop {
  Colour top;
  Colour bottom;
  Pattern pattern = Pattern::None;
  Colour detail = withAlpha(kWhite, 0.25);
};

// Fills the whole canvas with a soft gradient and a pattern.
void drawBackdrop(cairo_t* cr, double w, double h, const Backdrop& backdrop,
                  const std::string& seed = "backdrop");

// A kitchen: tiled wall, window, and a counter whose top edge is at `counterY`.
void drawKitchen(cairo_t* cr, double w, double h, const Colour& wall, const Colour& counter, double counterY);

// A wooden or candy-coloured table front from `y` down to the bottom.
void drawTable(cairo_t* cr, double w, double h, double y, const Colour& colour);

// The inside of a candy machine: riveted metal panels with pipes.
void drawMachineInterior(cairo_t* cr, double w, double h, const Colour& colour, const std::string& seed);

// A striped shop awning with a scalloped edge across the top, `depth` high.
void drawAwning(cairo_t* cr, double w, double depth, const Colour& stripe);

void drawGear(cairo_t* cr, double cx, double cy, double radius, int teeth, const Colour& colour);

}  // namespace assets
