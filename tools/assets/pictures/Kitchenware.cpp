/*
 * Draws the cooking pictures with cairo, from the stove and pot to ladles, bottles and a tilt
 * hint. Shapes are painted back to front, so later parts cover the seams of earlier ones. Cairo's
 * y runs down, and fromBottom converts the heights that are given upwards from the picture's
 * bottom edge. fillVertical and fillLit leave the path in place for the outline stroke that
 * usually follows, which is why cairo_new_path appears where no outline is wanted. Many positions
 * are fixed pixels, so changing a picture's size also means checking these numbers.
 */
#include "tools/assets/pictures/Kitchenware.h"

#include <cmath>

#include "tools/assets/pictures/Canvas.h"
#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureKit.h"

namespace assets {
namespace {

// The pot's opening is centred on the pot centre, where the layers lie.
constexpr double kPotRimY = 146;
// Half the width and half the depth of the rim ellipse. drawPotBody and drawPotRim both use them,
// so the opening and the rim drawn over its edge stay aligned.
constexpr double kPotRimX = 192;
constexpr double kPotRimDepth = 86;

// `level` is the filled fraction of the jar's height, from 0 for empty to 1 for full. The outline
// path serves as the clip, so the square-cornered contents take the jar's rounded shape.
void glassJarBody(cairo_t* cr, double x, double y, double w, double h, const Colour& contents, double level) {
  roundedRect(cr, x, y, w, h, w * 0.2);
  setColour(cr, withAlpha(rgb(0xdff4ff), 0.5));
  cairo_fill_preserve(cr);
  SavedState state(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // The filled part hangs from the bottom: with y 40, h 100 and level 0.7 it runs from y 70 to
  // 140.
  cairo_rectangle(cr, x, y + h * (1 - level), w, h * level);
  fillVertical(cr, y + h * (1 - level), y + h, lighter(contents, 0.2), contents);
  cairo_new_path(cr);
  roundedRect(cr, x + w * 0.12, y + h * 0.12, w * 0.12, h * 0.6, w * 0.06);
  setColour(cr, withAlpha(kWhite, 0.55));
  cairo_fill(cr);
  // The outline straddles the clip edge, so with the clip still on, its outer half would be cut
  // away.
  cairo_reset_clip(cr);
  roundedRect(cr, x, y, w, h, w * 0.2);
  strokeInk(cr, 4, rgb(0x4a90c0));
}

}  // namespace

// Pot at (212, 183) up, switch at (215, 84) up, fire at (212, 203) up.
void drawStove(cairo_t* cr, double w, double h) {
  groundShadow(cr, w / 2, h - 10, w * 0.48, 12, 0.35);
  roundedRect(cr, 20, fromBottom(h, 200), w - 40, 190, 24);
  fillVertical(cr, fromBottom(h, 200), h - 10, rgb(0xff9a6a), rgb(0xe05a3a));
  strokeInk(cr, 6, rgb(0x8a2a1a));
  // The cooktop slab spans 230 to 186 up while the body's top is at 200, so drawing it second
  // hides that edge.
  roundedRect(cr, 6, fromBottom(h, 230), w - 12, 44, 16);
  fillVertical(cr, fromBottom(h, 230), fromBottom(h, 186), rgb(0xf4f6fa), rgb(0xb8c0d0));
  strokeInk(cr, 5, rgb(0x5a6478));
  // The burner is centred on x 212 to match the pot and fire, not on w / 2.
  ellipsePath(cr, 212, fromBottom(h, 206), 120, 16);
  setColour(cr, rgb(0x3a3a48));
  cairo_fill_preserve(cr);
  strokeInk(cr, 4, rgb(0x20202a));
  ellipsePath(cr, 212, fromBottom(h, 206), 80, 10);
  strokeInk(cr, 3, rgb(0x6a6a7a));
  // Control panel around the switch and the oven door.
  roundedRect(cr, 120, fromBottom(h, 130), 190, 92, 18);
  setColour(cr, rgb(0xfff0e0));
  cairo_fill_preserve(cr);
  strokeInk(cr, 4, rgb(0x8a2a1a));
  for (double x : {60.0, w - 60}) {
    cairo_arc(cr, x, fromBottom(h, 84), 18, 0, 2 * M_PI);
    fillLit(cr, x, fromBottom(h, 84), 18, rgb(0xffd400));
    strokeInk(cr, 3, rgb(0x9a7a00));
  }
}

void drawFlames(cairo_t* cr, double w, double h, int frame) {
  // Anchor (0.5, 0.3): the burner line is 30 % up from the bottom.
  const double base = fromBottom(h, 0.3 * h);
  const Colour outer = rgb(0xff6a1a), inner = rgb(0xffe04a);
  for (int i = 0; i < 7; ++i) {
    const double x = w * (0.14 + 0.12 * i);
    // Heights swing between 24 and 68 pixels, with neighbours out of step. A frame shifts the wave
    // by 2.1 radians, so three frames make almost a full turn (6.3 against 6.28) and the heights
    // nearly repeat. In frame 0, flame 0 is 46 tall and flame 1 about 68.
    const double tall = 46 + 22 * std::sin(i * 1.7 + frame * 2.1);
    // The outer flame must come first, as the inner one at 0.55 of its size is painted on top.
    for (auto [scale, colour] : {std::pair{1.0, outer}, std::pair{0.55, inner}}) {
      cairo_new_path(cr);
      cairo_move_to(cr, x - 16 * scale, base + 8);
      cairo_curve_to(cr, x - 20 * scale, base - tall * scale * 0.5, x - 4, base - tall * scale * 0.8,
                     x + 3 * std::sin(frame + i), base - tall * scale);
      cairo_curve_to(cr, x + 6, base - tall * scale * 0.7, x + 20 * scale, base - tall * scale * 0.5,
                     x + 16 * scale, base + 8);
      cairo_close_path(cr);
      setColour(cr, withAlpha(colour, 0.92));
      cairo_fill(cr);
    }
  }
  // The blue burner glow is centred on the line where the flames end, so painting it last softens
  // their flat feet.
  ellipsePath(cr, w / 2, base + 8, w * 0.42, 8);
  setColour(cr, withAlpha(rgb(0x4aa0ff), 0.8));
  cairo_fill(cr);
}

// Anchor (0.5, 0): the contents sit on the inner floor around the centre.
void drawPotBody(cairo_t* cr, double w, double h) {
  const double cx = w / 2, rimY = kPotRimY;
  // The handles reach from 184 to 208 pixels either side of the centre. The body, whose top corner
  // is at 192, is drawn afterwards and covers their inner ends.
  for (int side : {-1, 1}) {
    roundedRect(cr, cx + side * 196 - 12, rimY + 10, 24, 26, 10);
    fillVertical(cr, rimY + 10, rimY + 36, rgb(0x5a5a6a), rgb(0x2a2a36));
    strokeInk(cr, 3, rgb(0x18181e));
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - kPotRimX, rimY);
  cairo_line_to(cr, cx - 170, h - 30);
  cairo_curve_to(cr, cx - 150, h - 4, cx + 150, h - 4, cx + 170, h - 30);
  cairo_line_to(cr, cx + kPotRimX, rimY);
  cairo_close_path(cr);
  fillVertical(cr, rimY, h, rgb(0xd8e0ec), rgb(0x7a8498));
  strokeInk(cr, 5, rgb(0x3a4458));
  // The opening is 4 pixels smaller than the rim ellipse all round, so the strokes of drawPotRim
  // cover its edge.
  ellipsePath(cr, cx, rimY, kPotRimX - 4, kPotRimDepth - 4);
  fillVertical(cr, rimY - kPotRimDepth, rimY + kPotRimDepth, rgb(0x5a6478), rgb(0x9aa4b8));
  cairo_new_path(cr);
  highlight(cr, cx - 120, h * 0.6, 16, 50, 0.5);
}

// Only strokes the rim and fills nothing, so whatever was drawn in the opening after drawPotBody
// stays visible.
void drawPotRim(cairo_t* cr, double w, double h) {
  const double cx = w / 2, rimY = kPotRimY;
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, rimY);
  cairo_scale(cr, kPotRimX, kPotRimDepth);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  // The scale is undone before stroking. The path keeps its ellipse shape, but a pen used under
  // the scale would be stretched to 192 by 86 as well.
  cairo_restore(cr);
  strokeInk(cr, 16, rgb(0x5a6478));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, rimY);
  cairo_scale(cr, kPotRimX, kPotRimDepth);
  // Stopping 0.1 radians short at both ends keeps the light band inside the wider dark one.
  cairo_arc(cr, 0, 0, 1, 0.1, M_PI - 0.1);
  cairo_restore(cr);
  strokeInk(cr, 8, rgb(0xe8eef8));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, rimY);
  cairo_scale(cr, kPotRimX, kPotRimDepth);
  // With y down, angles from pi to 2 pi give the upper, far half of the rim, stroked thinner than
  // the near half.
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  strokeInk(cr, 8, withAlpha(rgb(0xc8d0dc), 0.9));
}

// The first cairo_arc starts without clearing the path, so call this with no current point, or a
// line gets joined to the circle.
void drawSwitch(cairo_t* cr, double w, double h, bool lit) {
  const Colour colour = lit ? rgb(0x3cc43c) : rgb(0xf04a4a);
  cairo_arc(cr, w / 2, h / 2, w / 2 - 4, 0, 2 * M_PI);
  fillVertical(cr, 0, h, rgb(0xf4f6fa), rgb(0xa8b0c0));
  strokeInk(cr, 4, rgb(0x505a6a));
  cairo_arc(cr, w / 2, h / 2, w / 2 - 16, 0, 2 * M_PI);
  fillLit(cr, w / 2, h / 2, w / 2 - 16, colour);
  strokeInk(cr, 3, darker(colour, 0.5));
  drawText(cr, lit ? "ON" : "OFF", w / 2, h / 2, {24, kWhite, darker(colour, 0.55), 2, w - 36});
}

void drawJar(cairo_t* cr, double w, double h, const Colour& contents, const char* word) {
  groundShadow(cr, w / 2, h - 8, w * 0.42, 8, 0.3);
  glassJarBody(cr, 10, 40, w - 20, h - 50, contents, 0.7);
  // The lid runs from y 16 to 46 and the jar starts at 40, so the lid has to be drawn after it to
  // cover the top.
  roundedRect(cr, 16, 16, w - 32, 30, 10);
  fillVertical(cr, 16, 46, rgb(0xff7fb0), rgb(0xd0306a));
  strokeInk(cr, 4, rgb(0x801a40));
  roundedRect(cr, 22, h * 0.52, w - 44, 36, 8);
  setColour(cr, kWhite);
  cairo_fill_preserve(cr);
  strokeInk(cr, 2, rgb(0xc0c0c0));
  drawText(cr, word, w / 2, h * 0.52 + 18, {20, darker(contents, 0.3), kWhite, 0, w - 52});
}

// Sugar bag; its sugar comes out of the mouth at (99, 160) up.
void drawSugarBag(cairo_t* cr, double w, double h) {
  groundShadow(cr, w / 2, h - 8, w * 0.42, 8, 0.3);
  polygonPath(cr, {{12, 40}, {70, 30}, {118, 4}, {122, 40}, {w - 8, h - 10}, {8, h - 10}});
  fillVertical(cr, 0, h, rgb(0xfff8ee), rgb(0xe8d8c0));
  strokeInk(cr, 4, rgb(0x8a7050));
  // The mouth's centre is 6 pixels below the pouring point and its half height is 8, so sugar
  // starts just inside the upper edge.
  ellipsePath(cr, 99, fromBottom(h, 160) + 6, 20, 8);
  setColour(cr, kWhite);
  cairo_fill_preserve(cr);
  strokeInk(cr, 2, rgb(0x8a7050));
  roundedRect(cr, 18, 80, w - 36, 50, 10);
  setColour(cr, rgb(0x2f9cf0));
  cairo_fill(cr);
  drawText(cr, "SUGAR", w / 2, 105, {22, kWhite, rgb(0x1f5f9a), 1.5, w - 44});
}

// Box of gum-base powder; the powder leaves its opening at (169, 96) up.
void drawPowderBox(cairo_t* cr, double w, double h) {
  groundShadow(cr, w / 2, h - 8, w * 0.45, 8, 0.3);
  polygonPath(cr, {{14, 40}, {w - 6, fromBottom(h, 96) - 6}, {w - 20, h - 10}, {20, h - 10}});
  fillVertical(cr, 0, h, rgb(0xffe04a), rgb(0xf0a010));
  strokeInk(cr, 4, rgb(0x9a6a00));
  // The powder ellipse is centred midway between the box's two top corners and spans their
  // horizontal distance. For w 180 and h 150 the corners are (14, 40) and (174, 48), giving centre
  // (94, 44) and half width 80.
  ellipsePath(cr, (14 + w - 6) / 2, (40 + fromBottom(h, 96) - 6) / 2, (w - 20) / 2, 10);
  setColour(cr, kPowder);
  cairo_fill_preserve(cr);
  strokeInk(cr, 2, rgb(0x9a6a00));
  drawText(cr, "GUM BASE", w / 2, h * 0.68, {20, kWhite, rgb(0x9a6a00), 2, w - 50});
}

// Water bottle; the stream leaves the spout at (154, 184) up.
void drawWaterBottle(cairo_t* cr, double w, double h, bool pouring) {
  SavedState state(cr);
  if (pouring) {
    // Turns the picture about 34 degrees clockwise and shrinks it to 0.8, both around its centre.
    // The spout and stream below use unturned coordinates, and sharing this transform keeps them
    // joined.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, 0.6);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -w / 2, -h / 2);
  }
  const double spoutX = 154, spoutY = fromBottom(h, 184);
  polygonPath(cr, {{spoutX - 26, spoutY + 4},
                   {spoutX + 6, spoutY - 4},
                   {spoutX + 8, spoutY + 12},
                   {spoutX - 20, spoutY + 40}});
  setColour(cr, rgb(0x2f9cf0));
  cairo_fill_preserve(cr);
  strokeInk(cr, 3, rgb(0x1f5f9a));
  roundedRect(cr, 30, 40, 110, h - 50, 30);
  setColour(cr, withAlpha(rgb(0xcfeeff), 0.75));
  cairo_fill_preserve(cr);
  strokeInk(cr, 4, rgb(0x2a7ac0));
  // The water is inset 6 pixels from the bottle's sides and bottom, which leaves a visible wall of
  // glass.
  roundedRect(cr, 36, 90, 98, h - 106, 24);
  setColour(cr, kWater);
  cairo_fill(cr);
  roundedRect(cr, 44, 60, 14, h - 100, 7);
  setColour(cr, withAlpha(kWhite, 0.6));
  cairo_fill(cr);
  roundedRect(cr, 60, 20, 70, 26, 8);
  setColour(cr, rgb(0x2f9cf0));
  cairo_fill_preserve(cr);
  strokeInk(cr, 3, rgb(0x1f5f9a));
  if (pouring) {
    cairo_move_to(cr, spoutX + 6, spoutY + 4);
    cairo_curve_to(cr, spoutX + 30, spoutY + 10, spoutX + 20, spoutY + 60, spoutX + 10, spoutY + 110);
    strokeInk(cr, 10, kWater);
  }
}

// Stirring ladle: handle end at the upper right (its anchor), bowl at the lower left.
void drawLadle(cairo_t* cr, double w, double h, const Colour* contents) {
  cairo_move_to(cr, w - 10, 10);
  cairo_line_to(cr, 80, h - 50);
  // A second, narrower stroke over this one leaves 3 pixels of dark outline along both sides of
  // the handle.
  strokeInk(cr, 18, rgb(0x7a4a1a));
  cairo_move_to(cr, w - 10, 10);
  cairo_line_to(cr, 80, h - 50);
  strokeInk(cr, 12, rgb(0xd89a50));
  ellipsePath(cr, 56, h - 34, 48, 26);
  fillVertical(cr, h - 60, h - 8, rgb(0xe8b070), rgb(0xa06a2a));
  strokeInk(cr, 4, rgb(0x7a4a1a));
  // A null `contents` draws an empty ladle.
  if (contents != nullptr) {
    ellipsePath(cr, 56, h - 38, 38, 16);
    fillLit(cr, 56, h - 38, 38, *contents);
    cairo_new_path(cr);
  }
}

// The syrup ladle carried over the pot; its drop falls from (109, 34) up.
void drawSyrupLadle(cairo_t* cr, double w, double h) {
  const double dropX = 109, dropY = fromBottom(h, 34);
  cairo_move_to(cr, 20, 10);
  cairo_line_to(cr, dropX - 10, dropY - 30);
  strokeInk(cr, 12, rgb(0x7a4a1a));
  ellipsePath(cr, dropX, dropY - 20, 26, 18);
  fillVertical(cr, dropY - 38, dropY, rgb(0xe8b070), rgb(0xa06a2a));
  strokeInk(cr, 4, rgb(0x7a4a1a));
  ellipsePath(cr, dropX, dropY - 24, 20, 9);
  setColour(cr, kSyrup);
  cairo_fill(cr);
  // The lambda supplies the syrup colour, since drawFitted passes only the context and size. A
  // 16-pixel drop starting at dropX - 8 is centred under the bowl.
  drawFitted(
      cr, [](cairo_t* c, double dw, double dh) { drawDrop(c, dw, dh, kSyrup); }, 30, 40, dropX - 8, dropY - 8,
      16);
}

void drawDrop(cairo_t* cr, double w, double h, const Colour& colour) {
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2, 2);
  cairo_curve_to(cr, w / 2 + 4, h * 0.3, w - 2, h * 0.5, w - 2, h * 0.7);
  // The arc starts and ends exactly where the side curves do: for w 30 its centre is x 15 and its
  // radius 13, so it runs from x 28 round the bottom to x 2.
  cairo_arc(cr, w / 2, h * 0.7, w / 2 - 2, 0, M_PI);
  cairo_curve_to(cr, 2, h * 0.5, w / 2 - 4, h * 0.3, w / 2, 2);
  cairo_close_path(cr);
  fillLit(cr, w / 2, h * 0.65, w / 2, colour);
  strokeInk(cr, 2, darker(colour, 0.45));
  highlight(cr, w * 0.38, h * 0.62, w * 0.12, h * 0.1, 0.8);
}

// Gum bottle in the pot; its drop leaves the nozzle at (84, 140) up.
void drawGumBottle(cairo_t* cr, double w, double h) {
  const double nozzleX = 84, nozzleY = fromBottom(h, 140);
  polygonPath(cr, {{nozzleX - 8, nozzleY},
                   {nozzleX + 8, nozzleY},
                   {nozzleX + 18, nozzleY + 30},
                   {nozzleX - 18, nozzleY + 30}});
  setColour(cr, rgb(0xffffff));
  cairo_fill_preserve(cr);
  strokeInk(cr, 3, rgb(0x801a40));
  // The body overlaps the nozzle's foot by 2 pixels to hide the seam and ends at h - 6. As the
  // nozzle is placed from the bottom, the body is 106 pixels high for any h.
  roundedRect(cr, 20, nozzleY + 28, w - 40, h - nozzleY - 34, 24);
  fillVertical(cr, nozzleY + 28, h, lighter(kGumPink, 0.2), darker(kGumPink, 0.15));
  strokeInk(cr, 4, rgb(0x801a40));
  drawText(cr, "GUM", w / 2, h * 0.65, {26, kWhite, rgb(0x801a40), 2, w - 50});
}

void drawPlate(cairo_t* cr, double w, double h) {
  ellipsePath(cr, w / 2, h / 2 + 6, w / 2 - 4, h / 2 - 10);
  fillVertical(cr, 0, h, rgb(0xffffff), rgb(0xc8d4e4));
  strokeInk(cr, 4, rgb(0x6a7a90));
  // The well is centred 4 pixels above the outer ellipse, which leaves a rim of 8 pixels at the
  // back and 16 at the front, as if seen from above. The radii stay positive only for w above 60
  // and h above 44.
  ellipsePath(cr, w / 2, h / 2 + 2, w / 2 - 30, h / 2 - 22);
  setColour(cr, rgb(0xeef4fc));
  cairo_fill_preserve(cr);
  strokeInk(cr, 2, rgb(0xa8b8cc));
}

// `direction` is 1 for a lean to the right and -1 for the left. Other sizes would move the
// arrowhead off the arc's end, which is fixed at 0.8 radians from the top.
void drawTiltHint(cairo_t* cr, double w, double h, int direction) {
  {
    // The block limits the tilt to the phone and its ball, so the arc after it is drawn upright.
    SavedState state(cr);
    cairo_translate(cr, w / 2, h / 2 + 10);
    cairo_rotate(cr, direction * 0.45);
    roundedRect(cr, -50, -85, 100, 170, 18);
    fillVertical(cr, -85, 85, rgb(0x5a5a70), rgb(0x2a2a3a));
    strokeInk(cr, 4, rgb(0x18181e));
    roundedRect(cr, -40, -68, 80, 130, 6);
    fillVertical(cr, -68, 62, rgb(0x9fe4ff), rgb(0xffc4e4));
    cairo_new_path(cr);
    glossyBall(cr, direction * 20, 30, 16, {rgb(0xff4f8b)});
  }
  // An arc over the phone, its arrowhead on the side the phone leans to.
  const double cx = w / 2, cy = h / 2 + 10, r = 105;
  const double end = -M_PI / 2 + direction * 0.8;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, -M_PI / 2 - 0.8, -M_PI / 2 + 0.8);
  strokeInk(cr, 10, rgb(0xffa31a));
  // A quarter turn from the radius gives the arc's tangent, pointing away from the top. For
  // direction 1 the end is at about -0.77 and the heading 0.8, so right and downwards.
  const double heading = end + direction * M_PI / 2;
  starPath(cr, cx + r * std::cos(end), cy + r * std::sin(end), 18, 8, 3, heading + M_PI / 2);
  setColour(cr, rgb(0xffa31a));
  cairo_fill(cr);
}

}  // namespace assets
