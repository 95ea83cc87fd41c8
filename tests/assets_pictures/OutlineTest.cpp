// Pictures whose drawing must follow the physics outlines, cut lines and key points of the game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/assets_pictures/PictureProbe.h"
#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/Glassware.h"
#include "tools/assets/pictures/Machines.h"
#include "tools/assets/pictures/TrackWalls.h"

namespace assets::testing {
namespace {

using Outline = std::vector<std::pair<double, double>>;

// Every segment midpoint of an outline given about (ox, oy), y up, lies on drawn pixels.
void expectDrawnAlong(const Surface& surface, const Outline& outline, double ox, double oy,
                      double minimumAlpha) {
  // Writing i + 1 on the left avoids the unsigned wrap of size() - 1 on an empty outline. The
  // outline is taken as open, so no segment joins the last point to the first. With the origin at
  // (130, 170), points (0, 0) and (10, 20) are sampled at (135, 180).
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    const double x = ox + (outline[i].first + outline[i + 1].first) / 2;
    const double y = oy + (outline[i].second + outline[i + 1].second) / 2;
    EXPECT_GT(alphaAt(surface, x, y), minimumAlpha) << "segment " << i << " at " << x << "," << y;
  }
}

// Checking the points is enough: the allowed area is a rectangle, so a straight segment between
// two points inside it cannot leave it. The margin leaves room for the thickness of the drawn
// wall.
void expectInside(const Surface& surface, const Outline& outline, double ox, double oy, double margin) {
  for (const auto& [u, v] : outline) {
    EXPECT_GE(ox + u, margin);
    EXPECT_LE(ox + u, surface.width() - margin);
    EXPECT_GE(oy + v, margin);
    EXPECT_LE(oy + v, surface.height() - margin);
  }
}

TEST(PictureOutlines, GlassWallsFollowTheGlassOutline) {
  const Surface back = renderPicture(pictureAt("images/select/glass_bottle0.png"));
  // The outline is measured from the middle of the 260 by 340 canvas, hence (130, 170).
  expectDrawnAlong(back, glassInsideOutline(), 130, 170, 0.3);
  // The dough balls land just inside the neck, at (90…139, 312): inside the glass, below its rim.
  for (double x : {90.0, 115.0, 139.0}) EXPECT_LT(alphaAt(back, x, 312), 0.6) << x;
}

TEST(PictureOutlines, MachineBowlsAndSlitsSitWhereTheGameExpects) {
  // Slit points the pouring step uses, by machine index.
  const Outline slits = {{150, 160}, {150, 160}, {150, 128}, {150, 272}, {150, 127},
                         {150, 162}, {135, 147}, {153, 31},  {150, 410}, {150, 133}};
  // The table has ten rows and is read by index, so adding a machine means adding its slit here.
  for (int index = 0; index < kMachineCount; ++index) {
    SCOPED_TRACE(index);
    // The comparison is exact, so moving a slit in the drawing code fails here even when the coin
    // plate moves with it.
    EXPECT_EQ(machineSlitPoint(index), slits[index]);
    const Surface body =
        renderPicture(pictureAt("images/select_mac/machine" + std::to_string(index + 1) + ".png"));
    // Bowl outlines are measured from the canvas centre, while slit points count from its lower
    // left corner and are used as they are.
    expectDrawnAlong(body, machineBowlOutline(index), kMachineWidth / 2.0, kMachineHeight / 2.0, 0.3);
    EXPECT_GT(alphaAt(body, slits[index].first, slits[index].second), 0.9) << "no coin plate under the slit";
  }
}

TEST(PictureOutlines, TracksCupAndFlapFollowTheirWalls) {
  const char* tracks[] = {"minigames/roll/1/pipeline1.png", "minigames/roll/2/pipeline.png",
                          "minigames/roll/3/pipeline.png"};
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const Surface track = renderPicture(pictureAt(tracks[level - 1]));
    for (const auto& chain : levelWalls(level)) {
      // Each chain is tested both ways: the drawing must cover the wall, and the wall must keep
      // clear of the picture's edge, where its tube would be cut off.
      expectDrawnAlong(track, chain, track.width() / 2.0, track.height() / 2.0, 0.5);
      expectInside(track, chain, track.width() / 2.0, track.height() / 2.0, 6);
    }
  }
  const Surface cup = renderPicture(pictureAt("minigames/roll/pipeline_1.png"));
  expectDrawnAlong(cup, cupWall(), cup.width() / 2.0, cup.height() / 2.0, 0.5);
  expectInside(cup, cupWall(), cup.width() / 2.0, cup.height() / 2.0, 5);
  const Surface flap = renderPicture(pictureAt("minigames/roll/3/pipeline_1.png"));
  // The flap's wall is not measured from the centre but from a point 0.52 across and 0.28 up its
  // picture. Both calls need the same origin.
  expectDrawnAlong(flap, flapWall(), 0.52 * flap.width(), 0.28 * flap.height(), 0.5);
  expectInside(flap, flapWall(), 0.52 * flap.width(), 0.28 * flap.height(), 5);
}

// Checks two things pixel by pixel: no slice reaches beyond its own cuts, and together the slices
// leave almost none of the fruit bare.
TEST(PictureOutlines, FruitSlicesTileTheWholeFruit) {
  for (const char* name : {"apple", "kiwi_fruit", "grape", "banana", "strawberry"}) {
    SCOPED_TRACE(name);
    const Ingredient& fruit = ingredient(name);
    const Surface whole = renderPicture(pictureAt(std::string("images/cut/") + name + ".png"));
    std::vector<Surface> slices;
    for (int piece = 1; piece <= fruit.pieces; ++piece) {
      slices.push_back(renderPicture(
          pictureAt(std::string("images/cut/") + name + "1_" + std::to_string(piece) + ".png")));
    }
    // Slices are equally wide at mid-height. A fruit 240 wide in four pieces has a step of 60, so
    // piece 2 runs from 60 to 120 there.
    const double w = whole.width(), h = whole.height(), step = w / fruit.pieces;
    int fruitPixels = 0, uncovered = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const double px = x + 0.5, py = y + 0.5;
        bool covered = false;
        for (int piece = 1; piece <= fruit.pieces; ++piece) {
          // Pixels at or below half alpha count as absent, so faint edges are not held against a
          // slice.
          if (alphaAt(slices[piece - 1], px, py) <= 0.5) continue;
          covered = true;
          // A slice stays between its two slanted cuts (60 wide over 117 high, leaning right as they fall).
          const double slant = -60.0 * (py - h / 2) / 117.0;
          // The first slice has no cut on its left and the last none on its right, so those sides
          // are not tested. At 58.5 above the middle the slant is -30, which moves piece 2 of the
          // example to 30 to 90. The 1.5 pixels allow for soft edges.
          if (piece > 1) {
            EXPECT_GE(px, (piece - 1) * step + slant - 1.5) << "piece " << piece;
          }
          if (piece < fruit.pieces) {
            EXPECT_LE(px, piece * step + slant + 1.5) << "piece " << piece;
          }
        }
        if (alphaAt(whole, px, py) > 0.5) {
          ++fruitPixels;
          if (!covered) ++uncovered;
        }
      }
    }
    // Stops before the division when the fruit drew nothing.
    ASSERT_GT(fruitPixels, 0);
    // A few bare pixels are expected: where a cut halves a pixel, both slices may stay at or below
    // half alpha.
    EXPECT_LT(static_cast<double>(uncovered) / fruitPixels, 0.02);
  }
}

TEST(PictureOutlines, ToolPointsAreOnTheDrawing) {
  struct Point {
    const char* path;
    double x, yUp;  // the point the game moves along a cut or aims with
  };
  for (const Point& point :
       {Point{"images/cut/special_cutter.png", 15, 131},
        Point{"tovi_studio/studio_ui/make/img_hand.png", 40, 104.4}, Point{"images/make/point.png", 8.1, 88},
        Point{"images/oven/point.png", 9.9, 88}}) {
    SCOPED_TRACE(point.path);
    const Surface surface = renderPicture(pictureAt(point.path));
    // The strongest alpha within four pixels each way decides, so the point may sit slightly off
    // the drawing's edge, but not in empty space.
    double best = 0;
    for (double dx = -4; dx <= 4; ++dx) {
      for (double dy = -4; dy <= 4; ++dy)
        best = std::max(best, alphaAt(surface, point.x + dx, point.yUp + dy));
    }
    EXPECT_GT(best, 0.5);
  }
}

TEST(PictureOutlines, CuttingBladeReachesTheCutAfterItsPress) {
  // The blade's edge is 112 above the cutting place (110, 160 up) of the shared canvas.
  const Surface blade = renderPicture(pictureAt("images/cut/cut_machine2.png"));
  // The edge is due at 160 + 112 = 272. Three points above it the blade must be solid, and from 0
  // to 268 the column must be clear, which leaves a little play for the edge itself.
  EXPECT_GT(alphaAt(blade, 110, 160 + 112 + 3), 0.5);
  for (double y = 0; y < 160 + 112 - 3; y += 2) EXPECT_LT(alphaAt(blade, 110, y), 0.05) << y;
}

}  // namespace
}  // namespace assets::testing
