#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

Colour rgb(int hex, double alpha = 1.0);
Colour mix(const Colour& from, const Colour& to, double t);
Colour lighter(const Colour& colour, double t);
Colour darker(const Colour& colour, double t);
Colour withAlpha(const Colour& colour, double alpha);

const Colour kWhite{1, 1, 1, 1};
const Colour kBlack{0, 0, 0, 1};
const Colour kInk = {0.32, 0.16, 0.26, 1};  // warm dark outline used for all sprites

void setColour(cairo_t* cr, const Colour& colour);

// Paths (they start a new sub-path and leave it for the caller to fill or stroke).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void polygonPath(cairo_t* cr, const std::vector<std::pair<double, double>>& points, bool close = true);

// Fills the current path with a vertical gradient between y0 and y1, keeping the path.
void fillVertical(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom);
// Fills the current path with a radial gradient lit from the upper left, keeping the path.
void fillLit(cairo_t* cr, double cx, double cy, double radius, const Colour& colour);
void strokeInk(cairo_t* cr, double width, const Colour& colour = kInk);

// A shiny sphere; two or three colours split it into wedges.
void glossyBall(cairo_t* cr, double cx, double cy, double radius, const std::vector<Colour>& colours);
// A soft white highlight ellipse.
void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.7);
// A soft shadow ellipse on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);
// A rounded panel with a gradient, an ink rim and a glossy top band.
void glossyPanel(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& colour);

// Small deterministic generator for scattered details (seeded from names, not from time).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  explicit Rng(const std::string& seedText);
  uint64_t next();
  double uniform(double low, double high);
  int below(int count) { return static_cast<int>(next() % static_cast<uint64_t>(count)); }

 private:
  uint64_t state_;
};

}  // namespace assets
