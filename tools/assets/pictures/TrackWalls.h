#pragma once

#include <utility>
#include <vector>

namespace assets {

using WallChain = std::vector<std::pair<double, double>>;

// The physics walls of tilt level 1–3, on the track picture (origin at its centre).
const std::vector<WallChain>& levelWalls(int level);
// The level-3 flap's ramp, about the flap's anchor (0.52, 0.28).
const WallChain& flapWall();
// The cup under the exit, about the cup's centre.
const WallChain& cupWall();

}  // namespace assets
