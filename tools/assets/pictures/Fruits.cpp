/*
 * Draws the ingredients as whole fruits, loose chunks, canvas-filling pictures and cut slices.
 * drawFruit looks up a drawer by ingredient name, and the drawers build their shape from a centre
 * and a size s, with all distances given as fractions of s. drawFruitFilling draws a fruit on a
 * draft surface, measures the pixels it covers and fits them to the canvas; drawFruitSlice takes
 * that result and cuts it. Shared helpers for outline, leaf, stem and dots give the fruits a
 * common look. Chunks are drawn directly, without the whole fruit.
 */
#include "tools/assets/pictures/Fruits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "tools/assets/pictures/Canvas.h"

namespace assets {
namespace {

const Colour kStem = rgb(0x7a4a22);
const Colour kLeaf = rgb(0x3fb83a);

// Outlines every sub-path first and fills afterwards, so overlapping parts read as one shape.
void inkedShape(cairo_t* cr, const std::function<void()>& path, const Colour& colour, double cx, double cy,
                double r, double ink) {
  // The path function runs twice and must lay the same path both times. The stroke is twice the
  // ink width because the fill then hides its inner half: at s = 100 an ink of 3.5 strokes 7 and
  // leaves 3.5 outside the shape.
  cairo_new_path(cr);
  path();
  strokeInk(cr, ink * 2, darker(colour, 0.55));
  path();
  fillLit(cr, cx, cy, r, colour);
  cairo_new_path(cr);
}

// Built along the x axis with its base at the origin, then moved and turned. Since y points down,
// negative angles point upwards: -pi/2 stands straight up. The line widths have a lower limit, so
// a leaf of length 10 still gets an outline of 1 and not 0.6.
void leaf(cairo_t* cr, double x, double y, double length, double angle, const Colour& colour = kLeaf) {
  SavedState state(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -length * 0.35, length * 0.75, -length * 0.3, length, 0);
  cairo_curve_to(cr, length * 0.75, length * 0.3, length * 0.3, length * 0.35, 0, 0);
  setColour(cr, colour);
  cairo_fill_preserve(cr);
  strokeInk(cr, std::max(1.0, length * 0.06), darker(colour, 0.45));
  cairo_move_to(cr, length * 0.05, 0);
  cairo_line_to(cr, length * 0.85, 0);
  strokeInk(cr, std::max(0.8, length * 0.04), darker(colour, 0.3));
}

// Both control points lie at middle height, straight above or below their ends, so the stem leaves
// and arrives vertically. The move_to does not discard an older path, so callers should arrive
// with an empty one.
void stem(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1);
  strokeInk(cr, width, kStem);
}

void dots(cairo_t* cr, const std::string& seed, double cx, double cy, double rx, double ry, int count,
          double size, const Colour& colour) {
  // The fruit's name serves as the seed because drawFruitSlice redraws the whole fruit for each
  // piece, and the dots have to line up across neighbouring pieces.
  Rng rng(seed);
  setColour(cr, colour);
  for (int i = 0; i < count; ++i) {
    // The square root spreads the dots evenly over the area; a plain random distance would crowd
    // them at the centre.
    const double a = rng.uniform(0, 2 * M_PI), d = std::sqrt(rng.uniform(0, 1));
    ellipsePath(cr, cx + rx * d * std::cos(a), cy + ry * d * std::sin(a), size, size * 0.7);
  }
  cairo_fill(cr);
}

// Two circles side by side make the body, reaching 0.95 s to the left and right. Sour apples use
// the same drawer and differ only by their colours.
void apple(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  inkedShape(
      cr,
      [&] {
        cairo_arc(cr, cx - 0.33 * s, cy + 0.05 * s, 0.62 * s, 0, 2 * M_PI);
        // Without a new sub-path cairo would join the circles with a line that becomes part of the
        // outlined path.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 0.33 * s, cy + 0.05 * s, 0.62 * s, 0, 2 * M_PI);
      },
      f.skin, cx, cy, 0.9 * s, 0.035 * s);
  stem(cr, cx, cy - 0.5 * s, cx + 0.08 * s, cy - 0.85 * s, 0.08 * s);
  leaf(cr, cx + 0.06 * s, cy - 0.72 * s, 0.4 * s, -0.5);
  highlight(cr, cx - 0.45 * s, cy - 0.2 * s, 0.18 * s, 0.28 * s, 0.7);
}

// A large circle below and a smaller one above, merged by the shared outline into one body from
// 0.63 s above the centre to 0.83 s below it.
void pear(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  inkedShape(
      cr,
      [&] {
        cairo_arc(cr, cx, cy + 0.28 * s, 0.55 * s, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 0.02 * s, cy - 0.3 * s, 0.33 * s, 0, 2 * M_PI);
      },
      f.skin, cx, cy, 0.9 * s, 0.035 * s);
  stem(cr, cx + 0.02 * s, cy - 0.6 * s, cx + 0.1 * s, cy - 0.85 * s, 0.07 * s);
  leaf(cr, cx + 0.08 * s, cy - 0.78 * s, 0.35 * s, -0.3);
  dots(cr, f.name, cx, cy + 0.2 * s, 0.4 * s, 0.4 * s, 14, 0.025 * s, darker(f.skin, 0.3));
  highlight(cr, cx - 0.28 * s, cy + 0.1 * s, 0.14 * s, 0.24 * s, 0.6);
}

// rx and ry are fractions of s. A pointed fruit gets a small knob centred on each end of the long
// axis and no leaf; a round one gets the leaf. The lemon, with rx 0.72, reaches 0.84 s with its
// knobs.
void citrus(cairo_t* cr, const Ingredient& f, double cx, double cy, double s, double rx, double ry,
            bool pointed) {
  inkedShape(
      cr,
      [&] {
        ellipsePath(cr, cx, cy, rx * s, ry * s);
        if (pointed) {
          ellipsePath(cr, cx - rx * s, cy, 0.12 * s, 0.09 * s);
          ellipsePath(cr, cx + rx * s, cy, 0.12 * s, 0.09 * s);
        }
      },
      f.skin, cx, cy, rx * s, 0.035 * s);
  dots(cr, f.name, cx, cy, rx * s * 0.8, ry * s * 0.8, 26, 0.022 * s, darker(f.skin, 0.12));
  if (!pointed) leaf(cr, cx + 0.02 * s, cy - ry * s + 0.04 * s, 0.35 * s, -0.6);
  highlight(cr, cx - rx * s * 0.4, cy - ry * s * 0.45, rx * s * 0.3, ry * s * 0.18, 0.7);
}

void banana(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  auto path = [&] {
    // The first curve is the deep lower edge from the left tip to the right, the second the
    // flatter upper edge back. The distance between their control points sets the thickness.
    cairo_move_to(cr, cx - 0.9 * s, cy - 0.35 * s);
    cairo_curve_to(cr, cx - 0.5 * s, cy + 0.55 * s, cx + 0.5 * s, cy + 0.55 * s, cx + 0.92 * s,
                   cy - 0.45 * s);
    cairo_curve_to(cr, cx + 0.4 * s, cy + 0.05 * s, cx - 0.4 * s, cy + 0.05 * s, cx - 0.9 * s, cy - 0.35 * s);
    cairo_close_path(cr);
  };
  inkedShape(cr, path, f.skin, cx, cy + 0.1 * s, 0.9 * s, 0.035 * s);
  cairo_move_to(cr, cx - 0.6 * s, cy + 0.02 * s);
  cairo_curve_to(cr, cx - 0.2 * s, cy + 0.32 * s, cx + 0.3 * s, cy + 0.3 * s, cx + 0.65 * s, cy - 0.1 * s);
  strokeInk(cr, 0.025 * s, darker(f.skin, 0.25));
  ellipsePath(cr, cx + 0.92 * s, cy - 0.46 * s, 0.07 * s, 0.05 * s);
  ellipsePath(cr, cx - 0.9 * s, cy - 0.36 * s, 0.06 * s, 0.05 * s);
  setColour(cr, rgb(0x5a3a14));
  cairo_fill(cr);
}

// A bunch hanging from a stem: the top row widest, so the bunch spans the whole canvas.
void berryBunch(cairo_t* cr, const Ingredient& f, double cx, double cy, double s, int topRow, double r) {
  // A top row of 5 gives rows of 5, 4, 3 and 2 berries. With r = 0.2 their centres lie 0.35 s
  // apart, so the top row reaches 0.7 s plus a radius, 0.9 s to either side. Rows are 0.3 s apart,
  // less than a berry's width, so lower berries overlap those above.
  const int rows = topRow - 1;
  for (int row = 0; row < rows; ++row) {
    const int count = topRow - row;
    for (int i = 0; i < count; ++i) {
      const double x = cx + (i - (count - 1) / 2.0) * r * 1.75 * s;
      const double y = cy - 0.3 * s + row * r * 1.5 * s;
      glossyBall(cr, x, y, r * s, {f.skin});
    }
  }
  stem(cr, cx, cy - 0.3 * s - r * s, cx + 0.15 * s, cy - 0.8 * s, 0.06 * s);
  leaf(cr, cx + 0.1 * s, cy - 0.7 * s, 0.45 * s, -0.3);
}

// Blackcurrants: small berries along a twig.
void currantSprig(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  cairo_move_to(cr, cx - 0.9 * s, cy - 0.35 * s);
  cairo_curve_to(cr, cx - 0.3 * s, cy - 0.6 * s, cx + 0.3 * s, cy - 0.6 * s, cx + 0.9 * s, cy - 0.3 * s);
  strokeInk(cr, 0.05 * s, kStem);
  leaf(cr, cx - 0.1 * s, cy - 0.5 * s, 0.45 * s, -2.2);
  for (int i = 0; i < 7; ++i) {
    const double x = cx + (i - 3) * 0.27 * s;
    // Every second berry hangs 0.25 s lower, because the spacing of 0.27 s is less than a berry's
    // width of 0.38 s.
    const double y = cy + (i % 2 ? 0.25 : 0.0) * s;
    // The stalk goes first so that the berry covers its lower end.
    cairo_move_to(cr, x, cy - 0.48 * s);
    cairo_line_to(cr, x, y);
    strokeInk(cr, 0.025 * s, kStem);
    glossyBall(cr, x, y, 0.19 * s, {f.skin});
  }
}

void raspberry(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  // The solid body shows through between the small balls, so no gaps appear.
  inkedShape(
      cr, [&] { ellipsePath(cr, cx, cy + 0.05 * s, 0.55 * s, 0.65 * s); }, f.skin, cx, cy, 0.6 * s, 0.03 * s);
  for (int row = 0; row < 5; ++row) {
    const double y = cy - 0.45 * s + row * 0.24 * s;
    // Half the row's width, from the equation of an ellipse around cy + 0.05 s. The top row gets
    // about 0.34 s and three balls, the middle row nearly 0.5 s and five. The max keeps the square
    // root from a negative number if a row falls outside the ellipse.
    const double half = 0.5 * s * std::sqrt(std::max(0.0, 1 - std::pow((y - cy - 0.05 * s) / (0.68 * s), 2)));
    for (double x = cx - half + 0.11 * s; x <= cx + half - 0.08 * s; x += 0.2 * s) {
      glossyBall(cr, x, y, 0.11 * s, {f.skin});
    }
  }
  // Five leaves fan out around straight up, 0.6 radians apart.
  for (int i = 0; i < 5; ++i) leaf(cr, cx, cy - 0.58 * s, 0.3 * s, -M_PI / 2 + (i - 2) * 0.6);
}

void strawberry(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  auto path = [&] {
    // Starts at the lower tip and returns to it; the second curve mirrors the first, so a change
    // to one side must be made on the other too.
    cairo_move_to(cr, cx, cy + 0.75 * s);
    cairo_curve_to(cr, cx - 0.6 * s, cy + 0.45 * s, cx - 0.85 * s, cy - 0.55 * s, cx, cy - 0.5 * s);
    cairo_curve_to(cr, cx + 0.85 * s, cy - 0.55 * s, cx + 0.6 * s, cy + 0.45 * s, cx, cy + 0.75 * s);
    cairo_close_path(cr);
  };
  inkedShape(cr, path, f.skin, cx, cy, 0.7 * s, 0.035 * s);
  dots(cr, f.name, cx, cy + 0.05 * s, 0.4 * s, 0.45 * s, 22, 0.03 * s, rgb(0xfff2a0));
  // The crown follows the seeds and covers those near the top.
  for (int i = 0; i < 5; ++i) leaf(cr, cx, cy - 0.5 * s, 0.32 * s, -M_PI / 2 + (i - 2) * 0.7);
  highlight(cr, cx - 0.28 * s, cy - 0.2 * s, 0.14 * s, 0.22 * s, 0.7);
}

void chocolate(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  SavedState state(cr);
  // Centre and tilt go into the transform, so the bar, its squares and the foil are laid out
  // around zero and turn together.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.12);
  roundedRect(cr, -0.85 * s, -0.55 * s, 1.7 * s, 1.1 * s, 0.08 * s);
  fillVertical(cr, -0.55 * s, 0.55 * s, lighter(f.skin, 0.15), darker(f.skin, 0.15));
  strokeInk(cr, 0.06 * s, darker(f.skin, 0.55));
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Four columns and three rows, 0.4 s and 0.32 s apart. The foil starts at 0.2 s, so it hides
      // the last column and part of the third.
      roundedRect(cr, (-0.76 + i * 0.4) * s, (-0.46 + j * 0.32) * s, 0.34 * s, 0.26 * s, 0.04 * s);
      fillVertical(cr, (-0.46 + j * 0.32) * s, (-0.2 + j * 0.32) * s, lighter(f.skin, 0.25), f.skin);
      strokeInk(cr, 0.02 * s, darker(f.skin, 0.4));
    }
  }
  // Red foil wrapper over the right part.
  roundedRect(cr, 0.2 * s, -0.6 * s, 0.7 * s, 1.2 * s, 0.06 * s);
  fillVertical(cr, -0.6 * s, 0.6 * s, rgb(0xff5a7a), rgb(0xc81e4a));
  strokeInk(cr, 0.05 * s, rgb(0x801030));
  cairo_rectangle(cr, 0.2 * s, -0.12 * s, 0.7 * s, 0.22 * s);
  setColour(cr, rgb(0xffd34a));
  cairo_fill(cr);
}

void cinnamon(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  for (int i = 0; i < 3; ++i) {
    // The state is restored at the end of each pass, otherwise the shifts and turns would add up
    // from stick to stick.
    SavedState state(cr);
    cairo_translate(cr, cx + (i - 1) * 0.1 * s, cy + (i - 1) * 0.28 * s);
    cairo_rotate(cr, -0.25 + i * 0.15);
    roundedRect(cr, -0.85 * s, -0.13 * s, 1.7 * s, 0.26 * s, 0.1 * s);
    fillVertical(cr, -0.13 * s, 0.13 * s, lighter(f.skin, 0.2), darker(f.skin, 0.2));
    strokeInk(cr, 0.035 * s, darker(f.skin, 0.5));
    ellipsePath(cr, 0.82 * s, 0, 0.08 * s, 0.13 * s);
    setColour(cr, f.flesh);
    cairo_fill_preserve(cr);
    strokeInk(cr, 0.03 * s, darker(f.skin, 0.5));
    // An open arc of 1.6 pi, so the end of the stick looks like rolled bark.
    cairo_arc(cr, 0.82 * s, 0, 0.05 * s, 0, 1.6 * M_PI);
    strokeInk(cr, 0.02 * s, darker(f.skin, 0.4));
  }
}

void fig(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  auto path = [&] {
    // Runs from the tip down the right side, across the bottom and up the left, with mirrored
    // control points. The body is widest below the centre, which is why the light passed on also
    // sits lower.
    cairo_move_to(cr, cx, cy - 0.75 * s);
    cairo_curve_to(cr, cx + 0.25 * s, cy - 0.5 * s, cx + 0.8 * s, cy - 0.1 * s, cx + 0.6 * s, cy + 0.45 * s);
    cairo_curve_to(cr, cx + 0.4 * s, cy + 0.85 * s, cx - 0.4 * s, cy + 0.85 * s, cx - 0.6 * s, cy + 0.45 * s);
    cairo_curve_to(cr, cx - 0.8 * s, cy - 0.1 * s, cx - 0.25 * s, cy - 0.5 * s, cx, cy - 0.75 * s);
    cairo_close_path(cr);
  };
  inkedShape(cr, path, f.skin, cx, cy + 0.2 * s, 0.75 * s, 0.035 * s);
  stem(cr, cx, cy - 0.72 * s, cx + 0.05 * s, cy - 0.88 * s, 0.08 * s);
  highlight(cr, cx - 0.3 * s, cy + 0.05 * s, 0.14 * s, 0.25 * s, 0.5);
}

void kiwi(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  // Moved left by 0.15 s to make room for the half in front. Together they span from -0.9 s to
  // 0.87 s.
  inkedShape(
      cr, [&] { ellipsePath(cr, cx - 0.15 * s, cy, 0.75 * s, 0.6 * s); }, f.skin, cx, cy, 0.75 * s,
      0.035 * s);
  dots(cr, f.name, cx - 0.15 * s, cy, 0.65 * s, 0.5 * s, 60, 0.02 * s, darker(f.skin, 0.25));
  // A half kiwi in front shows the green inside.
  const double hx = cx + 0.45 * s, hy = cy + 0.2 * s;
  ellipsePath(cr, hx, hy, 0.42 * s, 0.42 * s);
  setColour(cr, f.flesh);
  cairo_fill_preserve(cr);
  strokeInk(cr, 0.06 * s, f.skin);
  ellipsePath(cr, hx, hy, 0.12 * s, 0.12 * s);
  setColour(cr, rgb(0xf4ffd8));
  cairo_fill(cr);
  setColour(cr, rgb(0x2a2a10));
  for (int i = 0; i < 14; ++i) {
    // The seeds form a ring of radius 0.22 s, between the pale core at 0.12 s and the skin at 0.42
    // s.
    const double a = i * 2 * M_PI / 14;
    ellipsePath(cr, hx + 0.22 * s * std::cos(a), hy + 0.22 * s * std::sin(a), 0.025 * s, 0.015 * s);
  }
  cairo_fill(cr);
}

void melon(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  inkedShape(
      cr, [&] { ellipsePath(cr, cx, cy, 0.85 * s, 0.65 * s); }, f.skin, cx, cy, 0.85 * s, 0.035 * s);
  SavedState state(cr);
  // The clip is a little smaller than the body, so the net stays clear of the dark outline. It
  // remains in force until the function returns.
  ellipsePath(cr, cx, cy, 0.82 * s, 0.62 * s);
  cairo_clip(cr);
  setColour(cr, withAlpha(lighter(f.skin, 0.6), 0.8));
  cairo_set_line_width(cr, 0.025 * s);
  for (int i = -6; i <= 6; ++i) {
    cairo_move_to(cr, cx + i * 0.18 * s - 0.6 * s, cy - 0.7 * s);
    cairo_line_to(cr, cx + i * 0.18 * s + 0.6 * s, cy + 0.7 * s);
    cairo_move_to(cr, cx + i * 0.18 * s + 0.6 * s, cy - 0.7 * s);
    cairo_line_to(cr, cx + i * 0.18 * s - 0.6 * s, cy + 0.7 * s);
  }
  // One stroke for the whole net: the lines are half transparent in effect, and stroking them
  // singly would darken every crossing.
  cairo_stroke(cr);
  highlight(cr, cx - 0.35 * s, cy - 0.3 * s, 0.3 * s, 0.15 * s, 0.6);
}

void peach(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  inkedShape(
      cr, [&] { ellipsePath(cr, cx, cy + 0.05 * s, 0.72 * s, 0.68 * s); }, f.skin, cx, cy, 0.7 * s,
      0.035 * s);
  cairo_move_to(cr, cx - 0.05 * s, cy - 0.6 * s);
  cairo_curve_to(cr, cx - 0.35 * s, cy - 0.2 * s, cx - 0.3 * s, cy + 0.3 * s, cx - 0.05 * s, cy + 0.7 * s);
  strokeInk(cr, 0.035 * s, darker(f.skin, 0.3));
  // A faint red blush over the skin; its low alpha lets the body's shading show through.
  ellipsePath(cr, cx + 0.25 * s, cy + 0.1 * s, 0.3 * s, 0.35 * s);
  setColour(cr, withAlpha(rgb(0xff5a5a), 0.25));
  cairo_fill(cr);
  leaf(cr, cx, cy - 0.6 * s, 0.42 * s, -0.4);
  highlight(cr, cx - 0.35 * s, cy - 0.2 * s, 0.15 * s, 0.22 * s, 0.6);
}

void watermelon(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  inkedShape(
      cr, [&] { ellipsePath(cr, cx, cy, 0.9 * s, 0.68 * s); }, f.skin, cx, cy, 0.9 * s, 0.035 * s);
  SavedState state(cr);
  ellipsePath(cr, cx, cy, 0.88 * s, 0.66 * s);
  cairo_clip(cr);
  setColour(cr, darker(f.skin, 0.35));
  cairo_set_line_width(cr, 0.1 * s);
  for (int i = -4; i <= 4; ++i) {
    // The ends of neighbouring stripes lie 0.22 s apart but their control points 0.3 s, so stripes
    // bulge outwards more the farther they are from the middle, which makes the fruit look round.
    cairo_move_to(cr, cx + i * 0.22 * s, cy - 0.7 * s);
    cairo_curve_to(cr, cx + i * 0.3 * s + 0.08 * s, cy - 0.2 * s, cx + i * 0.3 * s - 0.08 * s, cy + 0.2 * s,
                   cx + i * 0.22 * s, cy + 0.7 * s);
  }
  cairo_stroke(cr);
  highlight(cr, cx - 0.4 * s, cy - 0.32 * s, 0.32 * s, 0.14 * s, 0.5);
}

void vanilla(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, cx - 0.85 * s, cy + (0.35 + 0.2 * i) * s);
    cairo_curve_to(cr, cx - 0.3 * s, cy - 0.2 * s, cx + 0.3 * s, cy + 0.1 * s, cx + 0.85 * s,
                   cy - (0.3 - 0.2 * i) * s);
    strokeInk(cr, 0.2 * s, rgb(0x3a2410));
    cairo_move_to(cr, cx - 0.8 * s, cy + (0.33 + 0.2 * i) * s);
    cairo_curve_to(cr, cx - 0.3 * s, cy - 0.22 * s, cx + 0.3 * s, cy + 0.08 * s, cx + 0.8 * s,
                   cy - (0.32 - 0.2 * i) * s);
    strokeInk(cr, 0.12 * s, rgb(0x6b4520));
  }
  // A vanilla flower.
  const double fx = cx - 0.1 * s, fy = cy - 0.25 * s;
  for (int i = 0; i < 5; ++i) {
    SavedState state(cr);
    cairo_translate(cr, fx, fy);
    cairo_rotate(cr, i * 2 * M_PI / 5);
    // The petal reaches just past the flower's centre, and turning by a fifth of a circle places
    // the next. The yellow disc drawn afterwards hides where they meet.
    ellipsePath(cr, 0, -0.22 * s, 0.13 * s, 0.24 * s);
    setColour(cr, f.skin);
    cairo_fill_preserve(cr);
    strokeInk(cr, 0.025 * s, rgb(0xc8a860));
  }
  cairo_arc(cr, fx, fy, 0.09 * s, 0, 2 * M_PI);
  setColour(cr, rgb(0xffc83a));
  cairo_fill(cr);
}

void pineapple(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  // The crown comes before the body, which hides the leaves' bases. Lengths cycle through 0.45,
  // 0.57 and 0.69 s, and the angles fan 0.96 radians to either side of straight up.
  for (int i = 0; i < 7; ++i)
    leaf(cr, cx + 0.2 * s, cy - 0.25 * s, (0.45 + 0.12 * (i % 3)) * s, -M_PI / 2 + (i - 3) * 0.32,
         rgb(0x2fa83a));
  inkedShape(
      cr, [&] { ellipsePath(cr, cx - 0.1 * s, cy + 0.15 * s, 0.72 * s, 0.55 * s); }, f.skin, cx, cy, 0.7 * s,
      0.035 * s);
  SavedState state(cr);
  // Same centre as the body but slightly smaller, so the crossed lines stop short of the outline.
  ellipsePath(cr, cx - 0.1 * s, cy + 0.15 * s, 0.7 * s, 0.53 * s);
  cairo_clip(cr);
  setColour(cr, darker(f.skin, 0.35));
  cairo_set_line_width(cr, 0.03 * s);
  for (int i = -8; i <= 8; ++i) {
    cairo_move_to(cr, cx + i * 0.18 * s - 0.6 * s, cy - 0.5 * s);
    cairo_line_to(cr, cx + i * 0.18 * s + 0.6 * s, cy + 0.8 * s);
    cairo_move_to(cr, cx + i * 0.18 * s + 0.6 * s, cy - 0.5 * s);
    cairo_line_to(cr, cx + i * 0.18 * s - 0.6 * s, cy + 0.8 * s);
  }
  cairo_stroke(cr);
  highlight(cr, cx - 0.4 * s, cy - 0.05 * s, 0.22 * s, 0.12 * s, 0.5);
}

void mint(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  // The leaves overlap in drawing order: the stem lies at the back and the lighter upright leaf in
  // front.
  stem(cr, cx - 0.1 * s, cy + 0.75 * s, cx, cy - 0.3 * s, 0.07 * s);
  leaf(cr, cx - 0.05 * s, cy + 0.3 * s, 0.85 * s, -2.6, f.skin);
  leaf(cr, cx - 0.02 * s, cy + 0.15 * s, 0.85 * s, -0.45, f.skin);
  leaf(cr, cx, cy - 0.1 * s, 0.7 * s, -1.75, lighter(f.skin, 0.15));
}

}  // namespace

void drawFruit(cairo_t* cr, const Ingredient& f, double cx, double cy, double s) {
  using Drawer = std::function<void(cairo_t*, const Ingredient&, double, double, double)>;
  auto citrusShape = [](double rx, double ry, bool pointed) {
    // Captures by value, because the returned function outlives the call that received the
    // proportions.
    return [=](cairo_t* c, const Ingredient& i, double x, double y, double size) {
      citrus(c, i, x, y, size, rx, ry, pointed);
    };
  };
  // Keys must equal the ingredient names. The map is filled once and only read later, so pictures
  // on different threads can share it.
  static const std::map<std::string, Drawer> drawers = {
      {"apple", apple},
      {"sour_apple", apple},
      {"pear", pear},
      {"lemon", citrusShape(0.72, 0.55, true)},
      {"lime", citrusShape(0.62, 0.58, true)},
      {"orange", citrusShape(0.7, 0.68, false)},
      {"banana", banana},
      {"blackcurrant", currantSprig},
      {"grape", [](cairo_t* c, const Ingredient& i, double x, double y,
                   double size) { berryBunch(c, i, x, y, size, 5, 0.2); }},
      {"raspberry", raspberry},
      {"strawberry", strawberry},
      {"chocolate", chocolate},
      {"cinnamon", cinnamon},
      {"fig", fig},
      {"kiwi_fruit", kiwi},
      {"melon", melon},
      {"peach", peach},
      {"watermelon", watermelon},
      {"vanilla", vanilla},
      {"pineapple", pineapple},
      {"mint_leaf", mint},
  };
  SavedState state(cr);
  const auto found = drawers.find(f.name);
  if (found != drawers.end()) {
    found->second(cr, f, cx, cy, s);
  } else {
    // An ingredient without a drawer still gets a picture, a plain ball in its candy colour.
    glossyBall(cr, cx, cy, 0.7 * s, {f.candy});
  }
}

// The centre and turn go into the transform, so the chunk is drawn around zero. Mint has no flesh
// to show and becomes a single leaf.
void drawFruitChunk(cairo_t* cr, const Ingredient& f, double cx, double cy, double size, double turn) {
  SavedState state(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  const double h = size / 2;
  if (f.name == "mint_leaf") {
    leaf(cr, -h * 0.9, h * 0.3, size * 0.9, -0.4, f.skin);
    return;
  }
  roundedRect(cr, -h, -h * 0.8, size, size * 0.8, size * 0.18);
  setColour(cr, f.skin);
  cairo_fill_preserve(cr);
  strokeInk(cr, std::max(1.0, size * 0.05), darker(f.skin, 0.5));
  // The cut face sits high on the block: at size 100 the block spans -40 to 40 and the face -31 to
  // 19, so more skin shows below and the piece looks thick.
  roundedRect(cr, -h * 0.82, -h * 0.62, size * 0.82, size * 0.5, size * 0.12);
  fillVertical(cr, -h * 0.6, h * 0.2, lighter(f.flesh, 0.3), f.flesh);
  cairo_new_path(cr);
  highlight(cr, -h * 0.35, -h * 0.35, h * 0.3, h * 0.12, 0.7);
}

void drawFruitFilling(cairo_t* cr, const Ingredient& f, double w, double h) {
  // Draw once at a generous size, find the drawn box, then fit that box to the canvas.
  const int size = static_cast<int>(2 * std::max(w, h));
  Surface draft(size, size);
  {
    // The context is closed before the pixels are read; the flush then completes any pending
    // drawing.
    Context layer(draft);
    drawFruit(layer, f, size / 2.0, size / 2.0, size / 3.0);
  }
  cairo_surface_flush(draft.get());
  const unsigned char* pixels = cairo_image_surface_get_data(draft.get());
  const int stride = cairo_image_surface_get_stride(draft.get());
  // Starts as an inside-out box, so the first visible pixel sets all four sides and an untouched
  // box shows that nothing was drawn.
  int left = size, right = -1, top = size, bottom = -1;
  for (int y = 0; y < size; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(pixels + y * stride);
    for (int x = 0; x < size; ++x) {
      // The pixels are native-endian 32-bit words with alpha in the top byte, so the shift works
      // on any byte order. Almost invisible edge pixels are left out, as they would widen the box.
      if ((row[x] >> 24) < 8) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < left) return;
  const double boxW = right - left + 1, boxH = bottom - top + 1, margin = 6;
  const double scale = std::min((w - 2 * margin) / boxW, (h - 2 * margin) / boxH);
  // Width may stretch up to 30 percent beyond the even scale to fill wide canvases. On a 200 by
  // 100 canvas a box of 250 by 220 gets scale 0.4 and scaleX 0.52, and is drawn 130 by 88. If the
  // width is the tighter side, both scales are equal.
  const double scaleX = std::min((w - 2 * margin) / boxW, scale * 1.3);
  SavedState state(cr);
  // cairo applies the last transform first: the box's centre moves to zero, is scaled there and
  // then goes to the canvas centre.
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, scaleX, scale);
  cairo_translate(cr, -(left + boxW / 2), -(top + boxH / 2));
  cairo_set_source_surface(cr, draft.get(), 0, 0);
  cairo_paint(cr);
}

// Pieces count from 1 to `pieces`, left to right. All pieces cut the same full picture with the
// same lines, so laid over each other they form the whole fruit again.
void drawFruitSlice(cairo_t* cr, const Ingredient& f, double w, double h, int piece, int pieces) {
  // Whole fruit on its own layer so the cut faces can follow its outline.
  Surface whole(static_cast<int>(w), static_cast<int>(h));
  {
    Context layer(whole);
    drawFruitFilling(layer, f, w, h);
  }
  const double step = w / pieces;
  // Cut k at the vertical centre runs from x = k·step − 30 (top) to k·step + 30 (bottom), 117 high.
  auto cutX = [&](int k, double y) { return k * step + 60.0 * (y - h / 2) / 117.0; };
  auto sliceBounds = [&] {
    cairo_new_path(cr);
    // The first and last pieces have no cut on their outer side, so their bounds go far beyond the
    // canvas and lose nothing there.
    const double left0 = piece == 1 ? -w : cutX(piece - 1, 0), left1 = piece == 1 ? -w : cutX(piece - 1, h);
    const double right0 = piece == pieces ? 2 * w : cutX(piece, 0),
                 right1 = piece == pieces ? 2 * w : cutX(piece, h);
    polygonPath(cr, {{left0, 0}, {right0, 0}, {right1, h}, {left1, h}});
  };
  SavedState state(cr);
  sliceBounds();
  cairo_clip(cr);
  cairo_set_source_surface(cr, whole.get(), 0, 0);
  cairo_paint(cr);
  // Flesh along each cut edge of this slice, masked by the fruit's own shape.
  for (int k : {piece - 1, piece}) {
    // Cuts 0 and `pieces` are the fruit's own ends and get no flesh: piece 1 of 3 only has its
    // right edge painted.
    if (k < 1 || k >= pieces) continue;
    // Restored after each pass, since clips only ever shrink and the second band would otherwise
    // be cut by the first.
    SavedState band(cr);
    const double side = k == piece ? -1 : 1;  // the band lies inside this slice
    polygonPath(cr,
                {{cutX(k, 0), 0}, {cutX(k, h), h}, {cutX(k, h) + side * 9, h}, {cutX(k, 0) + side * 9, 0}});
    cairo_clip(cr);
    setColour(cr, f.flesh);
    // Paints the flesh colour through the fruit's alpha, so the 9-wide band ends at the fruit's
    // outline. The slice's clip still applies.
    cairo_mask_surface(cr, whole.get(), 0, 0);
  }
}

}  // namespace assets
