/*
 * Checks that the cooking step can be finished when its input is incomplete: no flavour, no
 * ingredient names or missing pictures. The same road script as in a normal run plays the step,
 * and reaching MakeBatterScene is the proof. For the missing pictures a temporary folder of links
 * copies the resources except for a few files, and the game is launched on that folder.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "../road/RoadSegment.h"
#include "CookingFixture.h"

namespace fs = std::filesystem;

namespace {

using CookingFallbackTest = CookingFixture;

// No flavour chosen at all: one empty plate, the mixed stir, and the step still ends.
TEST_F(CookingFallbackTest, AnEmptySelectionStillPlaysThrough) {
  enterWith(-1, {});
  EXPECT_EQ(layer->tasteCount(), 0);
  EXPECT_EQ(layer->tastePath(), "mix");
  EXPECT_EQ(host->runScript(readRoadSegment("03-make.script")), 0);
  EXPECT_TRUE(arrivedAt(*host, "MakeBatterScene"));
}

TEST_F(CookingFallbackTest, NamesMissingButAFlavourChosenTakeThatFlavoursNames) {
  // Flavour 5 supplies two names of its own when the list is empty, hence a count of 2 and not 0.
  enterWith(5, {});
  EXPECT_EQ(layer->tasteCount(), 2);
  EXPECT_EQ(layer->tastePath(), "mix2");
}

// The resources with some of the step's pictures taken away, as links to the rest.
class CookingMissingPicturesTest : public CookingFixture {
 protected:
  void SetUp() override {
    const char* resources = std::getenv("CANDY_RESOURCES");
    ASSERT_NE(resources, nullptr);
    real = fs::path(resources);
    // The process id keeps test runs at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("cooking-missing-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // The relative paths are taken from this fixed root, since `from` changes with each level of
    // the recursion.
    root = real;
    linkAllBut(
        real, folder,
        {"images/make/gum2.png", "images/make/on.png", "images/make/gum1.png",
         "images/make/putin/apple_1.png", "images/make/fire1.png", "images/make/stir/apple_stir1.png"});
    engine::test::TestOptions options;
    options.resources = folder.string();
    host = std::make_unique<engine::test::Host>(options);
    ASSERT_TRUE(host->launch([] { return std::make_unique<GameApplication>(); }));
    host->wait(2.05);
    engine::Device::setAccelerometerEnabled(false);
  }
  void TearDown() override {
    CookingFixture::TearDown();
    // Comes after the fixture's teardown, because the game reads from this folder. Removing it
    // deletes the links and not the files they point to.
    fs::remove_all(folder);
  }
  // Mirrors `from` into `to` by links, leaving out the listed files (relative paths).
  void linkAllBut(const fs::path& from, const fs::path& to, const std::vector<std::string>& left) const {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
      const fs::path target = to / entry.path().filename();
      const std::string relative = fs::relative(entry.path(), root).string();
      bool above = false;
      bool gone = false;
      for (const std::string& path : left) {
        gone |= path == relative;
        // A folder above a left-out file has to be a real one, as a link would show its full
        // contents. For "images/make/on.png" that means "images" and "images/make"; other folders
        // become a single link.
        above |= path.rfind(relative + "/", 0) == 0;
      }
      if (gone) continue;
      if (above) {
        linkAllBut(entry.path(), target, left);
      } else {
        fs::create_symlink(entry.path(), target);
      }
    }
  }
  fs::path real;
  fs::path root;
  fs::path folder;
};

TEST_F(CookingMissingPicturesTest, StandInsKeepTheStepPlayable) {
  enter(0);
  // These two are reported on entry, the ones below only once the step has been played.
  EXPECT_TRUE(host->logContains("images/make/gum2.png is missing"));
  EXPECT_TRUE(host->logContains("images/make/on.png is missing"));
  EXPECT_EQ(host->runScript(readRoadSegment("03-make.script")), 0);
  EXPECT_TRUE(host->logContains("images/make/gum1.png is missing"));
  EXPECT_TRUE(host->logContains("cannot load picture: images/make/stir/apple_stir1.png"));
  EXPECT_TRUE(arrivedAt(*host, "MakeBatterScene"));
}

}  // namespace
