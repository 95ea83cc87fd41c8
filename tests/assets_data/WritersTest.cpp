/*
 * Runs the layout, sound, particle and font writers into one empty temporary folder and compares
 * the resulting tree with the committed list of paths. Both sides become sets of relative paths
 * with forward slashes, so order does not matter. Pictures are filtered out of the list because
 * none of these four writers is expected to make them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tools/assets/Generators.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// The length must exceed four, so a bare ending without a name is no picture. Case matters.
bool isPicture(const std::string& path) {
  for (const char* ending : {".png", ".jpg"})
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ending) == 0) return true;
  return false;
}

std::set<std::string> expectedOtherThanPictures() {
  // An unreadable list gives an empty set, which the caller rejects.
  std::ifstream in(CANDY_EXPECTED_PATHS);
  std::set<std::string> paths;
  // Lines are kept untrimmed, since spaces belong to some names.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#' && !isPicture(line)) paths.insert(line);
  return paths;
}

std::set<std::string> filesBelow(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).generic_string());
  return files;
}

// Layouts, sounds, particle files, the font and the animation: exactly the listed names (spaces,
// case and the sound without an extension kept), nothing more, plus the font's licence.
TEST(Writers, WriteExactlyTheListedFilesThatAreNotPictures) {
  const fs::path root = fs::temp_directory_path() / "candy-asset-writers-test";
  // Files left by an aborted run would otherwise count as written.
  fs::remove_all(root);
  writeLayouts(root.string());
  writeSounds(root.string());
  writeParticles(root.string());
  writeFontsAndAnimations(root.string());

  std::set<std::string> expected = expectedOtherThanPictures();
  ASSERT_FALSE(expected.empty());
  expected.insert("images/dialog/DejaVu-LICENSE.txt");
  const std::set<std::string> written = filesBelow(root);
  // Two passes, so that each missing and each surplus file is named in its own message.
  for (const std::string& path : expected) EXPECT_TRUE(written.count(path)) << "not written: " << path;
  for (const std::string& path : written) EXPECT_TRUE(expected.count(path)) << "not in the list: " << path;
  fs::remove_all(root);
}

}  // namespace
}  // namespace assets
