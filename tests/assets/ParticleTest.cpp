/*
 * Checks the generated particle files as XML property lists, without running an emitter. Each
 * file's dictionary is turned into a map from key to value element, and the tests read textures,
 * limits, colours and durations from that map. Broken files are reported through the same helper,
 * so both tests name the file at fault.
 */
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>

#include "ResourceFiles.h"

namespace assets::check {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> particlePaths() {
  std::vector<std::string> plists;
  for (const std::string& path : expectedPaths())
    if (endsWith(path, ".plist")) plists.push_back(path);
  return plists;
}

// The dictionary of a particle file, key to value element; fails the test on a broken file.
std::map<std::string, pugi::xml_node> readDictionary(const pugi::xml_document& document,
                                                     const std::string& path) {
  // The nodes are handles into the document and not copies, so the caller must keep the document
  // alive while it uses the map.
  std::map<std::string, pugi::xml_node> entries;
  const pugi::xml_node dict = document.child("plist").child("dict");
  if (!dict) {
    ADD_FAILURE() << path << ": no <plist><dict>";
    return entries;
  }
  // Keys and values are siblings that take turns in the dictionary. Stepping to the next element
  // named key passes over the value between them.
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    const pugi::xml_node value = key.next_sibling();
    // Two keys in a row mean that the first has no value: in key a, key b, integer 5, only b gets
    // an entry.
    if (!value || std::string(value.name()) == "key") {
      ADD_FAILURE() << path << ": key " << key.text().get() << " has no value";
      continue;
    }
    // For a repeated key emplace() keeps the first value, and the repeat fails the test.
    EXPECT_TRUE(entries.emplace(key.text().get(), value).second)
        << path << ": key repeats: " << key.text().get();
  }
  return entries;
}

class Particles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(resourcesRoot().empty()) << "CANDY_RESOURCES is not set"; }
};

TEST_F(Particles, EveryFileParsesAndNamesAGeneratedTexture) {
  const std::vector<std::string> paths = particlePaths();
  EXPECT_EQ(paths.size(), 7u);
  for (const std::string& path : paths) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file((resourcesRoot() / path).c_str());
    if (!parsed) {
      ADD_FAILURE() << path << ": " << parsed.description() << " at byte " << parsed.offset;
      continue;
    }
    const auto entries = readDictionary(document, path);
    for (const char* key : {"texture", "capacity", "life", "duration", "startColor", "endColor", "startSize"})
      EXPECT_TRUE(entries.count(key)) << path << ": no " << key;
    // The missing key is already reported above, and at() would throw without it.
    if (!entries.count("texture")) continue;
    const std::string texture = entries.at("texture").text().get();
    EXPECT_TRUE(fs::is_regular_file(resourcesRoot() / texture))
        << path << ": texture " << texture << " is missing";
    // A missing capacity or life counts as 0, so it fails here as well.
    EXPECT_GT(entries.count("capacity") ? entries.at("capacity").text().as_int() : 0, 0) << path;
    EXPECT_GT(entries.count("life") ? entries.at("life").text().as_double() : 0, 0) << path;
    if (entries.count("startColor")) {
      // Only real elements are counted, so a channel written as another type leaves the total
      // short of four.
      int channels = 0;
      for (pugi::xml_node channel : entries.at("startColor").children("real")) {
        // The fallbacks -1 and 2 lie outside the range from 0 to 1, so an empty channel fails
        // instead of passing as 0.
        EXPECT_GE(channel.text().as_double(-1), 0.0) << path;
        EXPECT_LE(channel.text().as_double(2), 1.0) << path;
        ++channels;
      }
      EXPECT_EQ(channels, 4) << path;
    }
  }
}

// Sparkles that the screens move around and the wind the bubble step shows and hides must keep
// going; the decoration burst removes itself when done, so it must end.
TEST_F(Particles, DurationsFitHowTheScreensUseThem) {
  struct Case {
    const char* path;
    bool continuous;
  };
  for (const Case& c : {Case{"particle/knifeParticl.plist", true}, Case{"particle/wind.plist", true},
                        Case{"particle/decorateParticle.plist", false}}) {
    pugi::xml_document document;
    // A file that does not load ends the test, and the cases after it are not tried.
    ASSERT_TRUE(document.load_file((resourcesRoot() / c.path).c_str())) << c.path;
    const auto entries = readDictionary(document, c.path);
    ASSERT_TRUE(entries.count("duration")) << c.path;
    const double duration = entries.at("duration").text().as_double();
    if (c.continuous) {
      // Here -1 stands for an emitter without an end. A long but finite duration would not do, so
      // the comparison is exact.
      EXPECT_EQ(duration, -1.0) << c.path;
    } else {
      EXPECT_GT(duration, 0.0) << c.path;
    }
  }
}

}  // namespace
}  // namespace assets::check
