#pragma once

#include <string>
#include <vector>

#include "tools/assets/pictures/Paint.h"

namespace assets {

struct Ingredient {
  std::string name;   // file name word, e.g. "kiwi_fruit"
  std::string label;  // shown to the player, e.g. "Kiwi"
  Colour skin;        // outside of the fruit
  Colour flesh;       // inside, shown on cut faces
  Colour candy;       // colour of the candy made from it
  int pieces;         // slices the cutting step makes
};

enum class FlavourKind { Single, Pair, Mix };

struct Flavour {
  std::string word;  // file name word, e.g. "grape_watermelon"
  FlavourKind kind;
  std::vector<std::string> ingredients;  // one to three ingredient names
};

// The 21 ingredients in the game's order.
const std::vector<Ingredient>& ingredients();
const Ingredient& ingredient(const std::string& name);

// The 30 flavours in the game's order.
const std::vector<Flavour>& flavours();
std::vector<Colour> flavourColours(const Flavour& flavour);
std::string flavourLabel(const Flavour& flavour);      // "Grape & Watermelon"
std::string flavourLabelFile(const Flavour& flavour);  // "vanilla_sour_apple_none_1"

// The stirring words: every ingredient plus the three mixes.
std::vector<std::string> stirWords();
std::vector<Colour> stirColours(const std::string& word);

// Bright candy colours for things that belong to no flavour.
const std::vector<Colour>& candyPalette();

}  // namespace assets
