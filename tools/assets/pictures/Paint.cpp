/*
 * Supplies the colour arithmetic, path builders, fills and repeatable random numbers that the
 * pictures are made from. A shape is usually built by a path function, filled by fillVertical or
 * fillLit, which keep the path, and finished by strokeInk, which consumes it. Path functions add
 * to the current path instead of replacing it, so several shapes can share one fill, but a path
 * left after a fill must be cleared before unrelated drawing. glossyBall and glossyPanel combine
 * these steps into finished objects.
 */
#include "tools/assets/pictures/Paint.h"

#include <algorithm>
#include <cmath>

namespace assets {

// Takes red from the top byte, then green and blue: 0xf0a020 gives 240, 160 and 32, or about 0.94,
// 0.63 and 0.13.
Colour rgb(int hex, double alpha) {
  return Colour{((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

// Gives from at t = 0 and to at t = 1, blending alpha as well. t is not clamped, so values outside
// that range overshoot.
Colour mix(const Colour& from, const Colour& to, double t) {
  return Colour{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
}

// Puts the original alpha back after mixing, so lightening a translucent colour does not alter how
// much shows through.
Colour lighter(const Colour& colour, double t) { return withAlpha(mix(colour, kWhite, t), colour.a); }
Colour darker(const Colour& colour, double t) { return withAlpha(mix(colour, kBlack, t), colour.a); }
Colour withAlpha(const Colour& colour, double alpha) { return Colour{colour.r, colour.g, colour.b, alpha}; }

void setColour(cairo_t* cr, const Colour& colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Limits the radius to half the shorter side so that opposite corners cannot overlap: a 20 × 10
  // box asked for 8 gets 5.
  const double r = std::min({radius, w / 2, h / 2});
  // Without a new sub-path, cairo would draw a line from the previous current point to the first
  // arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // Starts at the top when turn is 0 and steps half a point at a time, 36 degrees for five
    // points, alternating outer and inner radius.
    const double angle = turn - M_PI / 2 + i * M_PI / points;
    const double r = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.95);
  // Runs from the bottom tip up the left side to the notch; the next curve mirrors it back down
  // the right.
  cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 1.0, cy - s * 1.05, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 1.0, cy - s * 1.05, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.95);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A zero radius would make the matrix impossible to invert, hence the small floor.
  cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The finished path survives the restore, and undoing the scale before any stroke keeps the
  // outline equally wide all round.
  cairo_restore(cr);
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<std::pair<double, double>>& points, bool close) {
  cairo_new_sub_path(cr);
  // The first cairo_line_to after a new sub-path acts as a move, so no separate starting point is
  // needed.
  for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
  if (close) cairo_close_path(cr);
}

// y0 and y1 place the gradient independently of the path, so several shapes can share one light
// range. Beyond them the end colours continue.
void fillVertical(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
}

void fillLit(cairo_t* cr, double cx, double cy, double radius, const Colour& colour) {
  const Colour light = lighter(colour, 0.45);
  const Colour dark = darker(colour, 0.3);
  cairo_pattern_t* gradient =
      cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.1, cx, cy, radius * 1.1);
  cairo_pattern_add_color_stop_rgba(gradient, 0, light.r, light.g, light.b, colour.a);
  cairo_pattern_add_color_stop_rgba(gradient, 0.55, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, dark.r, dark.g, dark.b, colour.a);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
}

void strokeInk(cairo_t* cr, double width, const Colour& colour) {
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Paints a unit circle under a scaled matrix, which turns the round glow into an ellipse. The
// pattern is set after scaling because cairo fixes it to the matrix in force at that moment. The
// current path should be empty, as the arc is added to it and filled along with it.
void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 1, 1, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
  cairo_pattern_t* shade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.2, 0.05, 0.15, alpha);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.2, 0.05, 0.15, 0);
  cairo_set_source(cr, shade);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
}

void glossyBall(cairo_t* cr, double cx, double cy, double radius, const std::vector<Colour>& colours) {
  cairo_save(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_clip(cr);
  // An empty list still gives one pass, which paints a plain pink ball.
  const size_t count = std::max<size_t>(1, colours.size());
  for (size_t i = 0; i < count; ++i) {
    const Colour colour = colours.empty() ? Colour{1, 0.4, 0.6, 1} : colours[i];
    cairo_new_path(cr);
    if (count == 1) {
      cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    } else {
      // Wedges meet on a tilted seam so a two-colour ball reads as two halves.
      const double start = -M_PI / 4 + 2 * M_PI * i / count;
      cairo_move_to(cr, cx, cy);
      cairo_arc(cr, cx, cy, radius * 1.5, start, start + 2 * M_PI / count);
      cairo_close_path(cr);
    }
    fillLit(cr, cx, cy, radius, colour);
    // fillLit keeps its path, and a leftover wedge would be filled again by the first highlight
    // below.
    cairo_new_path(cr);
  }
  // Rim shading and a little reflected light at the bottom.
  cairo_pattern_t* rim = cairo_pattern_create_radial(cx, cy, radius * 0.6, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(rim, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(rim, 1, 0.2, 0, 0.1, 0.35);
  cairo_set_source(cr, rim);
  cairo_paint(cr);
  cairo_pattern_destroy(rim);
  highlight(cr, cx + radius * 0.15, cy + radius * 0.72, radius * 0.45, radius * 0.14, 0.35);
  highlight(cr, cx - radius * 0.32, cy - radius * 0.42, radius * 0.42, radius * 0.26, 0.9);
  highlight(cr, cx - radius * 0.4, cy - radius * 0.5, radius * 0.14, radius * 0.1, 1.0);
  cairo_restore(cr);
  // Drawn after the restore so the clip cannot shave the stroke. The inset is half the line width,
  // so the edge lands on the radius: for 12, an inset of 0.6 and a width of 1.2.
  cairo_arc(cr, cx, cy, radius - std::max(0.6, radius * 0.03), 0, 2 * M_PI);
  strokeInk(cr, std::max(1.2, radius * 0.06),
            withAlpha(darker(colours.empty() ? kInk : colours[0], 0.55), 0.9));
}

void glossyPanel(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& colour) {
  const double rim = std::max(2.0, std::min(w, h) * 0.035);
  // Insetting by half the rim keeps the stroke inside the given box. A 200 × 100 panel has a rim
  // of 3.5.
  roundedRect(cr, x + rim / 2, y + rim / 2, w - rim, h - rim, radius);
  fillVertical(cr, y, y + h, lighter(colour, 0.25), darker(colour, 0.15));
  strokeInk(cr, rim, darker(colour, 0.5));
  // Glossy band over the upper part.
  cairo_save(cr);
  roundedRect(cr, x + rim * 1.5, y + rim * 1.5, w - rim * 3, (h - rim * 3) * 0.45, radius * 0.8);
  fillVertical(cr, y, y + h * 0.5, withAlpha(kWhite, 0.55), withAlpha(kWhite, 0.08));
  // cairo_restore does not bring back the earlier path, so the gloss band is cleared here to keep
  // it out of the caller's next shape.
  cairo_new_path(cr);
  cairo_restore(cr);
}

// Folds the text into the state byte by byte, so equal text gives an equal sequence. Reading bytes
// as unsigned keeps values above 127 from being sign-extended, and overflow simply wraps.
Rng::Rng(const std::string& seedText) : state_(1469598103934665603ull) {
  for (unsigned char c : seedText) state_ = (state_ ^ c) * 1099511628211ull;
}

// A SplitMix64 step: the state advances by a fixed odd constant and the shifts and multiplications
// scramble a copy, so even neighbouring states give unrelated results.
uint64_t Rng::next() {
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales them to a fraction from 0
// up to but not including 1.
double Rng::uniform(double low, double high) { return low + (high - low) * ((next() >> 11) * 0x1.0p-53); }

}  // namespace assets
