/*
 * Holds the tables of ingredients, flavours and candy colours, and derives labels, file names and
 * colours from them. Flavours refer to ingredients by name, and the helpers resolve those names
 * through ingredient(), so a name missing from the ingredient table ends in an exception. The
 * tables are built on first use and never change afterwards, so references to their entries stay
 * valid and threads may read them together.
 */
#include "tools/assets/pictures/Flavours.h"

#include <stdexcept>

namespace assets {

const std::vector<Ingredient>& ingredients() {
  static const std::vector<Ingredient> all = {
      {"apple", "Apple", rgb(0xe8262c), rgb(0xfff3c8), rgb(0xff3b4a), 4},
      {"banana", "Banana", rgb(0xffdc2e), rgb(0xfff6c2), rgb(0xffe04a), 3},
      {"blackcurrant", "Blackcurrant", rgb(0x4a1760), rgb(0x8a2a78), rgb(0x7b2c9e), 3},
      {"chocolate", "Chocolate", rgb(0x6b3a1c), rgb(0x915a32), rgb(0x8a4b26), 2},
      {"cinnamon", "Cinnamon", rgb(0xb0562a), rgb(0xd98b52), rgb(0xd2743c), 3},
      {"grape", "Grape", rgb(0x8e3fc0), rgb(0xc9e08a), rgb(0xa14fe0), 3},
      {"fig", "Fig", rgb(0x7a3360), rgb(0xf0606a), rgb(0xc2457e), 2},
      {"kiwi_fruit", "Kiwi", rgb(0x8c6a36), rgb(0x86cc2e), rgb(0x7ed23a), 4},
      {"melon", "Melon", rgb(0xc5d47e), rgb(0xffa65a), rgb(0xffa14a), 4},
      {"orange", "Orange", rgb(0xff8a10), rgb(0xffb340), rgb(0xff8f1f), 3},
      {"peach", "Peach", rgb(0xff9a78), rgb(0xffcf8a), rgb(0xffa889), 2},
      {"raspberry", "Raspberry", rgb(0xe0245e), rgb(0xff6f93), rgb(0xf02c6c), 2},
      {"pear", "Pear", rgb(0xb8d83a), rgb(0xfbf8d2), rgb(0xc6e04c), 3},
      {"lime", "Lime", rgb(0x5ccc28), rgb(0xb6f06a), rgb(0x6edc3a), 3},
      {"lemon", "Lemon", rgb(0xffe622), rgb(0xfff79a), rgb(0xfff03a), 3},
      {"watermelon", "Watermelon", rgb(0x2f9a3a), rgb(0xff4a5a), rgb(0xff5a6e), 3},
      {"strawberry", "Strawberry", rgb(0xf0283a), rgb(0xff8c9a), rgb(0xff4d6d), 2},
      {"vanilla", "Vanilla", rgb(0xfbeec2), rgb(0xfff9e4), rgb(0xffeeb0), 2},
      {"pineapple", "Pineapple", rgb(0xf2b92a), rgb(0xffe66a), rgb(0xffc92e), 4},
      {"sour_apple", "Sour Apple", rgb(0x7ad62a), rgb(0xf4ffd0), rgb(0x8cf03a), 4},
      {"mint_leaf", "Mint", rgb(0x3cc78a), rgb(0xa8f2cc), rgb(0x55e0b0), 3},
  };
  return all;
}

// A linear search, which is enough for 21 entries. The name must match exactly, including the
// underscore in "kiwi_fruit"; anything else throws.
const Ingredient& ingredient(const std::string& name) {
  for (const auto& item : ingredients()) {
    if (item.name == name) return item;
  }
  throw std::runtime_error("unknown ingredient " + name);
}

const std::vector<Flavour>& flavours() {
  using K = FlavourKind;
  // The kind is stored and not derived from the number of ingredients: "grape_watermelon" is a
  // Pair, while "pineapple_melon" is a Mix of two. flavourLabelFile depends on that difference.
  static const std::vector<Flavour> all = {
      {"apple", K::Single, {"apple"}},
      {"banana", K::Single, {"banana"}},
      {"blackcurrant", K::Single, {"blackcurrant"}},
      {"blackcurrant_lemon_grape", K::Mix, {"blackcurrant", "lemon", "grape"}},
      {"chocolate", K::Single, {"chocolate"}},
      {"grape_watermelon", K::Pair, {"grape", "watermelon"}},
      {"cinnamon", K::Single, {"cinnamon"}},
      {"grape", K::Single, {"grape"}},
      {"chocolate_apple_peach", K::Mix, {"chocolate", "apple", "peach"}},
      {"fig", K::Single, {"fig"}},
      {"kiwi_fruit", K::Single, {"kiwi_fruit"}},
      {"strawberry_lemon", K::Pair, {"strawberry", "lemon"}},
      {"melon", K::Single, {"melon"}},
      {"orange", K::Single, {"orange"}},
      {"peach", K::Single, {"peach"}},
      {"raspberry", K::Single, {"raspberry"}},
      {"pear", K::Single, {"pear"}},
      {"lime", K::Single, {"lime"}},
      {"lemon", K::Single, {"lemon"}},
      {"watermelon", K::Single, {"watermelon"}},
      {"strawberry", K::Single, {"strawberry"}},
      {"mint_leaf_lime", K::Pair, {"mint_leaf", "lime"}},
      {"vanilla", K::Single, {"vanilla"}},
      {"pineapple", K::Single, {"pineapple"}},
      {"sour_apple", K::Single, {"sour_apple"}},
      {"mint_leaf", K::Single, {"mint_leaf"}},
      {"lemon_orange_lime", K::Mix, {"lemon", "orange", "lime"}},
      {"pineapple_orange_cinnamon", K::Mix, {"pineapple", "orange", "cinnamon"}},
      {"vanilla_sour_apple", K::Mix, {"vanilla", "sour_apple"}},
      {"pineapple_melon", K::Mix, {"pineapple", "melon"}},
  };
  return all;
}

// Keeps the order of the flavour's ingredients, one colour for each.
std::vector<Colour> flavourColours(const Flavour& flavour) {
  std::vector<Colour> colours;
  for (const auto& name : flavour.ingredients) colours.push_back(ingredient(name).candy);
  return colours;
}

std::string flavourLabel(const Flavour& flavour) {
  std::string label;
  for (size_t i = 0; i < flavour.ingredients.size(); ++i) {
    // The last name is joined by an ampersand and earlier ones by commas: "Blackcurrant, Lemon &
    // Grape". A single ingredient gets no separator.
    if (i > 0) label += i + 1 == flavour.ingredients.size() ? " & " : ", ";
    label += ingredient(flavour.ingredients[i]).label;
  }
  return label;
}

std::string flavourLabelFile(const Flavour& flavour) {
  // Only a Mix of two gets the extra word: "pineapple_melon" gives "pineapple_melon_none_1", while
  // the Pair "grape_watermelon" gives "grape_watermelon_1" and a Mix of three also ends in plain
  // "_1".
  const bool shortMix = flavour.kind == FlavourKind::Mix && flavour.ingredients.size() == 2;
  return flavour.word + (shortMix ? "_none" : "") + "_1";
}

// Gives 24 words, the mixes last. stirColours accepts each of them.
std::vector<std::string> stirWords() {
  std::vector<std::string> words;
  for (const auto& item : ingredients()) words.push_back(item.name);
  for (const char* mixWord : {"mix", "mix1", "mix2"}) words.push_back(mixWord);
  return words;
}

std::vector<Colour> stirColours(const std::string& word) {
  // The mix words must be caught before the lookup, which would throw on them. Their colours
  // repeat the candy colours of lemon, lime and orange here, strawberry, pineapple and cinnamon
  // for mix1, and grape, watermelon and chocolate for mix2. They are copies, so a new candy colour
  // in the table must be entered here too.
  if (word == "mix") return {rgb(0xfff03a), rgb(0x6edc3a), rgb(0xff8f1f)};
  if (word == "mix1") return {rgb(0xff4d6d), rgb(0xffc92e), rgb(0xd2743c)};
  if (word == "mix2") return {rgb(0xa14fe0), rgb(0xff5a6e), rgb(0x8a4b26)};
  return {ingredient(word).candy};
}

const std::vector<Colour>& candyPalette() {
  // The decorations pick from this list by index, so a change of order or length recolours them.
  static const std::vector<Colour> palette = {rgb(0xff4f8b), rgb(0xffa31a), rgb(0xffd400), rgb(0x42c84a),
                                              rgb(0x2fa8ff), rgb(0xa45cff), rgb(0xff6f5e), rgb(0x29d3c0)};
  return palette;
}

}  // namespace assets
