// Tilt levels: machine-interior backgrounds, tracks drawn along their walls, flap, cup, gears.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Scenery.h"
#include "tools/assets/pictures/TrackWalls.h"

namespace assets {
namespace {

// `number` selects both the wall data and the output folder. `width` and `height` are the canvas
// of the track picture alone; its centre is the origin of the wall coordinates.
struct Level {
  int number;
  const char* track;
  int width, height;
  Colour wall;
  Colour interior;
};

// The track path is stored whole because level 1's file name doesn't follow the pattern of the
// other two.
const Level kLevels[] = {
    {1, "minigames/roll/1/pipeline1.png", 522, 900, rgb(0xff4f8b), rgb(0x5a4ab0)},
    {2, "minigames/roll/2/pipeline.png", 600, 1040, rgb(0x2fb8ff), rgb(0x2a8a7a)},
    {3, "minigames/roll/3/pipeline.png", 560, 960, rgb(0xffa31a), rgb(0x8a3a6a)},
};

// A candy-striped tube along a wall chain whose points are offsets from (ox, oy), y up.
void tube(cairo_t* cr, const WallChain& chain, double ox, double oy, const Colour& colour) {
  std::vector<std::pair<double, double>> points;
  // Wall data has y pointing up and cairo has it pointing down, hence the minus. About the centre
  // (261, 450), the point (30, -20) lands at (291, 470).
  for (const auto& [u, v] : chain) points.emplace_back(ox + u, oy - v);
  polygonPath(cr, points, false);
  // The path is rebuilt before every stroke. The 11-wide dark stroke under the 7-wide coloured one
  // leaves an outline of 2 on each side.
  strokeInk(cr, 11, darker(colour, 0.5));
  polygonPath(cr, points, false);
  strokeInk(cr, 7, colour);
  // Light dashes of 10 with gaps of 14 over the solid colour make the stripes. Dashing must be
  // switched off again before the highlight, or that line would be broken too.
  cairo_set_dash(cr, std::vector<double>{10, 14}.data(), 2, 0);
  polygonPath(cr, points, false);
  strokeInk(cr, 7, lighter(colour, 0.6));
  cairo_set_dash(cr, nullptr, 0, 0);
  // The shift moves the thin highlight up and left, and the opposite shift below undoes it.
  // Leaving that out would displace whatever is drawn after this tube.
  cairo_translate(cr, -1.5, -1.5);
  polygonPath(cr, points, false);
  strokeInk(cr, 2, withAlpha(kWhite, 0.7));
  cairo_translate(cr, 1.5, 1.5);
}

void track(cairo_t* cr, double w, double h, const Level& level) {
  roundedRect(cr, 4, 4, w - 8, h - 8, 40);
  setColour(cr, withAlpha(kWhite, 0.16));
  cairo_fill_preserve(cr);
  strokeInk(cr, 6, withAlpha(kWhite, 0.35));
  // The walls are visited twice, tints first and tubes second, so that no tint can lie over a
  // neighbouring tube. Each chain needs at least one point for `front` and `back`.
  for (const WallChain& chain : levelWalls(level.number)) {
    // A chain that almost closes on itself walls in a channel: tint the inside.
    const auto& [u0, v0] = chain.front();
    const auto& [u1, v1] = chain.back();
    // The test uses the straight distance between the two ends: 120 across and 40 down is about
    // 126.5 and gets tinted, 120 and 60 is about 134.2 and does not.
    if (std::hypot(u1 - u0, v1 - v0) < 130) {
      std::vector<std::pair<double, double>> points;
      for (const auto& [u, v] : chain) points.emplace_back(w / 2 + u, h / 2 - v);
      polygonPath(cr, points, true);
      setColour(cr, withAlpha(lighter(level.wall, 0.7), 0.35));
      cairo_fill(cr);
    }
  }
  for (const WallChain& chain : levelWalls(level.number)) tube(cr, chain, w / 2, h / 2, level.wall);
}

// The cup: both halves share one canvas with the walls about its centre (they reach 139 below it).
constexpr int kCupWidth = 232;
// Half the height is 148. The walls reach 139 and the tube's outline adds 5.5, so 3.5 remains at
// the bottom.
constexpr int kCupHeight = 296;

void cupBack(cairo_t* cr, double w, double h) {
  std::vector<std::pair<double, double>> points;
  for (const auto& [u, v] : cupWall()) points.emplace_back(w / 2 + u, h / 2 - v);
  polygonPath(cr, points, true);
  fillVertical(cr, 0, h, withAlpha(rgb(0x3a2a60), 0.45), withAlpha(rgb(0x2a1a40), 0.7));
  cairo_new_path(cr);
}

// Uses the same wall points and centre as `cupBack`, so the halves line up. The tint here is much
// fainter, which leaves the cup's contents visible through it.
void cupFront(cairo_t* cr, double w, double h) {
  std::vector<std::pair<double, double>> points;
  for (const auto& [u, v] : cupWall()) points.emplace_back(w / 2 + u, h / 2 - v);
  polygonPath(cr, points, true);
  setColour(cr, withAlpha(rgb(0xdff4ff), 0.18));
  cairo_fill(cr);
  tube(cr, cupWall(), w / 2, h / 2, rgb(0x42c84a));
  roundedRect(cr, w / 2 - 28, h / 2 - 20, 8, 120, 4);
  setColour(cr, withAlpha(kWhite, 0.5));
  cairo_fill(cr);
}

// The flap turns about its anchor (0.52, 0.28); its ramp reaches 38 below and 108 left of it.
void flap(cairo_t* cr, double w, double h) {
  // On the 220 by 160 canvas the anchor is at x = 114.4, y = 115.2. With half the tube's width
  // added, the ramp comes within about 1 of the left edge and 1.3 of the bottom, so a larger flap
  // needs a larger canvas.
  const double ax = 0.52 * w, ay = fromBottom(h, 0.28 * h);
  tube(cr, flapWall(), ax, ay, rgb(0xffd400));
  // The hub is painted over the tube and marks the turning point, so it has to stay on the anchor.
  cairo_arc(cr, ax, ay, 10, 0, 2 * M_PI);
  fillLit(cr, ax, ay, 10, rgb(0xd0d8e8));
  strokeInk(cr, 3, rgb(0x505a6a));
}

}  // namespace

void addTiltPictures(Catalogue& catalogue) {
  catalogue.beginSheet("tilt");
  for (const Level& level : kLevels) {
    const std::string folder = "minigames/roll/" + std::to_string(level.number) + "/";
    catalogue.add(folder + "bg.jpg", 768, 1136, [level](cairo_t* cr, double w, double h) {
      // The level number in the seed gives every level its own arrangement of pipes and lights.
      drawMachineInterior(cr, w, h, level.interior, "roll" + std::to_string(level.number));
    });
    catalogue.add(level.track, level.width, level.height,
                  [level](cairo_t* cr, double w, double h) { track(cr, w, h, level); });
    const int gears = level.number == 3 ? 2 : 3;
    for (int gear = 1; gear <= gears; ++gear) {
      // Levels 1, 2 and 3 start at palette positions 4, 7 and 10, so neighbouring gears differ in
      // colour; the remainder wraps positions beyond the palette's end.
      const Colour colour = candyPalette()[(level.number * 3 + gear) % candyPalette().size()];
      catalogue.add(folder + "gear" + std::to_string(gear) + ".png", 160, 160,
                    [colour, gear](cairo_t* cr, double w, double h) {
                      // Gears 1, 2 and 3 have 10, 12 and 14 teeth.
                      drawGear(cr, w / 2, h / 2, w / 2 - 4, 8 + 2 * gear, colour);
                    });
    }
    addTitle(catalogue, "tovi_studio/studio_ui/mini_game/font_level" + std::to_string(level.number) + ".png",
             400, 120, "Level " + std::to_string(level.number));
  }
  catalogue.add("minigames/roll/3/pipeline_1.png", 220, 160, flap);
  // The numbering runs against the drawing order: `pipeline_2` is the back of the cup and
  // `pipeline_1` the front.
  catalogue.add("minigames/roll/pipeline_2.png", kCupWidth, kCupHeight, cupBack);
  catalogue.add("minigames/roll/pipeline_1.png", kCupWidth, kCupHeight, cupFront);
  addTitle(catalogue, "tovi_studio/studio_ui/wexolt_out/font_more_the_candy.png", 500, 90, "Tilt to Roll!");
}

}  // namespace assets
