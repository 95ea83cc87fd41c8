/*
 * Paints one layer of a candy machine per call, chosen by MachinePart. Three tables, for bowl
 * walls, slit centres and colours, are read with the same machine index and must stay in step.
 * Table coordinates have y pointing up, so drawMachine first converts them to cairo's y-down
 * canvas and then hands the result to the helpers for base, slit plate and lid. Because the layers
 * take their positions from the same bowl points, changing an outline moves the glass, candies,
 * lid and top of the base together.
 */
#include "tools/assets/pictures/Machines.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/assets/pictures/Canvas.h"
#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/Paint.h"

namespace assets {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Bowl walls relative to the picture centre, y up, open at the top (the pouring walls).
const std::vector<Points> kBowls = {
    {{-67.8, 50.9},  {-84.8, 37.6}, {-85.8, 29.1},   {-79.6, 17.3},  {-75.2, 12.2},  {-74.5, 6.7},
     {-81.3, 0.5},   {-97.5, -6.3}, {-101.6, -18.7}, {-97.1, -29.4}, {-77.7, -33.6}, {-52.5, -42.9},
     {-33.2, -43.9}, {-0.1, -46},   {26.2, -46},     {59.5, -42.5},  {85.4, -33.6},  {95.7, -22.3},
     {95.7, -11.3},  {81.5, -0.6},  {72, 7.6},       {63.7, 8.7},    {66.1, 13.7},   {79.2, 21.2},
     {78.5, 38.8},   {65.7, 49.1},  {61, 49.9}},
    {{-65.7, 91.1},
     {-86.8, 63.8},
     {-95.5, 28.2},
     {-92.3, -4.7},
     {-76.8, -28.8},
     {-66.1, -41.2},
     {-57.4, -48.4},
     {-43.7, -54.2},
     {-31, -55.2},
     {-10.9, -56.3},
     {24.4, -57.4},
     {51.3, -51.9},
     {68.5, -39.8},
     {82.6, -14.6},
     {89.2, 16.2},
     {87.8, 45.9},
     {72, 74.3},
     {62.1, 92.1}},
    {{-52, 99.8},
     {-87.9, 66.9},
     {-101.8, 26},
     {-99.7, -14.3},
     {-85.9, -43.4},
     {-66.3, -67.6},
     {-45.6, -78.6},
     {-4.7, -85.6},
     {26.4, -80.4},
     {55.1, -74.5},
     {79.9, -48.3},
     {95, -1.2},
     {93.3, 38.1},
     {79.5, 66.9},
     {63.2, 86.2},
     {49.4, 98.8}},
    {{-55, 117.5},
     {-91.2, 83},
     {-100.2, 50.8},
     {-96.4, 18.9},
     {-84.2, -6.7},
     {-67.7, -23.5},
     {-57.7, -33.2},
     {-36.9, -37.4},
     {-5.8, -37.4},
     {24.7, -38.4},
     {53.8, -38.4},
     {69, -28.1},
     {80.8, -6.1},
     {91.1, 17.4},
     {94.9, 45},
     {91.1, 75.1},
     {75.8, 96.6},
     {53.5, 116.3}},
    {{-86.5, 75.1},
     {-103.2, 32.1},
     {-100.7, -7},
     {-82.4, -36.7},
     {-61.4, -59.8},
     {-22.6, -69.1},
     {16.2, -67.4},
     {63.7, -60.1},
     {76, -38.8},
     {91.5, -11.3},
     {97.4, 32.3},
     {80.1, 75.8}},
    {{-90.4, 81.2},
     {-90.2, -56.4},
     {-21.5, -81},
     {21.1, -76.2},
     {49.4, -74.5},
     {71.9, -66.2},
     {82, -59.3},
     {86.1, -53.9},
     {85.7, 79.1}},
    {{-103.8, 64.7},
     {-104, -71.3},
     {-69.3, -89.6},
     {-28.4, -94.5},
     {19, -90.4},
     {54.4, -84.2},
     {70, -72.5},
     {68.8, 63.6}},
    {{-90.8, 40.8},
     {-90.6, -92.3},
     {-52.5, -113.4},
     {-22.7, -117.2},
     {23.8, -114.5},
     {67.8, -108.6},
     {81.6, -94.1},
     {82.6, 41.8}},
    {{-91.6, 126.3},
     {-91.5, -5},
     {-81.2, -22},
     {-57.3, -25.4},
     {-10.5, -32.7},
     {35.6, -27.5},
     {69.2, -18.5},
     {83, -11},
     {80.6, 123.6}},
    {{-87.1, 76.8},
     {-108.8, 31.9},
     {-103.3, 8.4},
     {-96.4, -18.1},
     {-77.8, -43.8},
     {-60.2, -58.2},
     {-36.7, -65.5},
     {-5.5, -66.6},
     {22.9, -64.8},
     {47.9, -62.8},
     {71.4, -43.5},
     {80, -20},
     {91.1, 16.2},
     {89.4, 49.8},
     {76.9, 75.4}},
};

// Coin slit centres in the picture, y up from the bottom-left corner.
const Points kSlits = {{150, 160}, {150, 160}, {150, 128}, {150, 272}, {150, 127},
                       {150, 162}, {135, 147}, {153, 31},  {150, 410}, {150, 133}};

// The body colour goes on the main shell and the lid dome, the trim colour on knobs, the lid band
// and details such as feet or fins.
struct Style {
  Colour body;
  Colour trim;
};

const Style kStyles[kMachineCount] = {{rgb(0xf0304a), rgb(0xffd400)}, {rgb(0x2f8ff0), rgb(0xffffff)},
                                      {rgb(0x3cc43c), rgb(0xffe04a)}, {rgb(0xffb400), rgb(0xff4f8b)},
                                      {rgb(0xa45cff), rgb(0x7fe0ff)}, {rgb(0xff7a1a), rgb(0x5a3aa0)},
                                      {rgb(0x20c0b0), rgb(0xff6f9e)}, {rgb(0xff5fa8), rgb(0x8a3ae0)},
                                      {rgb(0xd03030), rgb(0xf0f0f0)}, {rgb(0x8ad62a), rgb(0xff8f1f)}};

// Moves the origin from the picture centre to the top-left corner and flips y. On a 300 × 500
// canvas the first point of machine 0, (-67.8, 50.9), becomes (82.2, 199.1). The point order is
// kept, so front and back remain the two ends of the open mouth.
Points bowlInCanvas(int index, double w, double h) {
  Points points;
  for (const auto& [u, v] : kBowls[index]) points.emplace_back(w / 2 + u, h / 2 - v);
  return points;
}

// Expects canvas coordinates, where the lowest point has the largest y. Machine 0 reaches v = -46,
// which gives 296 on a 500-high canvas. An empty outline gives 0.
double bowlBottom(const Points& bowl) {
  double bottom = 0;
  for (const auto& point : bowl) bottom = std::max(bottom, point.second);
  return bottom;
}

// The fill leaves the path in place for the outline, and strokeInk then clears it, so panels can
// be drawn one after another without joining up.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, const Colour& colour) {
  roundedRect(cr, x, y, w, h, r);
  fillVertical(cr, y, y + h, lighter(colour, 0.3), darker(colour, 0.15));
  strokeInk(cr, 5, darker(colour, 0.5));
}

void wheel(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  fillLit(cr, cx, cy, r, rgb(0x404050));
  strokeInk(cr, 4, rgb(0x202028));
  cairo_arc(cr, cx, cy, r * 0.4, 0, 2 * M_PI);
  setColour(cr, rgb(0xd0d8e8));
  cairo_fill(cr);
}

// Ten different bases under the bowl.
void base(cairo_t* cr, int index, double w, double h, double top, const Style& s) {
  // Stopping 6 short of the canvas edge leaves room for the outer half of the 5-wide outlines.
  const double bottom = h - 6;
  switch (index) {
    case 0:
      polygonPath(cr, {{w / 2 - 70, top}, {w / 2 + 70, top}, {w / 2 + 100, bottom}, {w / 2 - 100, bottom}});
      fillVertical(cr, top, bottom, lighter(s.body, 0.3), darker(s.body, 0.15));
      strokeInk(cr, 5, darker(s.body, 0.5));
      break;
    case 1:
      panel(cr, w / 2 - 95, top, 190, bottom - top, 40, s.body);
      break;
    case 2:
      panel(cr, w / 2 - 80, top, 160, bottom - top - 30, 20, s.body);
      // The feet start 10 above the body's lower edge and are painted later, so they hide its
      // bottom corners.
      panel(cr, w / 2 - 110, bottom - 40, 60, 40, 14, s.trim);
      panel(cr, w / 2 + 50, bottom - 40, 60, 40, 14, s.trim);
      break;
    case 3:
      panel(cr, w / 2 - 120, top, 240, bottom - top - 50, 24, s.body);
      // A wheel centred 40 above the bottom with radius 36 rises past the body's lower edge, which
      // lies 50 above it, so it overlaps the body.
      wheel(cr, w / 2 - 75, bottom - 40, 36);
      wheel(cr, w / 2 + 75, bottom - 40, 36);
      break;
    case 4:
      panel(cr, w / 2 - 35, top, 70, bottom - top - 30, 12, s.body);
      // The foot reaches 44 above the bottom while the stem ends at 30, so the stem's lower end
      // disappears behind it.
      ellipsePath(cr, w / 2, bottom - 22, 115, 22);
      fillLit(cr, w / 2, bottom - 22, 115, s.trim);
      strokeInk(cr, 5, darker(s.trim, 0.5));
      break;
    case 5:
      // A robot: square body with eyes and arms.
      panel(cr, 10, top + 30, 40, 16, 8, s.trim);
      panel(cr, w - 50, top + 30, 40, 16, 8, s.trim);
      // Painted after the arms so that its outline covers their inner ends, which meet the body's
      // sides on a 300-wide canvas.
      panel(cr, w / 2 - 100, top, 200, bottom - top, 20, s.body);
      for (double ex : {w / 2 - 50, w / 2 + 50}) {
        cairo_arc(cr, ex, top + 40, 16, 0, 2 * M_PI);
        setColour(cr, kWhite);
        cairo_fill_preserve(cr);
        strokeInk(cr, 3, kInk);
        // The pupil is shifted 3 right and 2 down from the eye's centre, giving a sideways glance.
        cairo_arc(cr, ex + 3, top + 42, 7, 0, 2 * M_PI);
        setColour(cr, kInk);
        cairo_fill(cr);
      }
      break;
    case 6:
      // A little house with windows and a door.
      panel(cr, w / 2 - 120, top, 240, bottom - top, 10, s.body);
      for (double wx : {w / 2 - 95, w / 2 + 55}) panel(cr, wx, top + 60, 40, 40, 6, rgb(0xbfeaff));
      break;
    case 7:
      // A rocket: tapered body with fins.
      polygonPath(
          cr,
          {{w / 2 - 140, bottom}, {w / 2 - 95, bottom - 70}, {w / 2 - 95, top + 20}, {w / 2 - 120, bottom}});
      polygonPath(
          cr,
          {{w / 2 + 140, bottom}, {w / 2 + 95, bottom - 70}, {w / 2 + 95, top + 20}, {w / 2 + 120, bottom}});
      // Both fins are separate sub-paths of the current path, so one fill and one stroke serve the
      // pair. The body comes afterwards and covers the inner half of their outlines.
      setColour(cr, s.trim);
      cairo_fill_preserve(cr);
      strokeInk(cr, 5, darker(s.trim, 0.5));
      panel(cr, w / 2 - 95, top, 190, bottom - top, 30, s.body);
      break;
    case 8:
      panel(cr, w / 2 - 105, top, 210, bottom - top, 16, s.body);
      for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, w / 2 - 105, top + 30 + i * 30, 210, 10);
        setColour(cr, withAlpha(s.trim, 0.8));
        cairo_fill(cr);
      }
      break;
    // Machine 9 lands here: an ellipse that exactly spans the height from top to bottom.
    default:
      ellipsePath(cr, w / 2, (top + bottom) / 2, 120, (bottom - top) / 2);
      fillLit(cr, w / 2, (top + bottom) / 2, 120, s.body);
      strokeInk(cr, 5, darker(s.body, 0.5));
      break;
  }
  // Candy chute and knob, the same on every machine.
  const double mid = (top + bottom) / 2;
  // Placed from the middle of the base, so it follows the height the bowl leaves. For machine 0
  // the base runs from 284 to 494, the middle is 389 and the chute covers 399 to 435.
  roundedRect(cr, w / 2 - 26, mid + 10, 52, 36, 10);
  setColour(cr, rgb(0x3a2040));
  cairo_fill_preserve(cr);
  strokeInk(cr, 3, rgb(0x201020));
  cairo_arc(cr, w / 2 + 62, mid - 4, 16, 0, 2 * M_PI);
  fillLit(cr, w / 2 + 62, mid - 4, 16, s.trim);
  strokeInk(cr, 3, darker(s.trim, 0.5));
}

void slitPlate(cairo_t* cr, double x, double y, const Style& s) {
  roundedRect(cr, x - 30, y - 18, 60, 36, 10);
  fillVertical(cr, y - 18, y + 18, rgb(0xf4f6fa), rgb(0xa8b0c0));
  strokeInk(cr, 3, rgb(0x606878));
}

// Sized from the two ends of the bowl's mouth, with 14 extra on each side. For machine 0 the ends
// are at x = 82.2 and 211, giving a centre of 146.6 and a half width of 78.4. The higher end sets
// y, so a slightly uneven mouth still gets a level lid.
void lid(cairo_t* cr, const Points& bowl, const Style& s) {
  const auto& first = bowl.front();
  const auto& last = bowl.back();
  const double cx = (first.first + last.first) / 2, y = std::min(first.second, last.second);
  const double half = std::abs(last.first - first.first) / 2 + 14;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - half, y + 6);
  // The control points sit at y - 46, but the curve itself peaks at y - 33. The knob, centred at y
  // - 40 with radius 13, therefore overlaps the top of the dome.
  cairo_curve_to(cr, cx - half, y - 46, cx + half, y - 46, cx + half, y + 6);
  cairo_close_path(cr);
  fillLit(cr, cx, y - 10, half, s.body);
  strokeInk(cr, 5, darker(s.body, 0.5));
  // The band goes over the dome's flat lower edge and sticks out 6 beyond it on both sides.
  roundedRect(cr, cx - half - 6, y - 2, 2 * half + 12, 14, 7);
  fillVertical(cr, y - 2, y + 12, lighter(s.trim, 0.3), s.trim);
  strokeInk(cr, 3, darker(s.trim, 0.5));
  cairo_arc(cr, cx, y - 40, 13, 0, 2 * M_PI);
  fillLit(cr, cx, y - 40, 13, s.trim);
  strokeInk(cr, 3, darker(s.trim, 0.5));
}

}  // namespace

// Returns a reference to the table itself, still centre-based with y up. An index outside the
// table throws std::out_of_range.
const std::vector<std::pair<double, double>>& machineBowlOutline(int index) { return kBowls.at(index); }

std::pair<double, double> machineSlitPoint(int index) { return kSlits.at(index); }

// The index must lie in 0 to kMachineCount - 1, as the tables are indexed directly here. Within a
// part, later shapes cover earlier ones, so the order of the calls is part of the picture.
void drawMachine(cairo_t* cr, int index, MachinePart part, double w, double h) {
  const Style& style = kStyles[index];
  // Handled before any bowl geometry because here w and h are the size of the slit's own small
  // picture. The radius is half the inset height, which makes the ends fully round.
  if (part == MachinePart::Slit) {
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    fillVertical(cr, 0, h, rgb(0x1a1020), rgb(0x3a3040));
    strokeInk(cr, 2, rgb(0x808898));
    return;
  }
  const Points bowl = bowlInCanvas(index, w, h);
  // Only y is flipped, since slit points are measured from the lower-left corner: machine 0's
  // (150, 160) becomes (150, 340) on a 500-high canvas.
  const auto slit = std::pair{kSlits[index].first, h - kSlits[index].second};
  switch (part) {
    case MachinePart::Body: {
      groundShadow(cr, w / 2, h - 8, 130, 12, 0.35);
      // The base begins 12 above the bowl's lowest point, so the glass painted next dips into it
      // and leaves no gap.
      base(cr, index, w, h, bowlBottom(bowl) - 12, style);
      polygonPath(cr, bowl, true);
      fillVertical(cr, 0, h, withAlpha(rgb(0xe0f6ff), 0.4), withAlpha(rgb(0xb0e0ff), 0.55));
      // Drops the closed outline that the fill left behind. Otherwise the strokes below would also
      // draw a line across the open mouth.
      cairo_new_path(cr);
      polygonPath(cr, bowl, false);
      strokeInk(cr, 12, withAlpha(rgb(0x9ad6f6), 0.75));
      polygonPath(cr, bowl, false);
      strokeInk(cr, 3, withAlpha(rgb(0x3a80b0), 0.7));
      if (index == 8) {
        // The slit sits on a sign above the bowl, held by two rods.
        cairo_move_to(cr, bowl.front().first, bowl.front().second);
        cairo_line_to(cr, slit.first - 24, slit.second);
        cairo_move_to(cr, bowl.back().first, bowl.back().second);
        cairo_line_to(cr, slit.first + 24, slit.second);
        strokeInk(cr, 6, rgb(0x8890a0));
      }
      // Comes after the rods and hides their ends, which stop 24 from the slit centre, inside the
      // plate's half width of 30.
      slitPlate(cr, slit.first, slit.second, style);
      break;
    }
    case MachinePart::Candies: {
      SavedState state(cr);
      polygonPath(cr, bowl, true);
      // Balls are placed without regard to the walls, and the clip cuts off what reaches past the
      // glass.
      cairo_clip(cr);
      const double bottom = bowlBottom(bowl);
      double top = h;
      for (const auto& point : bowl) top = std::min(top, point.second);
      // The seed text depends only on the index, so a machine gets the same candies on every run.
      // Adding, removing or reordering random draws below changes the layout.
      Rng rng("machine candies " + std::to_string(index));
      const auto& palette = candyPalette();
      // Rows climb from 10 above the bottom until 55% of the bowl's height is filled. Machine 0
      // spans 199.1 to 296, so the limit is about 242.7 and the rows fall at 286, 269 and 252.
      for (double y = bottom - 10; y > bottom - (bottom - top) * 0.55; y -= 17) {
        // Each row has its own random start, so the columns do not line up. Steps of 22 and 17 are
        // less than the ball's diameter of 24, which packs the candies with small overlaps.
        for (double x = 30 + rng.uniform(0, 18); x < w - 20; x += 22) {
          const double lift = rng.uniform(-3, 3);
          glossyBall(cr, x, y + lift, 12, {palette[rng.below(static_cast<int>(palette.size()))]});
        }
      }
      break;
    }
    case MachinePart::ClosedLid:
      lid(cr, bowl, style);
      break;
    case MachinePart::OpenGlobe: {
      {
        SavedState state(cr);
        polygonPath(cr, bowl, true);
        cairo_clip(cr);
        // The second outline point lies on the left wall below the mouth, so the streak of light
        // starts 10 inside the glass there.
        const double left = bowl[1].first;
        roundedRect(cr, left + 10, bowl.front().second + 20, 14,
                    (bowlBottom(bowl) - bowl.front().second) * 0.6, 7);
        setColour(cr, withAlpha(kWhite, 0.55));
        cairo_fill(cr);
      }
      polygonPath(cr, bowl, false);
      strokeInk(cr, 3, withAlpha(kWhite, 0.8));
      // Lid swung open on its right-hand hinge.
      SavedState state(cr);
      const auto hinge = bowl.back();
      // Moving the pivot to the origin, rotating and moving back turns the lid about a point 12
      // right of the mouth's end. A positive angle is clockwise with y down, so 54 degrees lifts
      // the lid's left side.
      cairo_translate(cr, hinge.first + 12, hinge.second);
      cairo_rotate(cr, M_PI * 0.3);
      cairo_translate(cr, -hinge.first - 12, -hinge.second);
      lid(cr, bowl, style);
      break;
    }
    // Already dealt with by the early return; listed so that the switch names every part.
    case MachinePart::Slit:
      break;
  }
}

}  // namespace assets
