// Mini-games: chooser buttons, the puzzle board and pieces, the shooting game, the pop-ups.
#include <cmath>
#include <string>
#include <utility>

#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/Machines.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Scenery.h"

namespace assets {
namespace {

// Indexed from zero here but named from one in the files: entry c - 1 colours `sugar_c.png` and
// the matching bottom frames. Reordering the entries recolours those pictures under their existing
// names.
const Colour kPuzzleColours[] = {rgb(0xff3b5c), rgb(0xffb400), rgb(0x3cc43c), rgb(0x2f9cf0), rgb(0xa45cff)};
// Entry kind - 1 colours each numbered shooting picture, and the first badge borrows entry 0, so a
// change here shows in both.
const Colour kShotColours[] = {rgb(0xff4f8b), rgb(0x42c84a)};

// Sizes and offsets all scale with `r`, so the same face fits any creature. `side` is -1 for the
// left eye and 1 for the right, and multiplying by it mirrors the pupils and brows.
void face(cairo_t* cr, double cx, double cy, double r, bool dizzy) {
  for (int side : {-1, 1}) {
    const double ex = cx + side * r * 0.35, ey = cy - r * 0.1;
    if (dizzy) {
      // With no current point, cairo treats the first `cairo_line_to` as a move, so the spiral
      // starts cleanly at the eye centre. It then makes two turns while its radius grows from 0
      // towards 0.14 r.
      cairo_new_path(cr);
      for (double t = 0; t < 4 * M_PI; t += 0.2) {
        cairo_line_to(cr, ex + r * 0.14 * t / (4 * M_PI) * std::cos(t),
                      ey + r * 0.14 * t / (4 * M_PI) * std::sin(t));
      }
      strokeInk(cr, r * 0.05);
    } else {
      cairo_arc(cr, ex, ey, r * 0.14, 0, 2 * M_PI);
      setColour(cr, kWhite);
      cairo_fill_preserve(cr);
      strokeInk(cr, r * 0.04);
      // The pupil is half as wide as the white and sits slightly outwards and down from its
      // centre.
      cairo_arc(cr, ex + side * r * 0.03, ey + r * 0.03, r * 0.07, 0, 2 * M_PI);
      setColour(cr, kInk);
      cairo_fill(cr);
      // Cheeky eyebrows.
      cairo_move_to(cr, ex - r * 0.15, ey - r * 0.22 - side * r * 0.06);
      // The sign of `side` swaps the slope: on both eyes the inner end is 0.28 r above the eye
      // centre and the outer end 0.16 r, so the brows mirror each other.
      cairo_line_to(cr, ex + r * 0.15, ey - r * 0.22 + side * r * 0.06);
      strokeInk(cr, r * 0.05);
    }
  }
  // An arc joins itself to any current point with a line, so the path is emptied first. Angles
  // grow clockwise because y points down, which makes the sweep from 0.3 to pi - 0.3 pass through
  // the bottom and read as a smile.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + r * 0.15, r * 0.3, 0.3, M_PI - 0.3);
  strokeInk(cr, r * 0.06);
}

// A wrapped candy creature; `frame` 0 is the still picture, 1–4 flap its wrapper ends.
void candyCreature(cairo_t* cr, double w, double h, const Colour& colour, int frame, bool dizzy) {
  // Frames 1 to 4 give 0.25, 0, -0.25 and 0 radians, give or take rounding, so frames 2 and 4
  // match the resting pose and the four loop smoothly.
  const double flap = frame == 0 ? 0 : std::sin(frame * M_PI / 2) * 0.25;
  const double r = w * 0.3;
  for (int side : {-1, 1}) {
    SavedState state(cr);
    // The turning point lies 0.9 r from the middle, just inside the ball's edge, so the wrapper
    // stays attached when it swings. The state is scoped to one side, otherwise the second side
    // and the ball would inherit this shift.
    cairo_translate(cr, w / 2 + side * r * 0.9, h / 2);
    // Turning the two sides by opposite angles moves both tips the same way: a positive flap
    // lowers both, a negative one raises both.
    cairo_rotate(cr, side * flap);
    polygonPath(cr, {{0, 0}, {side * r * 0.7, -r * 0.55}, {side * r * 0.55, 0}, {side * r * 0.7, r * 0.55}});
    setColour(cr, lighter(colour, 0.3));
    cairo_fill_preserve(cr);
    strokeInk(cr, r * 0.06, darker(colour, 0.45));
  }
  // Painted after the wrapper ends so that the ball hides their inner points; the face has to come
  // last.
  glossyBall(cr, w / 2, h / 2, r, {colour});
  face(cr, w / 2, h / 2 + r * 0.05, r, dizzy);
}

void crosshair(cairo_t* cr, double w, double h, const Colour& colour) {
  // Two passes over the same shape: a 9-wide translucent dark one, then a 5-wide coloured one,
  // which leaves a dark rim of 2 on each side and keeps the sight readable on any background.
  for (auto [width, c] : {std::pair{9.0, withAlpha(kInk, 0.6)}, std::pair{5.0, colour}}) {
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, w * 0.36, 0, 2 * M_PI);
    // Without a new sub-path cairo would draw a line from the outer ring to the start of the inner
    // one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, w / 2, h / 2, w * 0.14, 0, 2 * M_PI);
    for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      cairo_move_to(cr, w / 2 + dx * w * 0.2, h / 2 + dy * h * 0.2);
      cairo_line_to(cr, w / 2 + dx * w * 0.48, h / 2 + dy * h * 0.48);
    }
    strokeInk(cr, width, c);
  }
}

// Candy rocket pointing up.
void warhead(cairo_t* cr, double w, double h, const Colour& colour) {
  // The fins go down first so that the body overlaps their top. The offsets are fixed units, not
  // fractions: on the 40 by 90 canvas the corners are (4, 84), (14, 56), (26, 56) and (36, 84).
  polygonPath(cr, {{4, h - 6}, {w / 2 - 6, h - 34}, {w / 2 + 6, h - 34}, {w - 4, h - 6}});
  setColour(cr, darker(colour, 0.1));
  cairo_fill_preserve(cr);
  strokeInk(cr, 2.5, darker(colour, 0.5));
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2, 3);
  cairo_curve_to(cr, w - 4, 24, w - 8, 50, w - 9, h - 14);
  cairo_line_to(cr, 9, h - 14);
  cairo_curve_to(cr, 8, 50, 4, 24, w / 2, 3);
  cairo_close_path(cr);
  fillLit(cr, w / 2, h / 2, w / 2, colour);
  strokeInk(cr, 2.5, darker(colour, 0.5));
  // Each band starts 6 lower on the left than on the right, which gives the slanted candy stripe.
  for (double y : {36.0, 52.0}) {
    cairo_move_to(cr, 10, y + 6);
    cairo_line_to(cr, w - 10, y);
    strokeInk(cr, 4, withAlpha(kWhite, 0.8));
  }
}

// Layers shrink from back to front: a pale ten-point star, a smaller eight-point one in the shot's
// colour, turned a little so the points don't line up, and a bright core.
void flash(cairo_t* cr, double w, double h, const Colour& colour) {
  starPath(cr, w / 2, h / 2, w / 2 - 2, w / 4, 10);
  setColour(cr, withAlpha(rgb(0xfff3a0), 0.9));
  cairo_fill(cr);
  starPath(cr, w / 2, h / 2, w / 3, w / 7, 8, 0.3);
  setColour(cr, withAlpha(colour, 0.9));
  cairo_fill(cr);
  highlight(cr, w / 2, h / 2, w / 6, h / 6, 1.0);
}

void gameBadge(cairo_t* cr, double w, double h, const Colour& colour, int game) {
  roundButton(cr, w, h, colour, Icon::Star);
  // The pale disc covers the middle of the button and gives each game's picture the same ground.
  cairo_arc(cr, w / 2, h / 2, w * 0.38, 0, 2 * M_PI);
  fillVertical(cr, 0, h, rgb(0xffffff), lighter(colour, 0.7));
  cairo_new_path(cr);
  if (game == 1) {
    // The creature is drawn at its own 150 by 150 size and fitted into the badge. On a 280 badge
    // it starts at x = 44.8 and spans 179.2.
    drawFitted(
        cr, [](cairo_t* c, double cw, double ch) { candyCreature(c, cw, ch, kShotColours[0], 0, false); },
        150, 150, w * 0.16, h * 0.18, w * 0.64);
    drawFitted(
        cr, [](cairo_t* c, double sw, double sh) { crosshair(c, sw, sh, rgb(0xff3030)); }, 120, 120, w * 0.48,
        h * 0.18, w * 0.34);
  } else if (game == 2) {
    // The parts must be drawn in this order, since the candies sit in front of the body and the
    // lid covers both.
    for (auto part : {MachinePart::Body, MachinePart::Candies, MachinePart::ClosedLid}) {
      drawFitted(
          cr, [part](cairo_t* c, double mw, double mh) { drawMachine(c, 4, part, mw, mh); }, kMachineWidth,
          kMachineHeight, w * 0.22, h * 0.16, w * 0.56);
    }
  } else {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        // Cells are 0.14 wide on a 0.16 pitch, so gaps are 0.02 and the grid spans 0.27 to 0.73,
        // centred on the badge.
        roundedRect(cr, w * (0.27 + 0.16 * i), h * (0.27 + 0.16 * j), w * 0.14, h * 0.14, 6);
        setColour(cr, lighter(kPuzzleColours[(i + j) % 5], 0.5));
        cairo_fill(cr);
      }
    }
    // The balls sit at the centres of two opposite corner cells: 0.27 + 0.07 = 0.34 and 0.27 +
    // 0.32 + 0.07 = 0.66. They share a colour to show a pair.
    glossyBall(cr, w * 0.34, h * 0.34, w * 0.06, {kPuzzleColours[0]});
    glossyBall(cr, w * 0.66, h * 0.66, w * 0.06, {kPuzzleColours[0]});
  }
}

}  // namespace

// Each `add` ties an output path and canvas size to a drawing function, and `beginSheet` starts
// the group for the entries after it. The lambdas capture by copy, so none of them depends on a
// loop variable that has moved on.
void addMiniGamePictures(Catalogue& catalogue) {
  catalogue.beginSheet("minigames");
  const std::string ui = "tovi_studio/studio_ui/mini_game/";
  const Colour badgeColours[] = {rgb(0xff4f8b), rgb(0x2fa8ff), rgb(0xffa31a)};
  for (int game = 1; game <= 3; ++game) {
    catalogue.add(ui + "game" + std::to_string(game) + ".png", 280, 280,
                  [game, colour = badgeColours[game - 1]](cairo_t* cr, double w, double h) {
                    gameBadge(cr, w, h, colour, game);
                  });
  }
  addTitle(catalogue, ui + "font.png", 460, 100, "Mini Games");
  addRoundButton(catalogue, ui + "btn_gift.png", 100, rgb(0xff4f8b), Icon::Gift);
  // Hit icons sit at (24 + 34·(i − 1), 25) up, so the bar shows twelve slots there.
  catalogue.add(ui + "progress_bar.png", 420, 50, [](cairo_t* cr, double w, double h) {
    glossyPanel(cr, 2, 2, w - 4, h - 4, h / 2 - 2, rgb(0x8a5ae0));
    for (int i = 0; i < 12; ++i) {
      // The last slot is centred at 24 + 34 * 11 = 398 and ends at 410, inside the 420-wide bar.
      // Changing the spacing or count here breaks the match with the hit icons.
      cairo_arc(cr, 24 + 34 * i, fromBottom(h, 25), 12, 0, 2 * M_PI);
      setColour(cr, withAlpha(rgb(0x3a1a70), 0.5));
      cairo_fill(cr);
    }
  });
  catalogue.add(ui + "progress_candy.png", 30, 30, [](cairo_t* cr, double w, double h) {
    // The radius is 13, one more than the slot's 12, so a hit icon covers its slot completely.
    glossyBall(cr, w / 2, h / 2, w / 2 - 2, {rgb(0xff4f8b)});
  });
  catalogue.add(ui + "popup_panel.png", 460, 420, [](cairo_t* cr, double w, double h) {
    glossyPanel(cr, 4, 4, w - 8, h - 8, 44, rgb(0x2fb8c8));
    roundedRect(cr, 24, 24, w - 48, h - 48, 30);
    setColour(cr, withAlpha(kWhite, 0.3));
    cairo_fill(cr);
  });
  addTitle(catalogue, ui + "font_you_win.png", 460, 120, "You Win!");
  addTitle(catalogue, ui + "font_try_again.png", 460, 120, "Try Again");
  addTitle(catalogue, ui + "font_ready.png", 400, 140, "Ready?");
  addTitle(catalogue, ui + "font_go.png", 400, 140, "GO!");

  catalogue.beginSheet("puzzle");
  catalogue.add("minigames/lumo/bg.jpg", 768, 1136, [](cairo_t* cr, double w, double h) {
    drawBackdrop(cr, w, h, {rgb(0x6a4ad0), rgb(0xd05aa0), Pattern::Stars, withAlpha(kWhite, 0.35)}, "lumo");
  });
  // Five 128-point cells a side.
  catalogue.add("minigames/lumo/frame.png", 640, 640, [](cairo_t* cr, double w, double h) {
    glossyPanel(cr, 0, 0, w, h, 40, rgb(0xff9ccc));
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 5; ++col) {
        // An inset of 8 on each side leaves a 112 tile in the 128 cell and a gap of 16 between
        // neighbours.
        roundedRect(cr, col * 128 + 8, row * 128 + 8, 112, 112, 18);
        setColour(cr, (row + col) % 2 ? rgb(0xfff4fa) : rgb(0xffe4f2));
        cairo_fill(cr);
      }
    }
  });
  for (int c = 1; c <= 5; ++c) {
    const Colour colour = kPuzzleColours[c - 1];
    const std::string suffix = std::to_string(c);
    catalogue.add(
        "minigames/lumo/sugar_" + suffix + ".png", 110, 110,
        [colour](cairo_t* cr, double w, double h) { glossyBall(cr, w / 2, h / 2, w / 2 - 6, {colour}); });
    catalogue.add("minigames/lumo/bottom-frame1_" + suffix + ".png", 128, 128,
                  [colour](cairo_t* cr, double w, double h) {
                    // Same inset, size and corner radius as the tiles in `frame.png`, so this
                    // picture covers a board tile exactly when placed on its cell.
                    roundedRect(cr, 8, 8, w - 16, h - 16, 18);
                    setColour(cr, withAlpha(lighter(colour, 0.45), 0.9));
                    cairo_fill(cr);
                  });
    // Half-link from the centre to the right edge.
    catalogue.add("minigames/lumo/bottom-frame1_" + suffix + "_1.png", 128, 128,
                  [colour](cairo_t* cr, double w, double h) {
                    cairo_rectangle(cr, w / 2, h / 2 - 20, w / 2, 40);
                    cairo_new_sub_path(cr);
                    // The round cap hides the square end at the centre. Rectangle and arc run in
                    // the same direction, so cairo's default winding rule fills their overlap
                    // instead of cutting it out.
                    cairo_arc(cr, w / 2, h / 2, 20, 0, 2 * M_PI);
                    setColour(cr, colour);
                    cairo_fill(cr);
                    cairo_rectangle(cr, w / 2, h / 2 - 12, w / 2, 6);
                    setColour(cr, withAlpha(kWhite, 0.5));
                    cairo_fill(cr);
                  });
    catalogue.add("minigames/lumo/bottom-frame2_" + suffix + ".png", 128, 128,
                  [colour](cairo_t* cr, double w, double h) {
                    // The ring's outer edge is at 50 + 3 = 53, well inside the 64 available.
                    cairo_arc(cr, w / 2, h / 2, 50, 0, 2 * M_PI);
                    setColour(cr, withAlpha(lighter(colour, 0.3), 0.55));
                    cairo_fill_preserve(cr);
                    strokeInk(cr, 6, colour);
                  });
  }

  catalogue.beginSheet("shooting");
  catalogue.add("minigames/shot/bg.jpg", 768, 1136, [](cairo_t* cr, double w, double h) {
    drawBackdrop(cr, w, h, {rgb(0x7fd0ff), rgb(0xd8f4ff), Pattern::Bubbles, withAlpha(kWhite, 0.5)}, "shot");
    for (int i = 0; i < 3; ++i) {
      ellipsePath(cr, w * (0.1 + 0.4 * i), h - 60, w * 0.4, 160);
      setColour(cr, i % 2 ? rgb(0x6ad05a) : rgb(0x8ae06a));
      cairo_fill(cr);
    }
  });
  for (int i = 1; i <= 4; ++i) {
    // Integer division pairs the files: 1 and 2 give kind 1, 3 and 4 give kind 2. Within each pair
    // the odd number is the dizzy creature.
    const int kind = (i + 1) / 2;
    catalogue.add("minigames/shot/color" + std::to_string(i) + ".png", 150, 150,
                  [kind, i](cairo_t* cr, double w, double h) {
                    candyCreature(cr, w, h, kShotColours[kind - 1], 0, i % 2 == 1);
                  });
  }
  for (int kind = 1; kind <= 2; ++kind) {
    const Colour colour = kShotColours[kind - 1];
    catalogue.add("minigames/shot/dizzy" + std::to_string(kind) + ".png", 100, 100,
                  [colour](cairo_t* cr, double w, double h) { candyCreature(cr, w, h, colour, 0, true); });
    // Frames start at 1 because 0 means the still pose in `candyCreature`.
    for (int frame = 1; frame <= 4; ++frame) {
      catalogue.add("minigames/shot/" + std::to_string(kind) + "/sugar_" + std::to_string(frame) + ".png",
                    100, 100, [colour, frame](cairo_t* cr, double w, double h) {
                      candyCreature(cr, w, h, colour, frame, false);
                    });
    }
    catalogue.add("minigames/shot/warhead" + std::to_string(kind) + ".png", 40, 90,
                  [colour](cairo_t* cr, double w, double h) { warhead(cr, w, h, colour); });
    // The `_1` suffix marks the burst belonging to the rocket of the same number, in the same
    // colour.
    catalogue.add("minigames/shot/warhead" + std::to_string(kind) + "_1.png", 120, 120,
                  [colour](cairo_t* cr, double w, double h) { flash(cr, w, h, colour); });
  }
  catalogue.add("minigames/shot/sight.png", 120, 120,
                [](cairo_t* cr, double w, double h) { crosshair(cr, w, h, rgb(0xffffff)); });
  // Same canvas and shape as `sight.png`, so swapping the two changes only the colour and nothing
  // shifts.
  catalogue.add("minigames/shot/sight_lock.png", 120, 120,
                [](cairo_t* cr, double w, double h) { crosshair(cr, w, h, rgb(0xff3030)); });
}

}  // namespace assets
