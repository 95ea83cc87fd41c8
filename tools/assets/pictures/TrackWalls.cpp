/*
 * Turns the game's wall tables into point lists for the picture code, built once on first use and
 * then shared by reference.
 */
#include "tools/assets/pictures/TrackWalls.h"

#include "Classes/minigames/RollBallWalls.h"

namespace assets {
namespace {

// The game's own wall table, in the generator's point type.
WallChain toChain(const ::WallChain& chain) {
  WallChain points;
  for (int i = 0; i < chain.count; ++i) points.emplace_back(chain.points[i].x, chain.points[i].y);
  return points;
}

}  // namespace

const std::vector<WallChain>& levelWalls(int level) {
  // The outer index is level - 1, so level must be 1 to 3; the levels have one, three and four
  // chains.
  static const std::vector<WallChain> walls[3] = {
      {toChain(chainOf(map_0))},
      {toChain(chainOf(map_1_0)), toChain(chainOf(map_1_1)), toChain(chainOf(map_1_2))},
      {toChain(chainOf(map_2_0)), toChain(chainOf(map_2_1)), toChain(chainOf(map_2_2)),
       toChain(chainOf(map_2_3))},
  };
  return walls[level - 1];
}

const WallChain& flapWall() {
  static const WallChain wall = toChain(chainOf(tool_vrets_1));
  return wall;
}

const WallChain& cupWall() {
  static const WallChain wall = toChain(chainOf(tool_vrets_2));
  return wall;
}

}  // namespace assets
