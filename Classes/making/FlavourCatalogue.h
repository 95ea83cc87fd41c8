#pragma once

#include <array>
#include <string>
#include <vector>

// The thirty flavours; the index is the flavour index everywhere, and each name is also the
// word in the flavour's picture paths.
extern const std::array<std::string, 30> tastPath;
// The two-ingredient flavours and their two ingredients, row by row.
extern const std::array<int, 3> fixTast_i;
extern const std::array<std::array<std::string, 2>, 3> fixTast_s;
// The mixed flavours and their ingredients; a third name "none" means only two.
extern const std::array<int, 6> severalTast_i;
extern const std::array<std::array<std::string, 3>, 6> severalTast_s;

// What the player chose on the candy road.
extern int g_waste_index;                        // flavour index, -1 before any pick
extern std::vector<std::string> g_vChooseTaste;  // the chosen flavour's ingredients
extern int g_choose_mac_num;                     // machine index, -1 before any pick

// Row of the flavour in fixTast_i / severalTast_i, or -1.
int twoIngredientRow(int flavour);
int mixedRow(int flavour);
// The flavour's ingredient names; empty (and logged) for an index outside the catalogue.
std::vector<std::string> ingredientsOf(int flavour);
