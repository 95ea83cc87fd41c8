/*
 * Reads each JSON layout in the tovi_studio folder under CANDY_RESOURCES and expects a non-empty
 * tree from it, with no layout or picture complaint in the fixture's log.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "UiFixture.h"
#include "engine/files/FileUtils.h"
#include "engine/ui/LayoutReader.h"

namespace uitest {
namespace {

using namespace engine;

// The generator's layouts, read against the generated pictures: no reader complaint at all.
TEST_F(UiTest, GeneratedLayoutsReadCleanly) {
  const char* generated = std::getenv("CANDY_RESOURCES");
  const std::filesystem::path folder = generated ? std::filesystem::path(generated) / "tovi_studio" : "";
  if (!generated || !std::filesystem::is_directory(folder)) GTEST_SKIP() << "no generated resources";
  // Replaces the temporary root chosen in SetUp, so layouts and the pictures they name resolve
  // against the same generated folder.
  files().setResourceRoot(generated);
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string path = "tovi_studio/" + entry.path().filename().string();
    ui::Widget* root = ui::readLayout(path);
    ASSERT_NE(root, nullptr) << path;
    EXPECT_GT(root->childCount(), 0u) << path;
    ++read;
  }
  // Without this count, a folder holding no .json files would pass.
  EXPECT_GT(read, 0);
  EXPECT_THAT(logsWith("layout "), ::testing::IsEmpty());
  EXPECT_THAT(logsWith("cannot load"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace uitest
