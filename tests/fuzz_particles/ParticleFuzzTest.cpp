/*
 * Mutates particle files and runs each through the shared fuzz check, which returns an empty
 * string or a description of the fault. The seeds are the files built from the particle recipes
 * plus one short hand-written file. Whole seeds must be accepted; mutated ones may be refused, as
 * long as no fault comes back, and both outcomes are counted.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "tests/fuzz_particles/FuzzParticleInput.h"
#include "tools/assets/particles/ParticleRecipes.h"

namespace engine::test {
namespace {

// Pieces that steer mutations towards the reader's corners.
const char* const kTokens[] = {
    "<key>",
    "</key>",
    "<real>",
    "</real>",
    "<integer>",
    "</integer>",
    "<array>",
    "</array>",
    "<dict>",
    "</dict>",
    "<string>",
    "</string>",
    "<!--",
    "-->",
    "&amp;",
    "nan",
    "-1",
    "1e38",
    "1e39",
    "99999999999",
    "-0",
    "<key>capacity</key><integer>1000000</integer>",
    "<key>rate</key><real>1e30</real>",
    "<key>life</key><real>1e30</real>",
    "<key>mode</key><string>radius</string>",
    "<key>endSize</key><real>-1</real>",
    "<key>startSize</key><real>3e38</real>",
    "<key>duration</key><real>-1</real>",
};

// These all fit a float: 3e38 lies just under the largest, about 3.4e38. The tokens above include
// 1e39, which does not.
const char* const kNumbers[] = {"0",    "-1",    "1",      "1e38",    "-1e38",
                                "3e38", "1e-38", "100000", "-100000", "0.0001"};

// Replaces the content of one number element, keeping the file well formed.
void replaceNumber(std::string& text, size_t from, const char* number) {
  size_t open = text.find("<real>", from);
  // The search wraps round, so a position after the last number still changes the first one.
  if (open == std::string::npos) open = text.find("<real>");
  if (open == std::string::npos) return;
  // 6 is the length of the opening tag. With 0.5 as content, close - start is 3 and just those
  // characters are replaced.
  const size_t start = open + 6;
  const size_t close = text.find('<', start);
  if (close == std::string::npos) return;
  text.replace(start, close - start, number);
}

std::string mutate(std::string text, std::mt19937& random) {
  // A bound of 0 is answered directly, because bound - 1 would wrap to the largest size_t. The
  // standard leaves the distribution's algorithm open, so another library may draw other inputs
  // from the same seed.
  auto pick = [&random](size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random);
  };
  const size_t steps = 1 + pick(4);
  for (size_t step = 0; step < steps; ++step) {
    // The + 1 makes the end of the text a valid place to insert and keeps the bound above zero for
    // an empty text. A position past the end would make insert() and erase() throw.
    const size_t at = pick(text.size() + 1);
    switch (pick(7)) {
      case 0:  // one byte changed
        if (!text.empty()) text[pick(text.size())] = static_cast<char>(pick(256));
        break;
      case 1:  // a span dropped
        text.erase(at, pick(64));
        break;
      case 2:  // a span repeated
        text.insert(at, text.substr(pick(text.size() + 1), pick(64)));
        break;
      case 3:  // a token inserted
        text.insert(at, kTokens[pick(std::size(kTokens))]);
        break;
      // Two of the seven draws land here. The other edits can break the markup, and a refused file
      // never reaches the particle system.
      case 4:
      case 5:  // a number changed
        replaceNumber(text, at, kNumbers[pick(std::size(kNumbers))]);
        break;
      default:  // cut short
        text.resize(at);
        break;
    }
  }
  return text;
}

std::vector<std::string> seeds() {
  std::vector<std::string> texts;
  for (const auto& file : assets::particles::particleFiles())
    texts.push_back(assets::particles::plistText(file.entries));
  // This seed names just four keys and must still be accepted, so the reader has to manage without
  // the others.
  texts.push_back(
      "<dict><key>capacity</key><integer>3</integer><key>life</key><real>0.5</real>"
      "<key>duration</key><real>-1</real><key>mode</key><string>radius</string></dict>");
  return texts;
}

class ParticleFuzzTest : public ::testing::Test {
 protected:
  void SetUp() override { setLogToStderr(false); }
  void TearDown() override {
    setLogToStderr(true);
    Director::destroyInstance();
  }
};

TEST_F(ParticleFuzzTest, SeedsAreReadAndRun) {
  for (const std::string& text : seeds()) {
    bool accepted = false;
    EXPECT_EQ(fuzzParticleInput(reinterpret_cast<const uint8_t*>(text.data()), text.size(), &accepted), "");
    // Checked separately because a file refused with a reason also returns an empty string.
    EXPECT_TRUE(accepted) << text;
  }
}

TEST_F(ParticleFuzzTest, MutatedFilesAreReadOrRefusedCleanly) {
  std::mt19937 random(20261226);  // fixed, so a failure repeats
  size_t accepted = 0;
  size_t refused = 0;
  for (const std::string& seed : seeds()) {
    for (int round = 0; round < 250; ++round) {
      const std::string input = mutate(seed, random);
      bool read = false;
      const std::string fault =
          fuzzParticleInput(reinterpret_cast<const uint8_t*>(input.data()), input.size(), &read);
      ASSERT_EQ(fault, "") << "input:\n" << input;
      (read ? accepted : refused)++;
    }
  }
  // Both paths must have been exercised for the run to mean anything.
  EXPECT_GT(accepted, 0u);
  EXPECT_GT(refused, 0u);
}

}  // namespace
}  // namespace engine::test
