/*
 * Fixed data for the tutorial's hand; the walks fit only the balls of `ball_0`, so a change there
 * needs new walks here.
 */
#include "minigames/LumoShowTables.h"

const LumoLayout& ballInFreamPos = ball_0;

const std::array<std::array<LumoCell, kHandSteps>, kLumoColours> handMove = {{
    {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {2, 4}}},
    {{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 4}, {4, 4}}},
    {{{2, 3}, {2, 2}, {2, 1}, {2, 0}, {2, 0}, {2, 0}}},
    {{{3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 3}}},
    {{{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}}},
}};

const std::array<int, kLumoCellCount>& boxTag1 = boxTag;
