/*
 * Checks the particle files at two levels: the text the plist writer produces, and the recipes fed
 * into it. The writer's output is parsed again with pugixml, so the checks see elements and
 * unescaped values and do not depend on spacing. The recipe test then sends every real file
 * through the same writer.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <stdexcept>

#include "tools/assets/particles/ParticleRecipes.h"
#include "tools/assets/particles/Plist.h"

namespace assets::particles {
namespace {

// The texture name holds markup characters on purpose: unescaped, they would break the parse or
// come back changed.
TEST(Plist, WritesEachKindOfValueInOrder) {
  const std::string text = plistText({{"capacity", 40},
                                      {"life", 0.25},
                                      {"texture", std::string("particle/a <b>&c.png")},
                                      {"startColor", Colour{1.0, 0.5, 0.0, 0.75}}});
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(text.c_str())) << text;
  const pugi::xml_node dict = document.child("plist").child("dict");
  ASSERT_TRUE(dict);

  // Keys and values are siblings in a plist, so only their order ties a value to its key.
  std::vector<std::string> order;
  for (pugi::xml_node child : dict.children()) order.push_back(child.name());
  EXPECT_EQ(order,
            (std::vector<std::string>{"key", "integer", "key", "real", "key", "string", "key", "array"}));
  EXPECT_EQ(dict.child("integer").text().as_int(), 40);
  EXPECT_DOUBLE_EQ(dict.child("real").text().as_double(), 0.25);
  EXPECT_STREQ(dict.child("string").text().get(), "particle/a <b>&c.png");
  std::vector<double> colour;
  for (pugi::xml_node channel : dict.child("array").children("real"))
    colour.push_back(channel.text().as_double());
  EXPECT_EQ(colour, (std::vector<double>{1.0, 0.5, 0.0, 0.75}));
}

// Throwing keeps one of the two values from silently winning.
TEST(Plist, RefusesARepeatedKey) {
  EXPECT_THROW(plistText({{"life", 1.0}, {"life", 2.0}}), std::invalid_argument);
}

TEST(ParticleRecipes, EveryFileIsValidAndNamesItsTexture) {
  for (const ParticleFile& file : particleFiles()) {
    std::string texture;
    for (const auto& [key, value] : file.entries)
      if (key == "texture") texture = std::get<std::string>(value);
    // A recipe without a texture entry leaves the string empty and fails here too.
    EXPECT_EQ(texture.rfind("particle/", 0), 0u) << file.path;
    EXPECT_NO_THROW(plistText(file.entries)) << file.path;
  }
}

}  // namespace
}  // namespace assets::particles
