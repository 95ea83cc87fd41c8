/*
 * Paints confectionery with cairo: a candy heap, flavour cards, dough being rolled and cut, chewed
 * gum, and the contents of a pot. Each drawing is worked out afresh from its arguments, with sizes
 * mostly given as fractions of the canvas and the step chosen by a stage or frame number.
 * Scattered details come from an Rng seeded by a string, so the order of the draws is part of the
 * picture. Paths are often used twice, for a fill and then an outline, so the order of cairo calls
 * matters.
 */
#include "tools/assets/pictures/Sweets.h"

#include <cmath>

#include "tools/assets/pictures/Canvas.h"
#include "tools/assets/pictures/Fruits.h"
#include "tools/assets/pictures/Lettering.h"

namespace assets {
namespace {

// Each share is divided before it is added, so red (1, 0, 0) and blue (0, 0, 1) give (0.5, 0,
// 0.5). Alpha stays 1 whatever the inputs hold, and an empty list gives black.
Colour average(const std::vector<Colour>& colours) {
  Colour sum{0, 0, 0, 1};
  for (const auto& c : colours) {
    sum.r += c.r / colours.size();
    sum.g += c.g / colours.size();
    sum.b += c.b / colours.size();
  }
  return sum;
}

// Scatters short round-ended strokes over the rectangle. Angles cover half a turn, so a stroke
// runs level or downwards from its start and may pass the rectangle's edge by up to 6. Colours are
// taken in turn, so the list must not be empty when count is above zero.
void sprinkles(cairo_t* cr, const std::string& seed, double x, double y, double w, double h,
               const std::vector<Colour>& colours, int count) {
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4);
  for (int i = 0; i < count; ++i) {
    const double px = rng.uniform(x, x + w), py = rng.uniform(y, y + h), a = rng.uniform(0, M_PI);
    setColour(cr, darker(colours[i % colours.size()], 0.1));
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + 6 * std::cos(a), py + 6 * std::sin(a));
    cairo_stroke(cr);
  }
}

}  // namespace

void drawCandyPile(cairo_t* cr, double w, double h, const std::vector<Colour>& colours,
                   const std::string& seed) {
  Rng rng(seed);
  // Back rows first so the front balls overlap them.
  const int rows = 6;
  // Rows go down from 0.22h to 0.87h while the half width grows from 0.15w to 0.4w. With w = 400
  // the top row spans x 140 to 260 and gets 6 balls, and the bottom row spans 40 to 360 and gets
  // 15.
  for (int row = 0; row < rows; ++row) {
    const double y = h * 0.22 + row * h * 0.13;
    const double half = w * (0.15 + 0.05 * row);
    for (double x = w / 2 - half; x <= w / 2 + half; x += 22) {
      const double jitter = rng.uniform(-4, 4);
      const double lift = rng.uniform(-3, 3), radius = rng.uniform(12, 15);
      glossyBall(cr, x + jitter, y + lift, radius, {colours[rng.below(static_cast<int>(colours.size()))]});
    }
  }
}

void drawFlavourCard(cairo_t* cr, double w, double h, const Flavour& flavour) {
  const auto colours = flavourColours(flavour);
  roundedRect(cr, 4, 4, w - 8, h - 8, 18);
  setColour(cr, kWhite);
  cairo_fill_preserve(cr);
  strokeInk(cr, 6, darker(colours[0], 0.15));
  roundedRect(cr, 14, 14, w - 28, h - 62, 12);
  fillVertical(cr, 14, h - 48, lighter(colours[0], 0.75), lighter(colours[0], 0.45));
  // Drops the panel's path, which would otherwise run into the fruit drawn next.
  cairo_new_path(cr);
  const size_t count = flavour.ingredients.size();
  // A single fruit is drawn large in the middle, which also keeps count - 1 from being a zero
  // divisor. Several are spread between 40 and w - 40 in a zigzag: with w = 200 and three fruits,
  // the centres are (40, 50), (100, 100) and (160, 50).
  for (size_t i = 0; i < count; ++i) {
    const double s = count == 1 ? 52 : 34;
    const double cx = count == 1 ? w / 2 : 40 + (w - 80) * i / (count - 1);
    const double cy = count == 1 ? (h - 48) / 2 + 8 : 50 + (i % 2) * 50;
    drawFruit(cr, ingredient(flavour.ingredients[i]), cx, cy, s);
  }
  drawText(cr, flavourLabel(flavour), w / 2, h - 29, {20, darker(colours[0], 0.35), kWhite, 0, w - 20});
}

void drawDough(cairo_t* cr, double w, double h, const Flavour& flavour, int stage, double cutCentre) {
  // A negative value, the default, means the cuts are centred on the height.
  if (cutCentre < 0) cutCentre = h / 2;
  const auto colours = flavourColours(flavour);
  const Colour dough = lighter(colours[0], 0.35);
  SavedState state(cr);
  // Stage 0 gives a lump 0.44w wide with fully round ends, and stage 3 a sheet 0.98w wide with
  // corners a quarter of its half height. From stage 4 on, the slab fills the canvas but for a
  // margin of 3.
  auto outline = [&] {
    if (stage <= 3) {
      // Rolling turns a lump into a sheet.
      const double t = stage / 3.0;
      const double rx = w * (0.22 + 0.27 * t), ry = h * (0.4 - 0.02 * t);
      roundedRect(cr, w / 2 - rx, h / 2 - ry, 2 * rx, 2 * ry, ry * (1 - 0.75 * t));
    } else {
      roundedRect(cr, 3, 3, w - 6, h - 6, 16);
    }
  };
  outline();
  fillVertical(cr, 0, h, lighter(dough, 0.25), darker(dough, 0.08));
  strokeInk(cr, 4, darker(dough, 0.35));
  // The outline is built again for the clip, which keeps the streaks and sprinkles inside the
  // dough.
  outline();
  cairo_clip(cr);
  // Several ingredients marble the dough with wavy streaks of their colours.
  for (size_t i = 1; i < colours.size(); ++i) {
    for (int band = 0; band < 3; ++band) {
      // The offset of 10 per ingredient keeps the streaks apart: with h = 200 the second colour
      // runs at 50, 110 and 170, the third at 60, 120 and 180.
      const double y = h * (0.2 + 0.3 * band) + 10 * i;
      cairo_move_to(cr, 0, y);
      cairo_curve_to(cr, w * 0.3, y - 26, w * 0.6, y + 26, w, y - 6);
      strokeInk(cr, 12, withAlpha(lighter(colours[i], 0.3), 0.75));
    }
  }
  // The seed leaves out the stage, so sprinkles keep their places from stage to stage on a canvas
  // of the same size.
  sprinkles(cr, flavour.word, w * 0.1, h * 0.15, w * 0.8, h * 0.7, colours, 30);
  highlight(cr, w * 0.35, h * 0.3, w * 0.2, h * 0.07, 0.5);
  // Slanted cuts at 4W/5, 3W/5, 2W/5, W/5 in that order, each 60 wide and 168 high.
  const int cuts = stage >= 5 ? stage - 4 : 0;
  for (int c = 1; c <= cuts; ++c) {
    const double x = w * (5 - c) / 5.0;
    cairo_move_to(cr, x - 30, cutCentre - 84);
    cairo_line_to(cr, x + 30, cutCentre + 84);
    // CLEAR erases a slit to transparency. The path is kept for the thin dark line, and OVER must
    // be back before that stroke or it would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_line_width(cr, 2);
    setColour(cr, withAlpha(darker(dough, 0.4), 0.6));
    cairo_stroke(cr);
  }
}

void drawDoughPiece(cairo_t* cr, double w, double h, const Flavour& flavour, int piece) {
  const auto colours = flavourColours(flavour);
  // Pieces count from 1, and colours repeat: with two colours, piece 3 takes the first again.
  const Colour dough = lighter(colours[(piece - 1) % colours.size()], 0.3);
  polygonPath(cr, {{4, 4}, {w - 14, 4}, {w - 4, h - 4}, {14, h - 4}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6);
  setColour(cr, darker(dough, 0.35));
  // The outline goes down before the fill, which covers its inner half and leaves about 3 showing.
  cairo_stroke_preserve(cr);
  fillVertical(cr, 0, h, lighter(dough, 0.25), dough);
  cairo_new_path(cr);
  sprinkles(cr, flavour.word + std::to_string(piece), 12, 10, w - 24, h - 20, colours, 5);
  highlight(cr, w * 0.4, h * 0.3, w * 0.2, h * 0.1, 0.5);
}

// Frames up to 6 draw a growing, ever lumpier ball and return early; later ones draw the splat.
void drawGum(cairo_t* cr, double w, double h, const Colour& colour, int frame) {
  // The ball hangs at the mouth point (0.3, 0.39 up) of the canvas.
  const double mx = w * 0.3, my = h * 0.61;
  if (frame <= 6) {
    const double r = 26 + frame * 3;
    Rng rng("gum" + std::to_string(frame));
    cairo_new_path(cr);
    const int bumps = 9;
    for (int i = 0; i <= bumps * 4; ++i) {
      const double a = i * 2 * M_PI / (bumps * 4);
      const double wobble = 1 + (frame > 1 ? 0.06 * frame / 6 * std::sin(a * bumps + frame) : 0);
      // The centre lies 0.9r right of the mouth point, so the ball's left edge stays near it. By
      // frame 6 the ball is 18% wider and 18% flatter than a circle.
      cairo_line_to(cr, mx + r * 0.9 + r * wobble * std::cos(a) * (1 + frame * 0.03),
                    my + r * wobble * std::sin(a) * (1 - frame * 0.03));
    }
    cairo_close_path(cr);
    fillLit(cr, mx + r * 0.9, my, r, colour);
    strokeInk(cr, 3, darker(colour, 0.45));
    // Teeth marks show the chewing.
    for (int i = 0; i < frame - 1 && i < 4; ++i) {
      cairo_arc(cr, mx + r * (0.4 + 0.35 * i), my + r * 0.3 + rng.uniform(-4, 4), 5, 0, M_PI);
      strokeInk(cr, 2, withAlpha(darker(colour, 0.4), 0.6));
    }
    highlight(cr, mx + r * 0.6, my - r * 0.45, r * 0.35, r * 0.18, 0.7);
    return;
  }
  // Burst: a splat that shrinks back into strands.
  const int burst = frame - 6;
  // Frames 7, 8 and 9 give radii of 72, 54 and 36, with droplets of 7, 6 and 5.
  const double r = 90 - burst * 18;
  starPath(cr, w / 2 + 10, h / 2, r, r * 0.62, 11, burst * 0.3);
  setColour(cr, withAlpha(colour, 1.0 - 0.15 * burst));
  cairo_fill_preserve(cr);
  strokeInk(cr, 3, darker(colour, 0.45));
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 + burst;
    glossyBall(cr, w / 2 + 10 + r * 1.05 * std::cos(a), h / 2 + r * 1.05 * std::sin(a), 8 - burst, {colour});
  }
  highlight(cr, w / 2 - r * 0.2, h / 2 - r * 0.3, r * 0.3, r * 0.15, 0.6);
}

void drawStirring(cairo_t* cr, double w, double h, const std::vector<Colour>& colours, int stage) {
  const Colour base = average(colours);
  SavedState state(cr);
  ellipsePath(cr, w / 2, h / 2, w * 0.47, h * 0.44);
  fillLit(cr, w / 2, h / 2, w * 0.47, mix(lighter(base, 0.2), base, stage / 4.0));
  cairo_clip(cr);
  Rng rng("stir");
  // Blobs of each ingredient melt into swirls as stirring goes on.
  const double t = (stage - 1) / 3.0;
  for (int i = 0; i < 9; ++i) {
    const Colour c = colours[i % colours.size()];
    const double x = rng.uniform(w * 0.15, w * 0.85), y = rng.uniform(h * 0.2, h * 0.8);
    cairo_new_path(cr);
    if (stage == 1) {
      ellipsePath(cr, x, y, 34, 20);
      setColour(cr, lighter(c, 0.15));
      cairo_fill(cr);
    } else {
      cairo_arc(cr, w / 2, h / 2, 20 + i * 14, i, i + 2.5 - t);
      cairo_set_line_width(cr, 14 * (1.2 - t));
      setColour(cr, withAlpha(lighter(c, 0.2), 0.9 - 0.5 * t));
      cairo_stroke(cr);
    }
  }
  highlight(cr, w * 0.35, h * 0.3, w * 0.18, h * 0.08, 0.5 + 0.1 * stage);
}

void drawPotLayer(cairo_t* cr, double w, double h, const Colour& colour, double fill, bool grainy) {
  const double rx = w * (0.25 + 0.22 * fill), ry = h * (0.22 + 0.24 * fill);
  ellipsePath(cr, w / 2, h / 2 + 6, rx, ry);
  fillVertical(cr, h / 2 - ry, h / 2 + ry, withAlpha(lighter(colour, 0.3), colour.a), colour);
  strokeInk(cr, 2, withAlpha(darker(colour, 0.25), colour.a));
  if (grainy) {
    Rng rng("grains");
    setColour(cr, withAlpha(darker(colour, 0.12), 1));
    for (int i = 0; i < 160 * fill; ++i) {
      // The square root spreads grains evenly over the area; without it they would crowd the
      // centre. A draw of 0.25 lands at half the radius, which encloses a quarter of the area.
      const double a = rng.uniform(0, 2 * M_PI), d = std::sqrt(rng.uniform(0, 1));
      cairo_rectangle(cr, w / 2 + rx * 0.9 * d * std::cos(a), h / 2 + 6 + ry * 0.9 * d * std::sin(a), 3, 3);
    }
    cairo_fill(cr);
  }
  highlight(cr, w / 2 - rx * 0.3, h / 2 - ry * 0.35, rx * 0.35, ry * 0.18, 0.5);
}

}  // namespace assets
