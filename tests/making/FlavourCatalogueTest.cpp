/*
 * Checks that ingredientsOf turns a flavour number into its ingredient names and that the flavour
 * tables agree with one another.
 */
#include <gtest/gtest.h>

#include "making/FlavourCatalogue.h"

namespace {

using Names = std::vector<std::string>;

TEST(FlavourCatalogueTest, IngredientsOfEachKindOfFlavour) {
  // Flavours run from 0 to 29, so -1 and 30 lie just outside and must give an empty list.
  struct Case {
    int flavour;
    Names ingredients;
  } cases[] = {
      {0, {"apple"}},
      {7, {"grape"}},
      {5, {"grape", "watermelon"}},
      {11, {"strawberry", "lemon"}},
      {8, {"chocolate", "apple", "peach"}},
      {28, {"vanilla", "sour_apple"}},  // the third name "none" is not an ingredient
      {29, {"pineapple", "melon"}},
      {-1, {}},
      {30, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ingredientsOf(c.flavour), c.ingredients) << c.flavour;
}

TEST(FlavourCatalogueTest, TablesAgreeWithTheFlavourNames) {
  // Fatal, because the check of index 29 below would read past a shorter table.
  ASSERT_EQ(tastPath.size(), 30u);
  EXPECT_EQ(tastPath[0], "apple");
  EXPECT_EQ(tastPath[29], "pineapple_melon");
  for (size_t row = 0; row < fixTast_i.size(); ++row) {
    EXPECT_EQ(tastPath[fixTast_i[row]], fixTast_s[row][0] + "_" + fixTast_s[row][1]);
  }
  for (size_t row = 0; row < severalTast_i.size(); ++row) {
    std::string joined = severalTast_s[row][0] + "_" + severalTast_s[row][1];
    // For flavour 28 this leaves vanilla_sour_apple, without a trailing none.
    if (severalTast_s[row][2] != "none") joined += "_" + severalTast_s[row][2];
    EXPECT_EQ(tastPath[severalTast_i[row]], joined);
  }
}

}  // namespace
