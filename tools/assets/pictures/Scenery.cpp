/*
 * Paints the large background pieces that the picture groups share: patterned backdrops, a table,
 * a kitchen, an awning, gears and a machine's inside. Each one works from back to front on the
 * caller's cairo context, so the order of the steps decides what covers what. Sizes are mostly
 * fixed units, with the canvas size deciding how often a motif repeats. Where motifs are
 * scattered, a generator built from the caller's seed supplies the positions, and the order of its
 * draws is part of the result. The kitchen is composed from the shelf and the table, while the
 * other scenes stand alone.
 */
#include "tools/assets/pictures/Scenery.h"

#include <cmath>
#include <tuple>

#include "tools/assets/pictures/Canvas.h"
#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/Widgets.h"

namespace assets {

void drawBackdrop(cairo_t* cr, double w, double h, const Backdrop& b, const std::string& seed) {
  SavedState state(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, 0, h, b.top, b.bottom);
  // Drops any path left from the background, otherwise the pattern's fill or stroke below would
  // include the whole canvas.
  cairo_new_path(cr);
  Rng rng(seed);
  // Set once for the patterns that collect one path and paint it in a single call. `Sweets` passes
  // its own colours instead.
  setColour(cr, b.detail);
  switch (b.pattern) {
    case Pattern::None:
      break;
    case Pattern::Dots:
      // Both loops run one step past the canvas so that the shifted rows still reach the edges.
      // Odd rows move by 32, half the spacing, which staggers the dots.
      for (int row = 0; row * 64 < h + 64; ++row) {
        for (int col = 0; col * 64 < w + 64; ++col) {
          cairo_arc(cr, col * 64 + (row % 2) * 32, row * 64, 11, 0, 2 * M_PI);
          // The next arc is joined to this circle by a line, but closing the figure runs back
          // along that same line, so it has no area and doesn't show in a fill.
          cairo_close_path(cr);
        }
      }
      cairo_fill(cr);
      break;
    case Pattern::Stripes:
      cairo_set_line_width(cr, 34);
      // Stripes lean right by 0.6 h on the way down, so they must start well left of the canvas to
      // fill its lower left corner.
      for (double x = -h; x < w + h; x += 96) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + h * 0.6, h);
      }
      cairo_stroke(cr);
      break;
    case Pattern::Rays: {
      const double cx = w / 2, cy = h * 0.42;
      for (int i = 0; i < 24; i += 2) {
        // Each wedge spans 15 degrees and the loop skips every second one, giving 12 rays with
        // equal gaps. A length of 2 h carries them past the edges of the tall canvases.
        const double a0 = i * M_PI / 12, a1 = (i + 1) * M_PI / 12;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 2 * h * std::cos(a0), cy + 2 * h * std::sin(a0));
        cairo_line_to(cr, cx + 2 * h * std::cos(a1), cy + 2 * h * std::sin(a1));
        cairo_close_path(cr);
      }
      cairo_fill(cr);
      break;
    }
    case Pattern::Stars:
      for (int i = 0; i < 70; ++i) {
        // The radius is drawn before the position. Reordering these draws would rearrange all the
        // stars even with the same seed.
        const double r = rng.uniform(5, 16);
        const double x = rng.uniform(0, w), y = rng.uniform(0, h), turn = rng.uniform(0, 1);
        starPath(cr, x, y, r, r * 0.45, 5, turn);
      }
      cairo_fill(cr);
      break;
    case Pattern::Hearts:
      for (int i = 0; i < 50; ++i) {
        const double x = rng.uniform(0, w), y = rng.uniform(0, h), size = rng.uniform(16, 40);
        heartPath(cr, x, y, size);
      }
      cairo_fill(cr);
      break;
    case Pattern::Bubbles:
      cairo_set_line_width(cr, 4);
      for (int i = 0; i < 45; ++i) {
        // These circles are stroked, so a joining line would be visible; the new sub-path prevents
        // it.
        cairo_new_sub_path(cr);
        const double x = rng.uniform(0, w), y = rng.uniform(0, h), r = rng.uniform(10, 40);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      }
      cairo_stroke(cr);
      break;
    case Pattern::Sweets: {
      const auto& palette = candyPalette();
      for (int i = 0; i < 38; ++i) {
        const Colour c = withAlpha(lighter(palette[i % palette.size()], 0.35), 0.55);
        const double x = rng.uniform(0, w), y = rng.uniform(0, h);
        // Every third item is a lollipop, 13 of the 38. That branch takes one number from the
        // generator and the other takes two, so changing the rule also moves the items after it.
        if (i % 3 == 0) {
          drawLollipop(cr, x, y, rng.uniform(16, 26), c, withAlpha(kWhite, 0.6));
        } else {
          const double size = rng.uniform(36, 60), turn = rng.uniform(-1, 1);
          drawWrappedSweet(cr, x, y, size, c, turn);
        }
      }
      break;
    }
  }
}

// `y` is the table's back edge, and the surface runs from there to the bottom of the canvas.
void drawTable(cairo_t* cr, double w, double h, double y, const Colour& colour) {
  SavedState state(cr);
  cairo_rectangle(cr, 0, y, w, h - y);
  fillVertical(cr, y, h, colour, darker(colour, 0.25));
  cairo_new_path(cr);
  // The light edge strip runs from 6 above `y` to 10 below it, so it hides the seam with the wall.
  cairo_rectangle(cr, 0, y - 6, w, 16);
  fillVertical(cr, y - 6, y + 10, lighter(colour, 0.45), colour);
  cairo_new_path(cr);
  setColour(cr, withAlpha(darker(colour, 0.3), 0.35));
  cairo_set_line_width(cr, 3);
  // Grain lines start 50 below the edge and repeat every 70. With y = 758.5 and h = 1136 that
  // makes five, from 808.5 to 1088.5; a surface less than 50 deep gets none.
  for (double ly = y + 50; ly < h; ly += 70) {
    cairo_move_to(cr, 0, ly);
    cairo_curve_to(cr, w * 0.3, ly - 12, w * 0.6, ly + 12, w, ly);
  }
  cairo_stroke(cr);
}

namespace {

// A shelf of candy jars on the kitchen wall.
void drawShelf(cairo_t* cr, double w, double y) {
  const auto& palette = candyPalette();
  for (int i = 0; i < 5; ++i) {
    // Five jars centred from 0.14 to 0.86 of the width, so the row is symmetrical.
    const double cx = w * (0.14 + 0.18 * i);
    roundedRect(cr, cx - 38, y - 92, 76, 90, 22);
    setColour(cr, withAlpha(rgb(0xe8f8ff), 0.65));
    cairo_fill_preserve(cr);
    strokeInk(cr, 4, rgb(0x6ab8e8));
    for (int b = 0; b < 6; ++b) {
      // Integer division splits the six balls into two rows of three: b = 4 gives column 1, row 1,
      // which is centred in the jar and 40 above the shelf.
      glossyBall(cr, cx - 20 + (b % 3) * 20, y - 20 - (b / 3) * 20, 10,
                 {palette[(i * 2 + b) % palette.size()]});
    }
    roundedRect(cr, cx - 30, y - 104, 60, 16, 6);
    setColour(cr, palette[(i + 3) % palette.size()]);
    cairo_fill_preserve(cr);
    strokeInk(cr, 3, darker(palette[(i + 3) % palette.size()], 0.45));
  }
  roundedRect(cr, 20, y, w - 40, 18, 6);
  fillVertical(cr, y, y + 18, rgb(0xffffff), rgb(0xd8c8e0));
  strokeInk(cr, 3, rgb(0x8a7090));
}

}  // namespace

void drawKitchen(cairo_t* cr, double w, double h, const Colour& wall, const Colour& counter,
                 double counterY) {
  SavedState state(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  // The gradient ends at the counter although the rectangle covers the whole canvas; `drawTable`
  // paints over the lower part at the end.
  fillVertical(cr, 0, counterY, lighter(wall, 0.2), wall);
  cairo_new_path(cr);
  // Tiles with lighter grout lines.
  setColour(cr, withAlpha(kWhite, 0.45));
  cairo_set_line_width(cr, 3);
  for (double y = 40; y < counterY; y += 72) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  for (double x = 24; x < w; x += 72) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, counterY);
  }
  cairo_stroke(cr);
  // Window with sky and a curtain.
  const double wx = w * 0.18, wy = counterY * 0.12, ww = w * 0.64, wh = counterY * 0.42;
  roundedRect(cr, wx, wy, ww, wh, 24);
  fillVertical(cr, wy, wy + wh, rgb(0x8fd8ff), rgb(0xe4f7ff));
  strokeInk(cr, 14, rgb(0xffffff));
  for (auto [cx, cy, r] :
       {std::tuple{wx + ww * 0.3, wy + wh * 0.4, 40.0}, std::tuple{wx + ww * 0.7, wy + wh * 0.3, 30.0}}) {
    // Three puffs make a cloud, with the middle one raised by 0.3 r.
    for (int i = 0; i < 3; ++i)
      cairo_arc(cr, cx + (i - 1) * r * 0.9, cy + (i == 1 ? -r * 0.3 : 0), r * 0.6, 0, 2 * M_PI);
    setColour(cr, kWhite);
    cairo_fill(cr);
  }
  cairo_move_to(cr, wx + ww / 2, wy);
  cairo_line_to(cr, wx + ww / 2, wy + wh);
  cairo_move_to(cr, wx, wy + wh / 2);
  cairo_line_to(cr, wx + ww, wy + wh / 2);
  strokeInk(cr, 8, kWhite);
  for (int side : {0, 1}) {
    const double x0 = side ? wx + ww + 10 : wx - 10;
    // `dir` points from the outer edge towards the window's middle, so one set of offsets draws
    // both curtains as mirror images.
    const double dir = side ? -1 : 1;
    cairo_move_to(cr, x0, wy - 16);
    cairo_line_to(cr, x0 + dir * ww * 0.24, wy - 16);
    cairo_curve_to(cr, x0 + dir * ww * 0.1, wy + wh * 0.5, x0 + dir * ww * 0.12, wy + wh * 0.8,
                   x0 + dir * ww * 0.06, wy + wh + 20);
    cairo_line_to(cr, x0, wy + wh + 20);
    cairo_close_path(cr);
    fillVertical(cr, wy, wy + wh, rgb(0xff8fb8), rgb(0xff5f98));
    strokeInk(cr, 4, rgb(0xd0407a));
  }
  // Bunting of little flags.
  const auto& palette = candyPalette();
  for (int i = 0; i < 12; ++i) {
    // Dividing by 11 spreads 12 flags from 0 to `w` inclusive, so the first and last are cut in
    // half by the canvas edges.
    const double x = w * i / 11.0;
    polygonPath(cr, {{x - 26, 14}, {x + 26, 14}, {x, 66}});
    setColour(cr, palette[i % palette.size()]);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, 14);
  cairo_line_to(cr, w, 14);
  strokeInk(cr, 4, rgb(0xffffff));
  drawShelf(cr, w, counterY - 70);
  // Comes last because it covers the wall below the counter line.
  drawTable(cr, w, h, counterY, counter);
}

void drawAwning(cairo_t* cr, double w, double depth, const Colour& stripe) {
  SavedState state(cr);
  const double band = 64;
  // The extra band covers any remainder at the right edge. For w = 768 the loop draws 13 strips,
  // the last one starting exactly at the edge.
  for (int i = 0; i * band < w + band; ++i) {
    cairo_new_path(cr);
    // The straight part stops half a band short and the half circle below adds that back. With a
    // depth of 150 it ends at 118 and the scallop reaches 150.
    cairo_rectangle(cr, i * band, 0, band, depth - band / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, i * band + band / 2, depth - band / 2, band / 2, 0, M_PI);
    cairo_close_path(cr);
    fillVertical(cr, 0, depth, i % 2 ? kWhite : lighter(stripe, 0.1),
                 i % 2 ? rgb(0xf4eef4) : darker(stripe, 0.1));
    strokeInk(cr, 3, darker(stripe, 0.3));
  }
  // The rail goes over the finished strips and hides their top outlines.
  cairo_rectangle(cr, 0, 0, w, 18);
  fillVertical(cr, 0, 18, darker(stripe, 0.2), darker(stripe, 0.35));
  cairo_new_path(cr);
}

void drawGear(cairo_t* cr, double cx, double cy, double r, int teeth, const Colour& colour) {
  SavedState state(cr);
  cairo_new_path(cr);
  // Four points make a tooth: two at the full radius, then two at 0.8 r. With 10 teeth that is 40
  // points, 9 degrees apart, which closes the circle exactly.
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * M_PI / (2 * teeth);
    const double rr = (i % 4 < 2) ? r : r * 0.8;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // Drawn against the direction of the outline so that cairo's winding rule leaves the middle open
  // as an axle hole. An ordinary arc here would be filled in.
  cairo_arc_negative(cr, cx, cy, r * 0.25, 2 * M_PI, 0);
  fillLit(cr, cx, cy, r, colour);
  strokeInk(cr, std::max(2.0, r * 0.05), darker(colour, 0.5));
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    // The dimples reach from 0.42 r to 0.62 r, clear of both the hole at 0.25 r and the tooth
    // roots at 0.8 r.
    cairo_arc(cr, cx + r * 0.52 * std::cos(a), cy + r * 0.52 * std::sin(a), r * 0.1, 0, 2 * M_PI);
    setColour(cr, darker(colour, 0.3));
    cairo_fill(cr);
  }
}

void drawMachineInterior(cairo_t* cr, double w, double h, const Colour& colour, const std::string& seed) {
  SavedState state(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, 0, h, lighter(colour, 0.25), darker(colour, 0.25));
  cairo_new_path(cr);
  Rng rng(seed);
  // Panels with rivets.
  for (double y = 20; y < h; y += 260) {
    // Panels of 230 by 240 on a 250 by 260 pitch leave gaps of 20. The rivet offsets 214 and 224
    // are those sizes less 16, so resizing a panel means changing them as well.
    for (double x = 20; x < w; x += 250) {
      roundedRect(cr, x, y, 230, 240, 18);
      setColour(cr, withAlpha(lighter(colour, 0.35), 0.35));
      cairo_fill_preserve(cr);
      strokeInk(cr, 4, withAlpha(darker(colour, 0.4), 0.6));
      for (auto [rx, ry] : {std::pair{x + 16, y + 16}, std::pair{x + 214, y + 16}, std::pair{x + 16, y + 224},
                            std::pair{x + 214, y + 224}}) {
        cairo_arc(cr, rx, ry, 6, 0, 2 * M_PI);
        setColour(cr, lighter(colour, 0.6));
        cairo_fill(cr);
      }
    }
  }
  // A few pipes and little lights.
  const auto& palette = candyPalette();
  for (int i = 0; i < 4; ++i) {
    // Pipes take their numbers before the lights do, so adding or removing a pipe also moves every
    // light.
    const double x = rng.uniform(40, w - 40);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h);
    strokeInk(cr, 22, withAlpha(darker(colour, 0.35), 0.7));
    cairo_move_to(cr, x - 5, 0);
    cairo_line_to(cr, x - 5, h);
    strokeInk(cr, 5, withAlpha(kWhite, 0.25));
  }
  for (int i = 0; i < 24; ++i) {
    const double x = rng.uniform(20, w - 20), y = rng.uniform(20, h - 20);
    cairo_arc(cr, x, y, 8, 0, 2 * M_PI);
    setColour(cr, palette[i % palette.size()]);
    cairo_fill(cr);
    highlight(cr, x - 2, y - 3, 4, 3, 0.9);
  }
}

}  // namespace assets
