/*
 * Draws the interface pieces with cairo: symbols, buttons, coins, a pointing hand and sweets.
 * Shapes are given as multiples of a size or radius, so they scale together, and y grows
 * downwards. The round button lays its symbol over a shaded face through drawIcon, which in turn
 * hands the coin symbol to drawCoin. Parts are painted back to front, and a path is often filled
 * and then outlined, so moving a call can hide a part or lose its outline.
 */
#include "tools/assets/pictures/Widgets.h"

#include <cmath>

#include "tools/assets/pictures/Canvas.h"
#include "tools/assets/pictures/Lettering.h"

namespace assets {
namespace {

// Direction is 1 for right or -1 for left and mirrors each x offset about cx. The tip lies at cx +
// 0.38s for 1 and at cx - 0.38s for -1.
void arrowPath(cairo_t* cr, double cx, double cy, double s, int direction) {
  const double d = direction;
  polygonPath(cr, {{cx - d * 0.34 * s, cy - 0.13 * s},
                   {cx + d * 0.02 * s, cy - 0.13 * s},
                   {cx + d * 0.02 * s, cy - 0.34 * s},
                   {cx + d * 0.38 * s, cy},
                   {cx + d * 0.02 * s, cy + 0.34 * s},
                   {cx + d * 0.02 * s, cy + 0.13 * s},
                   {cx - d * 0.34 * s, cy + 0.13 * s}});
}

void curvedArrow(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  // The arc covers 306 degrees, from -63 to 243, leaving a gap of 54 degrees centred on the top.
  cairo_arc(cr, cx, cy, s * 0.27, -M_PI * 0.35, M_PI * 1.35);
  cairo_set_line_width(cr, s * 0.12);
  cairo_stroke(cr);
  // The head sits on the arc's starting point, at the upper right, so this angle must match the
  // one the arc begins with.
  const double a = -M_PI * 0.35;
  const double ex = cx + s * 0.27 * std::cos(a), ey = cy + s * 0.27 * std::sin(a);
  polygonPath(
      cr, {{ex - s * 0.16, ey - s * 0.08}, {ex + s * 0.13, ey - s * 0.15}, {ex + s * 0.04, ey + s * 0.14}});
  cairo_fill(cr);
}

}  // namespace

// Adds the symbol's shapes to the current path and paints them in one colour. A case that switches
// colour for a detail must do so after its main shape is filled. An Icon value without a case
// would draw nothing.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, const Colour& colour) {
  SavedState state(cr);
  setColour(cr, colour);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A path left by the caller would otherwise be painted along with the symbol.
  cairo_new_path(cr);
  switch (icon) {
    case Icon::Next:
      arrowPath(cr, cx, cy, s, 1);
      cairo_fill(cr);
      break;
    case Icon::Back:
      arrowPath(cr, cx, cy, s, -1);
      cairo_fill(cr);
      break;
    case Icon::Home:
      polygonPath(cr, {{cx, cy - 0.38 * s},
                       {cx + 0.4 * s, cy - 0.02 * s},
                       {cx + 0.27 * s, cy - 0.02 * s},
                       {cx + 0.27 * s, cy + 0.34 * s},
                       {cx + 0.08 * s, cy + 0.34 * s},
                       {cx + 0.08 * s, cy + 0.12 * s},
                       {cx - 0.08 * s, cy + 0.12 * s},
                       {cx - 0.08 * s, cy + 0.34 * s},
                       {cx - 0.27 * s, cy + 0.34 * s},
                       {cx - 0.27 * s, cy - 0.02 * s},
                       {cx - 0.4 * s, cy - 0.02 * s}});
      cairo_fill(cr);
      break;
    case Icon::More:
      // The remainder picks the column and the quotient the row. Tiles of 0.28s start at -0.32s
      // and 0.04s, which leaves a gap of 0.08s between them.
      for (int i = 0; i < 4; ++i) {
        roundedRect(cr, cx + (i % 2 ? 0.04 : -0.32) * s, cy + (i / 2 ? 0.04 : -0.32) * s, 0.28 * s, 0.28 * s,
                    0.07 * s);
      }
      cairo_fill(cr);
      break;
    case Icon::Photo:
      roundedRect(cr, cx - 0.4 * s, cy - 0.22 * s, 0.8 * s, 0.55 * s, 0.1 * s);
      roundedRect(cr, cx - 0.16 * s, cy - 0.33 * s, 0.32 * s, 0.16 * s, 0.05 * s);
      cairo_fill(cr);
      // The lens is a dark disc with a smaller one in the symbol colour on top, so the colour has
      // to be switched there and back.
      cairo_arc(cr, cx, cy + 0.06 * s, 0.17 * s, 0, 2 * M_PI);
      setColour(cr, withAlpha(kInk, 0.55));
      cairo_fill(cr);
      cairo_arc(cr, cx, cy + 0.06 * s, 0.1 * s, 0, 2 * M_PI);
      setColour(cr, colour);
      cairo_fill(cr);
      break;
    case Icon::Coin:
      // The coin brings its own golds, so the colour argument has no effect on this symbol.
      drawCoin(cr, cx, cy, 0.4 * s);
      break;
    case Icon::Close:
    case Icon::Cross:
      cairo_set_line_width(cr, 0.16 * s);
      cairo_move_to(cr, cx - 0.25 * s, cy - 0.25 * s);
      cairo_line_to(cr, cx + 0.25 * s, cy + 0.25 * s);
      cairo_move_to(cr, cx + 0.25 * s, cy - 0.25 * s);
      cairo_line_to(cr, cx - 0.25 * s, cy + 0.25 * s);
      cairo_stroke(cr);
      break;
    case Icon::Pause:
      roundedRect(cr, cx - 0.26 * s, cy - 0.3 * s, 0.18 * s, 0.6 * s, 0.05 * s);
      roundedRect(cr, cx + 0.08 * s, cy - 0.3 * s, 0.18 * s, 0.6 * s, 0.05 * s);
      cairo_fill(cr);
      break;
    case Icon::Play:
      polygonPath(cr, {{cx - 0.22 * s, cy - 0.34 * s}, {cx + 0.36 * s, cy}, {cx - 0.22 * s, cy + 0.34 * s}});
      // The stroke with round joins softens the triangle's corners and widens it by 0.04s on each
      // side.
      cairo_set_line_width(cr, 0.08 * s);
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
      break;
    case Icon::Replay:
    case Icon::Reset:
      curvedArrow(cr, cx, cy, s);
      break;
    case Icon::Star:
      starPath(cr, cx, cy + 0.03 * s, 0.42 * s, 0.18 * s, 5);
      cairo_fill(cr);
      break;
    case Icon::Heart:
      heartPath(cr, cx, cy, 0.75 * s);
      cairo_fill(cr);
      break;
    case Icon::Gift:
      roundedRect(cr, cx - 0.34 * s, cy - 0.1 * s, 0.68 * s, 0.44 * s, 0.05 * s);
      roundedRect(cr, cx - 0.4 * s, cy - 0.24 * s, 0.8 * s, 0.16 * s, 0.04 * s);
      cairo_fill(cr);
      ellipsePath(cr, cx - 0.13 * s, cy - 0.33 * s, 0.13 * s, 0.08 * s);
      ellipsePath(cr, cx + 0.13 * s, cy - 0.33 * s, 0.13 * s, 0.08 * s);
      cairo_set_line_width(cr, 0.07 * s);
      cairo_stroke(cr);
      // The ribbon is a translucent dark band over both lid and box, so it must come after they
      // are filled.
      cairo_rectangle(cr, cx - 0.05 * s, cy - 0.24 * s, 0.1 * s, 0.58 * s);
      setColour(cr, withAlpha(kInk, 0.35));
      cairo_fill(cr);
      break;
    case Icon::Secret:
      starPath(cr, cx + 0.14 * s, cy - 0.16 * s, 0.24 * s, 0.1 * s, 5);
      cairo_fill(cr);
      cairo_set_line_width(cr, 0.1 * s);
      cairo_move_to(cr, cx - 0.32 * s, cy + 0.34 * s);
      cairo_line_to(cr, cx + 0.05 * s, cy - 0.04 * s);
      cairo_stroke(cr);
      // Offsets are in units of s. The three small sparkles gather in one path and are filled
      // together after the loop.
      for (auto [dx, dy] : {std::pair{-0.3, -0.25}, std::pair{0.35, 0.2}, std::pair{-0.05, 0.3}}) {
        starPath(cr, cx + dx * s, cy + dy * s, 0.08 * s, 0.03 * s, 4);
      }
      cairo_fill(cr);
      break;
    case Icon::Check:
      cairo_set_line_width(cr, 0.16 * s);
      cairo_move_to(cr, cx - 0.28 * s, cy + 0.02 * s);
      cairo_line_to(cr, cx - 0.07 * s, cy + 0.24 * s);
      cairo_line_to(cr, cx + 0.3 * s, cy - 0.22 * s);
      cairo_stroke(cr);
      break;
    case Icon::Magnify:
      // A diagonal line with a triangle at its upper right and lower left ends, so the symbol
      // reads as a double-headed arrow.
      cairo_set_line_width(cr, 0.1 * s);
      cairo_move_to(cr, cx - 0.25 * s, cy + 0.25 * s);
      cairo_line_to(cr, cx + 0.25 * s, cy - 0.25 * s);
      cairo_stroke(cr);
      polygonPath(
          cr,
          {{cx + 0.33 * s, cy - 0.33 * s}, {cx + 0.33 * s, cy - 0.05 * s}, {cx + 0.05 * s, cy - 0.33 * s}});
      polygonPath(
          cr,
          {{cx - 0.33 * s, cy + 0.33 * s}, {cx - 0.33 * s, cy + 0.05 * s}, {cx - 0.05 * s, cy + 0.33 * s}});
      cairo_fill(cr);
      break;
    case Icon::Music:
      cairo_arc(cr, cx - 0.15 * s, cy + 0.22 * s, 0.12 * s, 0, 2 * M_PI);
      // The note head is filled before the stem begins, since the stem is an open line that is
      // only stroked.
      cairo_fill(cr);
      cairo_set_line_width(cr, 0.07 * s);
      cairo_move_to(cr, cx - 0.04 * s, cy + 0.22 * s);
      cairo_line_to(cr, cx - 0.04 * s, cy - 0.32 * s);
      cairo_line_to(cr, cx + 0.25 * s, cy - 0.2 * s);
      cairo_stroke(cr);
      break;
    case Icon::Knife:
      polygonPath(
          cr, {{cx - 0.38 * s, cy + 0.2 * s}, {cx + 0.2 * s, cy - 0.3 * s}, {cx + 0.1 * s, cy + 0.05 * s}});
      cairo_fill(cr);
      cairo_set_line_width(cr, 0.14 * s);
      cairo_move_to(cr, cx + 0.15 * s, cy - 0.1 * s);
      cairo_line_to(cr, cx + 0.36 * s, cy - 0.3 * s);
      cairo_stroke(cr);
      break;
    case Icon::Machine:
      cairo_arc(cr, cx, cy - 0.12 * s, 0.26 * s, 0, 2 * M_PI);
      cairo_fill(cr);
      roundedRect(cr, cx - 0.22 * s, cy + 0.1 * s, 0.44 * s, 0.28 * s, 0.05 * s);
      cairo_fill(cr);
      break;
    case Icon::Lock:
      roundedRect(cr, cx - 0.28 * s, cy - 0.05 * s, 0.56 * s, 0.4 * s, 0.06 * s);
      cairo_fill(cr);
      cairo_set_line_width(cr, 0.09 * s);
      // With y downwards, an arc from pi to 2 pi passes over the top and ends on the right. The
      // right leg can therefore carry on from there, while the left one needs its own move.
      cairo_arc(cr, cx, cy - 0.1 * s, 0.18 * s, M_PI, 2 * M_PI);
      cairo_line_to(cr, cx + 0.18 * s, cy);
      cairo_move_to(cr, cx - 0.18 * s, cy);
      cairo_line_to(cr, cx - 0.18 * s, cy - 0.1 * s);
      cairo_stroke(cr);
      break;
  }
}

void roundButton(cairo_t* cr, double w, double h, const Colour& colour, Icon icon, bool pressed) {
  // The margin of 3 leaves room for the outline and some of the shadow. On a 100 by 100 canvas the
  // radius is 47.
  const double r = std::min(w, h) / 2 - 3;
  const Colour face = pressed ? darker(colour, 0.15) : colour;
  groundShadow(cr, w / 2, h / 2 + r * 0.12, r, r, 0.3);
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
  fillVertical(cr, h / 2 - r, h / 2 + r, lighter(face, 0.3), darker(face, 0.2));
  // The outline is taken from the plain colour, not the face, so pressing darkens only the inside.
  // Its width has a floor of 2.5, which applies to radii below about 31.
  strokeInk(cr, std::max(2.5, r * 0.08), darker(colour, 0.5));
  cairo_arc(cr, w / 2, h / 2, r * 0.8, 0, 2 * M_PI);
  setColour(cr, withAlpha(kWhite, 0.35));
  cairo_set_line_width(cr, std::max(1.5, r * 0.05));
  cairo_stroke(cr);
  highlight(cr, w / 2 - r * 0.3, h / 2 - r * 0.55, r * 0.45, r * 0.2, 0.6);
  // The dark, half-transparent copy lies slightly right and down and must be drawn first, to serve
  // as a shadow under the white symbol.
  drawIcon(cr, icon, w / 2 + r * 0.03, h / 2 + r * 0.06, r * 1.1, withAlpha(darker(colour, 0.55), 0.5));
  drawIcon(cr, icon, w / 2, h / 2, r * 1.1, kWhite);
}

void pillButton(cairo_t* cr, double x, double y, double w, double h, const Colour& colour,
                const std::string& word, bool pressed) {
  const Colour face = pressed ? darker(colour, 0.18) : colour;
  // A pressed pill shrinks towards its middle: with h = 100 it loses 4 on each side. The word
  // keeps its size and place.
  const double inset = pressed ? h * 0.04 : 0;
  glossyPanel(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, h / 2, face);
  drawText(cr, word, x + w / 2, y + h / 2 + h * 0.02,
           {h * 0.5, kWhite, darker(colour, 0.55), h * 0.05, w * 0.82});
}

void drawCoin(cairo_t* cr, double cx, double cy, double r) {
  const Colour gold = rgb(0xffc928);
  cairo_arc(cr, cx, cy, r * 0.96, 0, 2 * M_PI);
  fillVertical(cr, cy - r, cy + r, rgb(0xffe98a), rgb(0xf0a010));
  strokeInk(cr, r * 0.08, rgb(0xb86a00));
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
  // This gradient runs over the whole coin's height, not the inner disc's, so the disc shows only
  // its middle part. The path is then stroked as the inner ring.
  fillVertical(cr, cy - r, cy + r, rgb(0xf6a81a), gold);
  cairo_set_line_width(cr, r * 0.05);
  setColour(cr, rgb(0xc77a00));
  cairo_stroke(cr);
  starPath(cr, cx, cy + r * 0.04, r * 0.45, r * 0.2, 5);
  setColour(cr, rgb(0xfff3b0));
  cairo_fill(cr);
  highlight(cr, cx - r * 0.35, cy - r * 0.45, r * 0.35, r * 0.18, 0.8);
}

// The hand is drawn upright around the palm and then turned towards the tip. Scale sets the
// thickness of the finger and the size of the fist, while the distance between the two points
// alone sets the finger's length.
void drawHand(cairo_t* cr, double tipX, double tipY, double palmX, double palmY, double scale) {
  SavedState state(cr);
  const Colour skin = rgb(0xffd3b0);
  const Colour line = rgb(0xb06a4a);
  const double angle = std::atan2(tipY - palmY, tipX - palmX);
  const double length = std::hypot(tipX - palmX, tipY - palmY);
  cairo_translate(cr, palmX, palmY);
  // The move to the palm must come before the turn, so that the hand pivots there. For a tip
  // straight above the palm the angle is -pi/2, the sum is 0 and nothing turns. In this frame the
  // tip is at (0, -length).
  cairo_rotate(cr, angle + M_PI / 2);  // finger points up (negative y) in this frame
  const double s = scale;
  // Sleeve cuff.
  roundedRect(cr, -0.5 * s, 0.42 * s, 1.0 * s, 0.4 * s, 0.1 * s);
  fillVertical(cr, 0.4 * s, 0.8 * s, rgb(0x7fd4ff), rgb(0x2f8fe0));
  strokeInk(cr, 0.06 * s, rgb(0x1f5f9a));
  // Index finger up to the tip.
  roundedRect(cr, -0.12 * s, -length, 0.26 * s, length, 0.13 * s);
  // The finger reaches down to the palm point, and the fist painted next hides its lower end.
  setColour(cr, skin);
  cairo_fill_preserve(cr);
  strokeInk(cr, 0.05 * s, line);
  // Fist with folded fingers.
  roundedRect(cr, -0.42 * s, -0.35 * s, 0.84 * s, 0.8 * s, 0.28 * s);
  setColour(cr, skin);
  cairo_fill_preserve(cr);
  strokeInk(cr, 0.05 * s, line);
  // Three short lines at -0.15, 0.05 and 0.25 of the scale part the folded fingers.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 0.14 * s, (-0.15 + 0.2 * i) * s);
    cairo_line_to(cr, 0.38 * s, (-0.15 + 0.2 * i) * s);
  }
  strokeInk(cr, 0.04 * s, line);
  // Thumb across the fist.
  ellipsePath(cr, -0.1 * s, 0.02 * s, 0.3 * s, 0.12 * s);
  setColour(cr, lighter(skin, 0.1));
  cairo_fill_preserve(cr);
  strokeInk(cr, 0.04 * s, line);
  ellipsePath(cr, 0.01 * s, -length + 0.12 * s, 0.07 * s, 0.05 * s);
  setColour(cr, withAlpha(kWhite, 0.7));
  cairo_fill(cr);
}

void drawWrappedSweet(cairo_t* cr, double cx, double cy, double size, const Colour& colour, double turn) {
  SavedState state(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  // Half the size, so the twisted ends at -s and s span the full width.
  const double s = size / 2;
  // The side factor mirrors one wing shape. Its inner point at 0.45s lies under the body, which
  // reaches 0.55s and is drawn later to cover the joint.
  for (int side : {-1, 1}) {
    polygonPath(cr, {{side * s * 0.45, 0}, {side * s, -s * 0.45}, {side * s * 0.9, 0}, {side * s, s * 0.45}});
    setColour(cr, lighter(colour, 0.25));
    cairo_fill_preserve(cr);
    strokeInk(cr, s * 0.06, darker(colour, 0.45));
  }
  ellipsePath(cr, 0, 0, s * 0.55, s * 0.42);
  fillLit(cr, 0, 0, s * 0.55, colour);
  strokeInk(cr, s * 0.06, darker(colour, 0.45));
  highlight(cr, -s * 0.18, -s * 0.18, s * 0.22, s * 0.1, 0.8);
}

void drawLollipop(cairo_t* cr, double cx, double cy, double r, const Colour& a, const Colour& b) {
  SavedState state(cr);
  // The stick starts at the centre of the disc, which is painted over its upper part.
  cairo_rectangle(cr, cx - r * 0.08, cy, r * 0.16, r * 1.9);
  setColour(cr, rgb(0xfff8ee));
  cairo_fill_preserve(cr);
  strokeInk(cr, r * 0.04, rgb(0xc8b8a8));
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  setColour(cr, a);
  cairo_fill_preserve(cr);
  // This inner save lets the clip be dropped before the outline; a clip still in force would cut
  // away the outline's outer half.
  cairo_save(cr);
  cairo_clip(cr);
  setColour(cr, b);
  cairo_set_line_width(cr, r * 0.22);
  cairo_new_path(cr);
  // Three turns take the radius from 0 to almost r, so the arms lie r / 3 apart. With a band of
  // 0.22r, about 0.11r of the first colour shows between them.
  for (double t = 0; t < 6 * M_PI; t += 0.1) {
    const double rr = r * t / (6 * M_PI);
    cairo_line_to(cr, cx + rr * std::cos(t), cy + rr * std::sin(t));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  strokeInk(cr, r * 0.07, darker(a, 0.45));
  highlight(cr, cx - r * 0.35, cy - r * 0.4, r * 0.35, r * 0.2, 0.7);
}

}  // namespace assets
