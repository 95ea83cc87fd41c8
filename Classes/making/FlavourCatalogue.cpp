/*
 * Turns a flavour index into the ingredient names that the cutting step works through.
 * ingredientsOf looks for the index in the pair list, then in the mix list, and otherwise takes
 * the flavour's own name as its single ingredient. The globals hold the player's picks and start
 * out as no choice made.
 */
#include "making/FlavourCatalogue.h"

#include "engine/core/Log.h"

// The position is the flavour index, and the lists below refer to it by number: 5 is
// grape_watermelon, 28 is vanilla_sour_apple. Inserting or moving a name shifts the rest, so
// fixTast_i and severalTast_i must follow.
const std::array<std::string, 30> tastPath = {"apple",
                                              "banana",
                                              "blackcurrant",
                                              "blackcurrant_lemon_grape",
                                              "chocolate",
                                              "grape_watermelon",
                                              "cinnamon",
                                              "grape",
                                              "chocolate_apple_peach",
                                              "fig",
                                              "kiwi_fruit",
                                              "strawberry_lemon",
                                              "melon",
                                              "orange",
                                              "peach",
                                              "raspberry",
                                              "pear",
                                              "lime",
                                              "lemon",
                                              "watermelon",
                                              "strawberry",
                                              "mint_leaf_lime",
                                              "vanilla",
                                              "pineapple",
                                              "sour_apple",
                                              "mint_leaf",
                                              "lemon_orange_lime",
                                              "pineapple_orange_cinnamon",
                                              "vanilla_sour_apple",
                                              "pineapple_melon"};

const std::array<int, 3> fixTast_i = {5, 11, 21};
const std::array<std::array<std::string, 2>, 3> fixTast_s = {
    {{"grape", "watermelon"}, {"strawberry", "lemon"}, {"mint_leaf", "lime"}}};

// No index appears both here and in fixTast_i. The last two rows hold two real names and a filler
// in the third place.
const std::array<int, 6> severalTast_i = {3, 8, 26, 27, 28, 29};
const std::array<std::array<std::string, 3>, 6> severalTast_s = {{{"blackcurrant", "lemon", "grape"},
                                                                  {"chocolate", "apple", "peach"},
                                                                  {"lemon", "orange", "lime"},
                                                                  {"pineapple", "orange", "cinnamon"},
                                                                  {"vanilla", "sour_apple", "none"},
                                                                  {"pineapple", "melon", "none"}}};

int g_waste_index = -1;
std::vector<std::string> g_vChooseTaste;
int g_choose_mac_num = -1;

namespace {

// The row is returned, not the flavour: 11 is found at row 1 of fixTast_i.
template <size_t N>
int positionIn(const std::array<int, N>& list, int flavour) {
  for (size_t row = 0; row < N; ++row) {
    if (list[row] == flavour) return static_cast<int>(row);
  }
  return -1;
}

}  // namespace

int twoIngredientRow(int flavour) { return positionIn(fixTast_i, flavour); }

int mixedRow(int flavour) { return positionIn(severalTast_i, flavour); }

std::vector<std::string> ingredientsOf(int flavour) {
  // Checked before the cast to size_t below, which would turn a negative index into a huge one. An
  // empty list, if it becomes the player's choice, makes CutScene skip its step.
  if (flavour < 0 || flavour >= static_cast<int>(tastPath.size())) {
    engine::logAt(engine::LogLevel::Warn, "no flavour %d in the catalogue", flavour);
    return {};
  }
  const int pair = twoIngredientRow(flavour);
  if (pair >= 0) return {fixTast_s[pair][0], fixTast_s[pair][1]};
  const int mix = mixedRow(flavour);
  if (mix >= 0) {
    std::vector<std::string> names = {severalTast_s[mix][0], severalTast_s[mix][1]};
    // The filler must not get out as an ingredient: 28 gives vanilla and sour_apple, while 26
    // gives lemon, orange and lime.
    if (severalTast_s[mix][2] != "none") names.push_back(severalTast_s[mix][2]);
    return names;
  }
  return {tastPath[static_cast<size_t>(flavour)]};
}
