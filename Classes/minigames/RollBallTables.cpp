/*
 * Keeps the ball names of the tilt levels in globals that outlive a level, and picks the picture
 * name from the current flavour choice.
 */
#include "minigames/RollBallTables.h"

#include <algorithm>
#include <cstdlib>

#include "making/FlavourCatalogue.h"

std::array<std::string, 3> game1BallStr;
std::array<std::string, 3> game2BallStr;
std::array<std::string, 3> game3BallStr;
const std::array<std::string, 30>& game1TastPath = tastPath;
const std::array<std::string, 30>& game2TastPath = tastPath;
const std::array<std::string, 30>& game3TastPath = tastPath;
const std::array<int, 3>& game1FixTast_i = fixTast_i;
const std::array<int, 3>& game2FixTast_i = fixTast_i;
const std::array<int, 3>& game3FixTast_i = fixTast_i;

std::string chooseBallName(const BallTables& tables, int fallbackPool) {
  const size_t names = std::min(g_vChooseTaste.size(), tables.ballStr.size());
  for (size_t i = 0; i < names; ++i) tables.ballStr[i] = g_vChooseTaste[i];
  const auto& pairs = tables.fixTast_i;
  // The index reaches tastPath only after matching an entry of fixTast_i.
  if (std::find(pairs.begin(), pairs.end(), g_waste_index) != pairs.end()) {
    tables.ballStr.fill(tables.tastPath[static_cast<size_t>(g_waste_index)]);
  }
  // Only the first name is filled here. `fallbackPool` is a divisor and must not be 0; 3 gives
  // indices 0 to 2.
  if (tables.ballStr[0].empty()) {
    tables.ballStr[0] = tables.tastPath[static_cast<size_t>(std::rand() % fallbackPool)];
  }
  return tables.ballStr[0];
}
