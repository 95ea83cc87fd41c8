#pragma once

#include <array>

#include "minigames/LumoLevels.h"

constexpr int kHandSteps = 6;

// The tutorial's balls: the first layout of the puzzle, colour i's first ball at entry 2i.
extern const LumoLayout& ballInFreamPos;
// The solution path of each colour from its first ball to its second, padded with its last cell.
extern const std::array<std::array<LumoCell, kHandSteps>, kLumoColours> handMove;
// The tutorial's table of valid cell tags: the puzzle's own.
extern const std::array<int, kLumoCellCount>& boxTag1;
