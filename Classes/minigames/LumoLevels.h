#pragma once

#include <array>

// One cell of the 5 x 5 puzzle board: column 0 is the left edge, row 0 the bottom edge.
struct LumoCell {
  int column = -1;
  int row = -1;

  // column x 10 + row: 0 to 4, 10 to 14, ... 40 to 44 on the board.
  int tag() const { return column * 10 + row; }
  bool isOnBoard() const { return column >= 0 && column < 5 && row >= 0 && row < 5; }
  bool operator==(const LumoCell& other) const { return column == other.column && row == other.row; }
  bool operator!=(const LumoCell& other) const { return !(*this == other); }
};

constexpr int kLumoColours = 5;
constexpr int kLumoCellCount = 25;
constexpr int kLumoLayoutCount = 9;

// The ten ball cells of one layout: the two balls of colour c at entries 2c and 2c + 1.
using LumoLayout = std::array<LumoCell, 2 * kLumoColours>;

// The 25 valid cell tags, column by column.
extern const std::array<int, kLumoCellCount> boxTag;

extern const LumoLayout ball_0;
extern const LumoLayout ball_1;
extern const LumoLayout ball_2;
extern const LumoLayout ball_3;
extern const LumoLayout ball_4;
extern const LumoLayout ball_5;
extern const LumoLayout ball_6;
extern const LumoLayout ball_7;
extern const LumoLayout ball_8;

// Layout number 0 to 8, or null for any other number.
const LumoLayout* lumoLayout(int layout);
// Whether the tag is one of `boxTag`.
bool isLumoCellTag(int tag);
