/*
 * Holds the ball positions of the nine layouts and the valid cell tags, with two lookups that
 * accept any int.
 */
#include "minigames/LumoLevels.h"

#include <algorithm>

const std::array<int, kLumoCellCount> boxTag = {0,  1,  2,  3,  4,  10, 11, 12, 13, 14, 20, 21, 22,
                                                23, 24, 30, 31, 32, 33, 34, 40, 41, 42, 43, 44};

// Each row: colour 0 to 4, both balls of a colour side by side, cells as (column, row).
const LumoLayout ball_0 = {{{1, 1}, {2, 4}, {3, 1}, {4, 4}, {2, 3}, {2, 0}, {3, 0}, {4, 3}, {0, 4}, {1, 0}}};
// Read in pairs: here colour 0 joins (3, 0) to (3, 4), and colour 4, at entries 8 and 9, joins (2,
// 2) to (3, 3).
const LumoLayout ball_1 = {{{3, 0}, {3, 4}, {0, 1}, {1, 4}, {0, 0}, {2, 4}, {2, 0}, {3, 1}, {2, 2}, {3, 3}}};
const LumoLayout ball_2 = {{{2, 0}, {4, 1}, {2, 2}, {3, 3}, {0, 4}, {1, 0}, {2, 1}, {4, 4}, {1, 1}, {3, 4}}};
const LumoLayout ball_3 = {{{3, 3}, {4, 4}, {3, 1}, {4, 0}, {1, 1}, {2, 3}, {0, 1}, {4, 1}, {0, 2}, {3, 4}}};
const LumoLayout ball_4 = {{{0, 4}, {3, 1}, {1, 4}, {3, 4}, {3, 2}, {4, 0}, {2, 2}, {4, 4}, {0, 2}, {3, 0}}};
const LumoLayout ball_5 = {{{0, 2}, {2, 4}, {0, 0}, {3, 4}, {4, 4}, {4, 1}, {1, 0}, {3, 2}, {3, 1}, {4, 0}}};
const LumoLayout ball_6 = {{{1, 0}, {3, 1}, {0, 0}, {0, 2}, {1, 1}, {3, 0}, {0, 3}, {4, 3}, {1, 3}, {3, 3}}};
const LumoLayout ball_7 = {{{1, 0}, {4, 0}, {0, 0}, {1, 2}, {2, 2}, {3, 3}, {1, 3}, {2, 1}, {0, 2}, {1, 4}}};
const LumoLayout ball_8 = {{{0, 4}, {4, 2}, {2, 0}, {4, 1}, {0, 0}, {3, 1}, {0, 1}, {3, 2}, {1, 4}, {4, 4}}};

const LumoLayout* lumoLayout(int layout) {
  // The table points at the constants themselves, so a returned layout stays valid for the whole
  // run.
  static const std::array<const LumoLayout*, kLumoLayoutCount> layouts = {
      &ball_0, &ball_1, &ball_2, &ball_3, &ball_4, &ball_5, &ball_6, &ball_7, &ball_8};
  if (layout < 0 || layout >= kLumoLayoutCount) return nullptr;
  return layouts[static_cast<size_t>(layout)];
}

// A range test would not do: 7 lies between 0 and 44 but is no cell, since rows end at 4 in each
// column.
bool isLumoCellTag(int tag) { return std::find(boxTag.begin(), boxTag.end(), tag) != boxTag.end(); }
