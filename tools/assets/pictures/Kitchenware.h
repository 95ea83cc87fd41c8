/*
 * Declares one drawing function per picture of kitchen equipment, each taking a cairo context and
 * a width and height from the caller. Further arguments pick an animation frame, a state, a colour
 * or a word, and four shared colours follow.
 */
#pragma once

#include <cairo.h>

#include "tools/assets/pictures/Paint.h"

// Cooking tools and containers; each fills the canvas it is given.
namespace assets {

void drawStove(cairo_t* cr, double w, double h);
void drawFlames(cairo_t* cr, double w, double h, int frame);
void drawPotBody(cairo_t* cr, double w, double h);
void drawPotRim(cairo_t* cr, double w, double h);
void drawSwitch(cairo_t* cr, double w, double h, bool lit);
void drawJar(cairo_t* cr, double w, double h, const Colour& contents, const char* word);
void drawSugarBag(cairo_t* cr, double w, double h);
void drawPowderBox(cairo_t* cr, double w, double h);
void drawWaterBottle(cairo_t* cr, double w, double h, bool pouring);
void drawLadle(cairo_t* cr, double w, double h, const Colour* contents);
void drawSyrupLadle(cairo_t* cr, double w, double h);
void drawDrop(cairo_t* cr, double w, double h, const Colour& colour);
void drawGumBottle(cairo_t* cr, double w, double h);
void drawPlate(cairo_t* cr, double w, double h);
void drawTiltHint(cairo_t* cr, double w, double h, int direction);

// Each source file that includes this header gets its own copy of these constants, filled in at
// start-up by calling rgb.
const Colour kSyrup = rgb(0xf0a020);
const Colour kGumPink = rgb(0xff7fb8);
// An alpha of 0.75 lets a quarter of whatever lies behind show through.
const Colour kWater = rgb(0x5ab8ff, 0.75);
const Colour kPowder = rgb(0xfff0d8);

}  // namespace assets
