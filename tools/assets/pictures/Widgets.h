#pragma once

#include <cairo.h>

#include <string>

#include "tools/assets/pictures/Paint.h"

namespace assets {

enum class Icon {
  Next,
  Back,
  Home,
  More,
  Photo,
  Coin,
  Close,
  Pause,
  Play,
  Replay,
  Star,
  Gift,
  Reset,
  Secret,
  Check,
  Cross,
  Magnify,
  Music,
  Heart,
  Knife,
  Machine,
  Lock
};

// Draws the symbol in `colour` within a square of side `size` centred on (cx, cy).
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, const Colour& colour = kWhite);

// A round glossy button filling the w × h canvas, with a white symbol.
void roundButton(cairo_t* cr, double w, double h, const Colour& colour, Icon icon, bool pressed = false);
// A rounded pill button with its word.
void pillButton(cairo_t* cr, double x, double y, double w, double h, const Colour& colour,
                const std::string& word, bool pressed = false);

void drawCoin(cairo_t* cr, double cx, double cy, double radius);

// A cartoon hand whose index finger points at (tipX, tipY) from a palm at (palmX, palmY).
void drawHand(cairo_t* cr, double tipX, double tipY, double palmX, double palmY, double scale);

// A wrapped sweet (twisted ends) centred on (cx, cy), turned by `turn` radians.
void drawWrappedSweet(cairo_t* cr, double cx, double cy, double size, const Colour& colour, double turn = 0);
// A swirl lollipop with its stick pointing down.
void drawLollipop(cairo_t* cr, double cx, double cy, double radius, const Colour& a, const Colour& b);

}  // namespace assets
