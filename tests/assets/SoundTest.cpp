/*
 * Decodes the sound files under the resource root and checks that each yields audible length. The
 * first test takes its names from the expected list and feeds the bytes to the engine's decoder.
 * The second opens a chosen few by path through the probe and holds their length to a range. The
 * fixture runs before both, so a missing root stops a test before it reads a file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "ResourceFiles.h"
#include "engine/audio/Mp3Stream.h"
#include "tools/assets/check/Mp3Probe.h"

namespace assets::check {
namespace {

// Finding the folder name at position 0 makes this a prefix test. The one sound outside that
// folder is named in full.
bool isSound(const std::string& path) { return path.rfind("Sounds/", 0) == 0 || path == "delete.mp3"; }

class Sounds : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(resourcesRoot().empty()) << "CANDY_RESOURCES is not set"; }
};

// Every sound decodes with the engine's decoder, found by content, so the one without an
// extension counts too.
TEST_F(Sounds, EveryFileDecodesToSomething) {
  int sounds = 0;
  for (const std::string& path : expectedPaths()) {
    if (!isSound(path)) continue;
    ++sounds;
    std::ifstream file(resourcesRoot() / path, std::ios::binary);
    auto bytes = std::make_shared<engine::audio::Bytes>((std::istreambuf_iterator<char>(file)),
                                                        std::istreambuf_iterator<char>());
    EXPECT_TRUE(engine::audio::looksLikeMpeg(*bytes)) << path;
    const std::optional<engine::audio::Pcm> pcm = engine::audio::decodeWhole(bytes);
    // This must end the test on failure, because the next line reads through the optional.
    ASSERT_TRUE(pcm.has_value()) << path;
    EXPECT_GT(pcm->seconds(), 0.05) << path;
  }
  // Without the count, a list with no sounds would pass, as the loop would check nothing.
  EXPECT_EQ(sounds, 64);
}

TEST_F(Sounds, TunesAreLongEnoughToLoopAndEffectsAreShort) {
  struct Case {
    const char* path;
    double atLeast;
    double atMost;
  };
  // Both bounds are inclusive and in seconds.
  for (const Case& c : {Case{"Sounds/startbg.mp3", 8, 30}, Case{"Sounds/decshare.mp3", 8, 30},
                        Case{"Sounds/minigame.mp3", 8, 30}, Case{"Sounds/fire.mp3", 1, 2.01},
                        Case{"Sounds/chew.mp3", 1, 2.01}, Case{"Sounds/all button_sound.mp3", 0.05, 1.5},
                        Case{"Sounds/advanced_cutter", 0.2, 1.5}, Case{"Sounds/hurrah.mp3", 1.0, 2.0}}) {
    const Mp3Probe probe = probeMp3((resourcesRoot() / c.path).string());
    ASSERT_TRUE(probe.decoded) << c.path << ": " << probe.error;
    EXPECT_GE(probe.seconds(), c.atLeast) << c.path;
    EXPECT_LE(probe.seconds(), c.atMost) << c.path;
  }
}

}  // namespace
}  // namespace assets::check
