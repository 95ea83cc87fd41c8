// The catalogue itself: names, formats, the committed list and byte-identical output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/assets_pictures/PictureProbe.h"

namespace assets::testing {
namespace {

// The length is compared first because the unsigned subtraction below would wrap round for a text
// shorter than the suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A file that cannot be opened reads as an empty string, so callers must check for that
// themselves.
std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Only the full-screen backgrounds may be JPEG, a format without transparency, which is why each
// one must have the exact background size.
TEST(PictureCatalogue, PathsAreUniqueAndArePngOrBackgroundJpeg) {
  std::set<std::string> seen;
  int jpegs = 0;
  for (const auto& picture : catalogue()) {
    EXPECT_TRUE(seen.insert(picture.path).second) << "twice: " << picture.path;
    EXPECT_TRUE(endsWith(picture.path, ".png") || endsWith(picture.path, ".jpg")) << picture.path;
    if (endsWith(picture.path, ".jpg")) {
      ++jpegs;
      EXPECT_EQ(picture.width, 768) << picture.path;
      EXPECT_EQ(picture.height, 1136) << picture.path;
    }
    EXPECT_GT(picture.width, 0);
    EXPECT_GT(picture.height, 0);
  }
  EXPECT_EQ(jpegs, 11);
}

// The lists are compared as vectors, so order counts: moving a picture within the catalogue fails
// this test until the list is regenerated. A blank line in the file would count as an entry too.
TEST(PictureCatalogue, CommittedListMatchesTheCatalogue) {
  std::ifstream list(std::string(CANDY_SOURCE_DIR) + "/tools/assets/pictures.txt");
  ASSERT_TRUE(list) << "tools/assets/pictures.txt is missing";
  std::vector<std::string> listed;
  for (std::string line; std::getline(list, line);) listed.push_back(line);
  std::vector<std::string> drawn;
  for (const auto& picture : catalogue()) drawn.push_back(picture.path);
  EXPECT_EQ(listed, drawn) << "regenerate it with: candy-assets --list-pictures > tools/assets/pictures.txt";
}

TEST(PictureCatalogue, WritingTwiceGivesTheSameBytes) {
  // One of each kind: JPEG background, text, gradients, clipped slices, masks, wall tubes.
  std::vector<Picture> subset;
  for (const char* path : {"images/cut/bg.jpg", "images/select/blackcurrant_lemon_grape_1.png",
                           "images/select/one_strawberry_lemon.png", "images/cut/kiwi_fruit1_2.png",
                           "images/select_mac/machine4_suger.png", "minigames/roll/2/pipeline.png",
                           "tovi_studio/studio_ui/common/number.png", "images/shop_fav/mask.png"}) {
    // This copies the picture out of the shared catalogue. A path that is no longer there throws
    // and ends the test.
    subset.push_back(pictureAt(path));
  }
  // The process id keeps test programs running at the same time out of each other's folders.
  const auto base = std::filesystem::temp_directory_path() / ("candy-pictures-" + std::to_string(::getpid()));
  std::filesystem::remove_all(base);
  // Two folders are needed, since a second run into the same one would overwrite the files it is
  // compared with.
  writePictureFiles(subset, (base / "first").string());
  writePictureFiles(subset, (base / "second").string());
  for (const auto& picture : subset) {
    SCOPED_TRACE(picture.path);
    const std::string first = fileBytes(base / "first" / picture.path);
    // Two missing files would both read as empty and compare equal, so emptiness is ruled out
    // first.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, fileBytes(base / "second" / picture.path));
  }
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace assets::testing
