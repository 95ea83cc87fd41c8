#pragma once

#include <array>
#include <string>

// Ball picture names of each tilt level: empty at first, then kept from visit to visit, so a
// visit without a chosen flavour shows the ball that level showed last.
extern std::array<std::string, 3> game1BallStr;
extern std::array<std::string, 3> game2BallStr;
extern std::array<std::string, 3> game3BallStr;
// Each level's view of the thirty flavour names and of the two-ingredient flavour indices.
extern const std::array<std::string, 30>& game1TastPath;
extern const std::array<std::string, 30>& game2TastPath;
extern const std::array<std::string, 30>& game3TastPath;
extern const std::array<int, 3>& game1FixTast_i;
extern const std::array<int, 3>& game2FixTast_i;
extern const std::array<int, 3>& game3FixTast_i;

// One level's tables, as the ball choice reads them.
struct BallTables {
  std::array<std::string, 3>& ballStr;
  const std::array<std::string, 30>& tastPath;
  const std::array<int, 3>& fixTast_i;
};

// Fills the level's ball names from the chosen flavour and returns the one to show: the
// chosen names in order; for a two-ingredient flavour the flavour's own name three times;
// with nothing chosen ever, one of the first `fallbackPool` flavour names at random.
std::string chooseBallName(const BallTables& tables, int fallbackPool);
