/*
 * Draws the lids, stickers, cards and extras that decorate the candy, each from nothing but its
 * category and index. Remainders and quotients of the index choose shape, colour, pattern or word,
 * so a small set of drawers yields the full range. Callers come in through drawDecoration, which
 * guards the drawing state and picks the drawer, or through drawDecorationItem, which scales the
 * same drawing into a box. Many coordinates are absolute, so the drawers expect the canvas size
 * that decorationWidth and decorationHeight report.
 */
#include "tools/assets/pictures/Decorations.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "tools/assets/pictures/Canvas.h"
#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Widgets.h"

namespace assets {
namespace {

// Wraps round the palette of eight, so index 9 gives the same colour as index 1.
Colour paletteColour(int index) { return candyPalette()[index % candyPalette().size()]; }

// Uses one light position for all parts of an item, wherever the part lies. The numbers suit the
// 180 by 180 canvas.
void inked(cairo_t* cr, const Colour& colour, double width = 5) {
  fillLit(cr, 90, 80, 90, colour);
  strokeInk(cr, width, darker(colour, 0.5));
}

// The index picks four things at once. Lid 17 has colour 1, accent 4 (20 % 8), pattern 2 (17 / 8,
// the stripes) and topper 2 (17 % 3, the cherry). Colour and pattern together repeat only after 32
// lids, so the 30 lids differ in that pair.
void lid(cairo_t* cr, int i, double w, double h) {
  const Colour colour = paletteColour(i);
  const Colour accent = paletteColour(i + 3);
  // Dome, then the band, then a topper.
  ellipsePath(cr, w / 2, 62, 82, 30);
  fillLit(cr, w / 2, 55, 82, colour);
  strokeInk(cr, 5, darker(colour, 0.5));
  roundedRect(cr, 14, 60, w - 28, 48, 14);
  fillVertical(cr, 60, 108, lighter(colour, 0.25), darker(colour, 0.15));
  strokeInk(cr, 5, darker(colour, 0.5));
  SavedState state(cr);
  // The band's outline is laid again as a clip, which keeps the pattern inside the band.
  roundedRect(cr, 14, 60, w - 28, 48, 14);
  cairo_clip(cr);
  setColour(cr, withAlpha(accent, 0.9));
  switch ((i / 8) % 4) {
    case 0:
      break;
    case 1:
      for (double x = 30; x < w; x += 30) circlePath(cr, x, 84, 7);
      cairo_fill(cr);
      break;
    case 2:
      cairo_set_line_width(cr, 10);
      // Stripes lean 40 to the left on their way down, so they must start beyond the right edge to
      // fill the band's lower right corner.
      for (double x = 0; x < w + 60; x += 28) {
        cairo_move_to(cr, x, 60);
        cairo_line_to(cr, x - 40, 110);
      }
      cairo_stroke(cr);
      break;
    default:
      for (double x = 34; x < w; x += 34) starPath(cr, x, 84, 11, 5, 5);
      cairo_fill(cr);
      break;
  }
  // The topper sits above the band and would be cut away if the clip stayed.
  cairo_reset_clip(cr);
  switch (i % 3) {
    case 0:
      cairo_arc(cr, w / 2, 28, 16, 0, 2 * M_PI);
      inked(cr, accent, 4);
      break;
    case 1:
      for (int side : {-1, 1}) {
        polygonPath(cr, {{w / 2, 30}, {w / 2 + side * 40, 10}, {w / 2 + side * 40, 50}});
        inked(cr, accent, 4);
      }
      // The knot comes last to cover the points where the two loops meet.
      cairo_arc(cr, w / 2, 30, 10, 0, 2 * M_PI);
      inked(cr, accent, 4);
      break;
    default:
      cairo_move_to(cr, w / 2, 36);
      cairo_curve_to(cr, w / 2, 20, w / 2 + 12, 10, w / 2 + 20, 6);
      strokeInk(cr, 4, rgb(0x3f8a2a));
      glossyBall(cr, w / 2, 38, 14, {rgb(0xe8203a)});
      break;
  }
  highlight(cr, w * 0.35, 70, 30, 8, 0.5);
}

// The shape repeats every 10 stickers while the colour moves on by 3 each time, so the hearts at
// 1, 11 and 21 take palette colours 3, 1 and 7.
void sticker(cairo_t* cr, int i, double w, double h) {
  const Colour colour = paletteColour(i * 3);
  const double cx = w / 2, cy = h / 2;
  switch (i % 10) {
    case 0:
      starPath(cr, cx, cy + 6, 82, 38, 5);
      inked(cr, colour);
      break;
    case 1:
      heartPath(cr, cx, cy + 4, 150);
      inked(cr, colour);
      break;
    case 2:
      for (int p = 0; p < 6; ++p) {
        cairo_arc(cr, cx + 48 * std::cos(p * M_PI / 3), cy + 48 * std::sin(p * M_PI / 3), 34, 0, 2 * M_PI);
        inked(cr, colour, 4);
      }
      cairo_arc(cr, cx, cy, 32, 0, 2 * M_PI);
      inked(cr, rgb(0xffd400), 4);
      break;
    case 3:
      starPath(cr, cx, cy, 84, 62, 12);
      inked(cr, rgb(0xffc000));
      cairo_arc(cr, cx, cy, 56, 0, 2 * M_PI);
      inked(cr, rgb(0xffe04a), 4);
      cairo_arc(cr, cx - 20, cy - 10, 7, 0, 2 * M_PI);
      // cairo joins the two arcs with a line. It encloses no area, so a fill shows just two dots,
      // where a stroke would show the line too.
      cairo_arc(cr, cx + 20, cy - 10, 7, 0, 2 * M_PI);
      setColour(cr, kInk);
      cairo_fill(cr);
      // Angles grow clockwise on the screen because y points down, so this arc sags below its
      // centre and reads as a smile.
      cairo_arc(cr, cx, cy + 6, 26, 0.2, M_PI - 0.2);
      strokeInk(cr, 5);
      break;
    case 4: {
      const Colour bands[] = {rgb(0xff4f5e), rgb(0xffa31a), rgb(0xffe04a), rgb(0x42c84a), rgb(0x2fa8ff)};
      for (int b = 0; b < 5; ++b) {
        cairo_new_path(cr);
        // Radii run 84, 71, 58, 45, 32. The step equals the stroke width of 13, so the bands touch
        // without gaps or overlap. The angles from pi to two pi trace the upper half.
        cairo_arc(cr, cx, cy + 40, 84 - b * 13, M_PI, 2 * M_PI);
        strokeInk(cr, 13, bands[b]);
      }
      break;
    }
    case 5:
      polygonPath(cr, {{cx - 55, cy + 10}, {cx + 55, cy + 10}, {cx + 40, cy + 80}, {cx - 40, cy + 80}});
      inked(cr, rgb(0xffb0d0));
      // Frosting: outline every scoop first, then fill, so they read as one swirl.
      for (int pass = 0; pass < 2; ++pass) {
        for (int p = 0; p < 3; ++p) circlePath(cr, cx + (p - 1) * 36, cy, 30);
        circlePath(cr, cx, cy - 30, 30);
        if (pass == 0) {
          strokeInk(cr, 8, darker(colour, 0.5));
        } else {
          fillLit(cr, cx, cy - 10, 60, colour);
          cairo_new_path(cr);
        }
      }
      glossyBall(cr, cx, cy - 64, 13, {rgb(0xe8203a)});
      break;
    case 6:
      drawLollipop(cr, cx, cy - 22, 58, colour, kWhite);
      break;
    case 7:
      drawWrappedSweet(cr, cx, cy, 170, colour, -0.4);
      break;
    case 8:
      for (auto [dx, dy, r] :
           {std::tuple{-40.0, 10.0, 36.0}, std::tuple{0.0, -14.0, 46.0}, std::tuple{42.0, 12.0, 34.0}}) {
        cairo_arc(cr, cx + dx, cy + dy, r, 0, 2 * M_PI);
        cairo_close_path(cr);
      }
      cairo_rectangle(cr, cx - 60, cy + 10, 120, 36);
      // The outline goes on before the fill, which then hides the lines between the puffs and the
      // inner half of the stroke, leaving about 4 units of rim.
      strokeInk(cr, 8, darker(lighter(colour, 0.6), 0.3));
      for (auto [dx, dy, r] :
           {std::tuple{-40.0, 10.0, 36.0}, std::tuple{0.0, -14.0, 46.0}, std::tuple{42.0, 12.0, 34.0}}) {
        cairo_arc(cr, cx + dx, cy + dy, r, 0, 2 * M_PI);
        cairo_close_path(cr);
      }
      cairo_rectangle(cr, cx - 60, cy + 10, 120, 36);
      setColour(cr, lighter(colour, 0.7));
      cairo_fill(cr);
      break;
    default:
      polygonPath(cr, {{cx - 70, cy + 50},
                       {cx - 80, cy - 40},
                       {cx - 35, cy},
                       {cx, cy - 60},
                       {cx + 35, cy},
                       {cx + 80, cy - 40},
                       {cx + 70, cy + 50}});
      inked(cr, rgb(0xffc000));
      for (int p = -1; p <= 1; ++p) glossyBall(cr, cx + p * 40, cy + 28, 10, {colour});
      break;
  }
}

// Word and shape move together: ten words over five shapes tie a word to one shape. Card 12 is the
// star of case 2 with "Wow!" in palette colour 5 (61 % 8).
void card(cairo_t* cr, int i, double w, double h) {
  static const char* words[] = {"Yum!", "Sweet", "Wow!",  "Tasty", "Love",
                                "Hi!",  "Best",  "Happy", "Cool",  "Mmm"};
  const Colour colour = paletteColour(i * 5 + 1);
  const double cx = w / 2, cy = h / 2;
  switch (i % 5) {
    case 0:
      roundedRect(cr, 10, 30, w - 20, h - 60, 20);
      break;
    case 1:
      heartPath(cr, cx, cy + 6, 168);
      break;
    case 2:
      starPath(cr, cx, cy + 8, 88, 50, 6);
      break;
    case 3:
      cairo_arc(cr, cx, cy, 82, 0, 2 * M_PI);
      break;
    default:
      polygonPath(cr, {{10, 40}, {w - 40, 40}, {w - 8, cy}, {w - 40, h - 40}, {10, h - 40}});
      break;
  }
  fillVertical(cr, 10, h - 10, lighter(colour, 0.5), colour);
  strokeInk(cr, 6, kWhite);
  cairo_new_path(cr);
  drawText(cr, words[i % 10], cx, cy + 2, {40, kWhite, darker(colour, 0.55), 3.5, w - 50});
}

// The shape comes from the index modulo 10 and the colour from index * 3 + 2, so the bows at 0, 10
// and 20 take palette colours 2, 0 and 6.
void extra(cairo_t* cr, int i, double w, double h) {
  const Colour colour = paletteColour(i * 3 + 2);
  const double cx = w / 2, cy = h / 2;
  switch (i % 10) {
    case 0:
      for (int side : {-1, 1}) {
        polygonPath(cr, {{cx, cy}, {cx + side * 80, cy - 45}, {cx + side * 80, cy + 45}});
        inked(cr, colour);
        polygonPath(cr, {{cx, cy}, {cx + side * 40, cy + 80}, {cx + side * 14, cy + 86}});
        inked(cr, colour, 4);
      }
      // Covers the inner corners of loops and tails, so it has to follow them.
      cairo_arc(cr, cx, cy, 20, 0, 2 * M_PI);
      inked(cr, colour);
      break;
    case 1:
      // The cane is one line stroked three times: 30 wide for the dark rim, 22 wide in white, then
      // 22 wide in dashes of colour. The three paths must stay identical or the rim turns uneven.
      // The arc starts at (cx + 10, cy - 30), where the straight part ends, and runs backwards
      // over the top.
      cairo_move_to(cr, cx + 10, cy + 80);
      cairo_line_to(cr, cx + 10, cy - 30);
      cairo_arc_negative(cr, cx - 20, cy - 30, 30, 0, M_PI);
      strokeInk(cr, 30, darker(colour, 0.45));
      cairo_move_to(cr, cx + 10, cy + 80);
      cairo_line_to(cr, cx + 10, cy - 30);
      cairo_arc_negative(cr, cx - 20, cy - 30, 30, 0, M_PI);
      strokeInk(cr, 22, kWhite);
      cairo_set_dash(cr, std::vector<double>{14, 14}.data(), 2, 0);
      cairo_move_to(cr, cx + 10, cy + 80);
      cairo_line_to(cr, cx + 10, cy - 30);
      cairo_arc_negative(cr, cx - 20, cy - 30, 30, 0, M_PI);
      strokeInk(cr, 22, colour);
      // Back to solid lines, since the dash setting would apply to later strokes as well.
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
    case 2: {
      cairo_arc(cr, cx, cy, 76, 0, 2 * M_PI);
      inked(cr, rgb(0xe0a060));
      cairo_arc(cr, cx, cy, 64, 0, 2 * M_PI);
      inked(cr, colour, 3);
      cairo_arc(cr, cx, cy, 24, 0, 2 * M_PI);
      // Clearing makes the hole transparent, where painting could only add a colour. The normal
      // operator must return before the sprinkles are drawn.
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_fill(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      // The seed includes the index, tying the scatter to this item. Angle and distance are drawn
      // in a fixed order; swapping them would change the picture.
      Rng rng("donut" + std::to_string(i));
      for (int s = 0; s < 20; ++s) {
        // Sprinkles start between the hole's edge at 24 and the icing's edge at 64.
        const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(32, 58);
        cairo_move_to(cr, cx + d * std::cos(a), cy + d * std::sin(a));
        cairo_rel_line_to(cr, 8 * std::cos(a * 3), 8 * std::sin(a * 3));
        strokeInk(cr, 4, paletteColour(s));
      }
      break;
    }
    case 3:
      polygonPath(cr, {{cx - 40, cy - 10}, {cx + 40, cy - 10}, {cx, cy + 84}});
      inked(cr, rgb(0xf0b060));
      cairo_arc(cr, cx, cy - 34, 44, 0, 2 * M_PI);
      inked(cr, colour);
      glossyBall(cr, cx, cy - 80, 10, {rgb(0xe8203a)});
      break;
    case 4:
      cairo_move_to(cr, cx - 36, cy + 30);
      cairo_curve_to(cr, cx - 30, cy - 20, cx, cy - 60, cx + 10, cy - 76);
      cairo_move_to(cr, cx + 36, cy + 34);
      cairo_curve_to(cr, cx + 30, cy - 20, cx + 10, cy - 60, cx + 10, cy - 76);
      strokeInk(cr, 6, rgb(0x3f8a2a));
      glossyBall(cr, cx - 38, cy + 40, 34, {rgb(0xe8203a)});
      glossyBall(cr, cx + 38, cy + 44, 34, {rgb(0xd01830)});
      break;
    case 5:
      for (double dy : {-30.0, 30.0}) {
        ellipsePath(cr, cx, cy + dy, 76, 28);
        inked(cr, colour);
      }
      roundedRect(cr, cx - 70, cy - 12, 140, 24, 12);
      setColour(cr, rgb(0xfff4f8));
      cairo_fill(cr);
      break;
    case 6:
      // The string starts at cy + 40, just inside the balloon's lower end at cy + 46, so the
      // balloon drawn over it hides the join.
      cairo_move_to(cr, cx, cy + 40);
      cairo_curve_to(cr, cx - 20, cy + 60, cx + 20, cy + 70, cx, cy + 88);
      strokeInk(cr, 3, kInk);
      ellipsePath(cr, cx, cy - 20, 56, 66);
      inked(cr, colour);
      highlight(cr, cx - 20, cy - 50, 14, 22, 0.8);
      break;
    case 7:
      for (auto [dx, dy, r] :
           {std::tuple{-30.0, -50.0, 18.0}, std::tuple{30.0, -50.0, 18.0}, std::tuple{0.0, -30.0, 40.0},
            std::tuple{0.0, 30.0, 48.0}, std::tuple{-44.0, 60.0, 18.0}, std::tuple{44.0, 60.0, 18.0}}) {
        cairo_arc(cr, cx + dx, cy + dy, r, 0, 2 * M_PI);
        // The parts are filled one by one with a slightly transparent colour, so overlaps look
        // denser, as in jelly.
        fillLit(cr, cx, cy, 80, withAlpha(colour, 0.85));
        cairo_new_path(cr);
      }
      cairo_arc(cr, cx - 12, cy - 36, 5, 0, 2 * M_PI);
      cairo_arc(cr, cx + 12, cy - 36, 5, 0, 2 * M_PI);
      setColour(cr, kInk);
      cairo_fill(cr);
      break;
    case 8: {
      Rng rng("sprinkles" + std::to_string(i));
      for (int s = 0; s < 30; ++s) {
        // The margin of 20 holds a sprinkle's length of 16 plus half its width of 8, so none is
        // cut at the edge. Half a turn of angles is enough for a line.
        const double x = rng.uniform(20, w - 20), y = rng.uniform(20, h - 20), a = rng.uniform(0, M_PI);
        cairo_move_to(cr, x, y);
        cairo_rel_line_to(cr, 16 * std::cos(a), 16 * std::sin(a));
        strokeInk(cr, 8, paletteColour(s));
      }
      break;
    }
    default:
      cairo_arc(cr, cx, cy, 76, 0, 2 * M_PI);
      inked(cr, rgb(0xe8b070));
      // With the path empty, the first line_to below only sets the starting point.
      cairo_new_path(cr);
      // Two and a half turns whose radius grows steadily to 60, so neighbouring turns lie 24 apart
      // and stay inside the disc of 76.
      for (double t = 0; t < 5 * M_PI; t += 0.1) {
        const double r = 60 * t / (5 * M_PI);
        cairo_line_to(cr, cx + r * std::cos(t), cy + r * std::sin(t));
      }
      strokeInk(cr, 8, colour);
      break;
  }
}

}  // namespace

int decorationCount(DecorationCategory category) { return category == DecorationCategory::Card ? 29 : 30; }

const char* decorationName(DecorationCategory category) {
  // Indexed by the enum's value, so the names must keep the enum's order.
  static const char* names[] = {"lid", "sticker", "card", "extras"};
  return names[static_cast<int>(category)];
}

int decorationWidth(DecorationCategory category) { return category == DecorationCategory::Lid ? 200 : 180; }
int decorationHeight(DecorationCategory category) { return category == DecorationCategory::Lid ? 120 : 180; }

void drawDecoration(cairo_t* cr, DecorationCategory category, int index, double w, double h) {
  // The drawers change clip, line width, dash and colour; restoring here keeps that from the
  // caller.
  SavedState state(cr);
  switch (category) {
    case DecorationCategory::Lid:
      lid(cr, index, w, h);
      break;
    case DecorationCategory::Sticker:
      sticker(cr, index, w, h);
      break;
    case DecorationCategory::Card:
      card(cr, index, w, h);
      break;
    case DecorationCategory::Extras:
      extra(cr, index, w, h);
      break;
  }
}

void drawDecorationItem(cairo_t* cr, DecorationCategory category, int index, double x, double y,
                        double size) {
  // The item is drawn in its native size and scaled as a whole, since its absolute coordinates
  // would not follow a smaller width and height.
  drawFitted(
      cr, [category, index](cairo_t* c, double w, double h) { drawDecoration(c, category, index, w, h); },
      decorationWidth(category), decorationHeight(category), x, y, size);
}

}  // namespace assets
