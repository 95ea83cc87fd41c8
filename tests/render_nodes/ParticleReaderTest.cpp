/*
 * Feeds property list text straight from memory to the particle reader and checks what comes out,
 * with no director or resource folder involved. Good text must fill the config, and absent keys
 * must leave usable defaults. Bad text must be refused with a message while the caller's config
 * stays as it was. The last test uses that refusal as a probe, to find out which keys of the
 * generated files the reader really looks at.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/particle/ParticleReader.h"
#include "tests/render_nodes/PlistText.h"
#include "tools/assets/particles/ParticleRecipes.h"

namespace engine::test {
namespace {

bool read(const std::string& text, ParticleConfig& config, std::string& error) {
  return readParticleConfig(text.data(), text.size(), config, error);
}

// The unknown key at the end holds a nested array, so the reader has to step over a whole element
// it has no use for. The fractions are exact in binary, which is why plain equality works on the
// floats.
TEST(ParticleReader, ReadsEveryKindOfValue) {
  ParticleConfig config;
  std::string error;
  ASSERT_TRUE(read(plistText({{"capacity", integer(40)},
                              {"life", real(1.5)},
                              {"angle", integer(-90)},
                              {"mode", string("radius")},
                              {"startColor", color(1, 0.5, 0.25, 1)},
                              {"texture", string("particle/spark.png")},
                              {"blendSource", integer(1)},
                              {"blendDestination", integer(1)},
                              {"somethingElse", "<array><string>ignored</string></array>"}}),
                   config, error))
      << error;
  EXPECT_EQ(config.capacity, 40);
  EXPECT_EQ(config.life, 1.5f);
  EXPECT_EQ(config.angle, -90);
  EXPECT_EQ(config.mode, EmitterMode::Radius);
  EXPECT_TRUE(config.startColor == RgbaF(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(config.texture, "particle/spark.png");
  EXPECT_EQ(config.blend, BlendMode(gl::ONE, gl::ONE));
}

TEST(ParticleReader, MissingKeysTakeTheirDefaults) {
  ParticleConfig config;
  std::string error;
  // The dict stands here without a plist element around it, and that is accepted too.
  ASSERT_TRUE(read("<dict><!-- nothing but a comment --></dict>", config, error)) << error;
  EXPECT_EQ(config.capacity, 0);
  EXPECT_EQ(config.duration, 0);
  // A negative rate marks the key as missing, which keeps it apart from a rate of 0 that a file
  // asks for.
  EXPECT_LT(config.rate, 0) << "a missing rate is worked out from capacity and life";
  EXPECT_EQ(config.mode, EmitterMode::Gravity);
  EXPECT_EQ(config.blend, BlendMode(gl::ONE, gl::ONE_MINUS_SRC_ALPHA));
  EXPECT_EQ(config.texture, "");
}

struct BrokenCase {
  const char* label;
  std::string text;
};

TEST(ParticleReader, RefusesBrokenFilesAndKeepsTheConfig) {
  // Each entry breaks one thing. Of the large numbers, 1e999 overflows even a double, while 1e300
  // fits a double but not a float, whose limit is about 3.4e38. The five-channel colour is made by
  // inserting a number at offset 7, just behind the opening array tag.
  const BrokenCase cases[] = {
      {"empty", ""},
      {"not XML", "capacity = 10"},
      {"cut short", plistText({{"capacity", integer(10)}}).substr(0, 60)},
      {"root is not a dict", "<plist><array/></plist>"},
      {"a value without a key", "<dict><real>1</real></dict>"},
      {"a key without a value", "<dict><key>rate</key></dict>"},
      {"two keys in a row", "<dict><key>rate</key><key>life</key><real>1</real></dict>"},
      {"a number as a string", plistText({{"rate", string("ten")}})},
      {"a number with trailing text", plistText({{"rate", "<real>10 per second</real>"}})},
      {"an integer with a fraction", plistText({{"capacity", "<integer>1.5</integer>"}})},
      {"not a number", plistText({{"life", "<real>nan</real>"}})},
      {"infinite", plistText({{"life", "<real>1e999</real>"}})},
      {"beyond a float", plistText({{"life", "<real>1e300</real>"}})},
      {"a colour of three channels",
       plistText({{"startColor", "<array><real>1</real><real>1</real><real>1</real></array>"}})},
      {"a colour of five channels", plistText({{"endColor", color(1, 1, 1, 1).replace(7, 0, real(1))}})},
      {"a colour that is a number", plistText({{"endColor", real(1)}})},
      {"an unknown mode", plistText({{"mode", string("spiral")}})},
      {"a texture that is a number", plistText({{"texture", integer(3)}})},
      {"not a blend factor", plistText({{"blendSource", integer(5)}})},
  };
  for (const BrokenCase& c : cases) {
    ParticleConfig config;
    // 7 is not the default of 0, so both a partly applied file and a config reset on failure would
    // show up.
    config.capacity = 7;
    std::string error;
    EXPECT_FALSE(read(c.text, config, error)) << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
    EXPECT_EQ(config.capacity, 7) << c.label;
  }
}

// The asset generator's files must be read whole: each of their keys is one the reader knows
// (changing its value to the wrong kind gets the file refused), apart from the particle space,
// which the game always sets itself.
TEST(ParticleReader, ReadsTheGeneratedParticleFiles) {
  using assets::particles::PlistEntry;
  const auto files = assets::particles::particleFiles();
  // The count is fixed here, so adding or dropping a generated file means changing this number.
  ASSERT_EQ(files.size(), 7u);
  for (const auto& file : files) {
    ParticleConfig config;
    std::string error;
    // The qualified name picks the generator's own writer, not the test helper of the same name
    // used above.
    ASSERT_TRUE(read(assets::particles::plistText(file.entries), config, error))
        << file.path << ": " << error;
    EXPECT_GT(config.capacity, 0) << file.path;
    EXPECT_GT(config.life, 0) << file.path;
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(config.texture.rfind("particle/", 0), 0u) << file.path;

    for (size_t i = 0; i < file.entries.size(); ++i) {
      // Start again from the intact entries each time, so exactly one value is of the wrong kind.
      std::vector<PlistEntry> changed = file.entries;
      const bool isText = std::holds_alternative<std::string>(changed[i].second);
      // Text becomes the number 1 and anything else becomes the text "?". A key the reader checks
      // then fails the read, while a key it ignores lets the file through.
      changed[i].second =
          isText ? assets::particles::PlistValue(1) : assets::particles::PlistValue(std::string("?"));
      ParticleConfig ignored;
      const bool known = !read(assets::particles::plistText(changed), ignored, error);
      EXPECT_EQ(known, changed[i].first != "particleSpace") << file.path << ": " << changed[i].first;
    }
  }
}

}  // namespace
}  // namespace engine::test
