/*
 * Reads the generated spinner file straight from the resource folder, without the engine, and
 * checks the names and values it must hold: the format, the armature name, a texture that exists
 * and a looping Animation1 whose tracks belong to known bones.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ResourceFiles.h"

namespace assets::check {
namespace {

namespace fs = std::filesystem;

// The loading screen registers this file at launch; the ad-wait overlay plays its spinner.
TEST(Animation, TheLoadingSpinnerFileIsReadable) {
  ASSERT_FALSE(resourcesRoot().empty()) << "CANDY_RESOURCES is not set";
  std::ifstream in(resourcesRoot() / "images/loading/loading3.ExportJson");
  ASSERT_TRUE(in) << "no images/loading/loading3.ExportJson";
  // The last argument turns exceptions off, so bad text comes back as a discarded value for the
  // next line to report.
  const nlohmann::json animation = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(animation.is_discarded()) << "not JSON";
  EXPECT_EQ(animation.value("format", 0), 1);
  EXPECT_EQ(animation.value("armature", ""), "loading3");
  // A missing texture field leaves the folder itself as the path, which is not a regular file, so
  // that fails too.
  EXPECT_TRUE(fs::is_regular_file(resourcesRoot() / animation.value("texture", "")));
  ASSERT_TRUE(animation.contains("bones") && !animation["bones"].empty());
  ASSERT_TRUE(animation.contains("movements"));
  // Without this flag a file lacking Animation1 would skip every check in the loop and pass.
  bool found = false;
  for (const auto& movement : animation["movements"]) {
    if (movement.value("name", "") != "Animation1") continue;
    found = true;
    EXPECT_TRUE(movement.value("loop", false));
    EXPECT_NEAR(movement.value("duration", 0.0), 1.0, 0.3);
    for (const auto& [bone, keys] : movement["tracks"].items()) {
      bool known = false;
      for (const auto& candidate : animation["bones"]) known = known || candidate.value("name", "") == bone;
      EXPECT_TRUE(known) << "track for unknown bone " << bone;
      EXPECT_FALSE(keys.empty()) << bone;
    }
  }
  EXPECT_TRUE(found) << "no movement Animation1";
}

}  // namespace
}  // namespace assets::check
