/*
 * Compares the generated folder with the lists of paths that must and must not be in it, and
 * checks the dialog font against the installed font it is copied from. Offending paths are
 * gathered first, so one failure names them all.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "ResourceFiles.h"

namespace assets::check {
namespace {

namespace fs = std::filesystem;

std::string joined(const std::vector<std::string>& paths) {
  std::ostringstream out;
  for (const std::string& path : paths) out << "\n  " << path;
  return out.str();
}

class Presence : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = resourcesRoot();
    ASSERT_FALSE(root_.empty()) << "CANDY_RESOURCES is not set";
    ASSERT_TRUE(fs::is_directory(root_)) << root_ << " is not a folder";
  }
  fs::path root_;
};

TEST_F(Presence, TheListNamesEachPathOnce) {
  const std::set<std::string> unique(expectedPaths().begin(), expectedPaths().end());
  EXPECT_EQ(unique.size(), expectedPaths().size());
}

TEST_F(Presence, EveryFileTheGameAsksForExists) {
  std::vector<std::string> missing;
  // The order matters: file_size() throws for a path that does not exist, so it is reached only
  // for regular files.
  for (const std::string& path : expectedPaths())
    if (!fs::is_regular_file(root_ / path) || fs::file_size(root_ / path) == 0) missing.push_back(path);
  EXPECT_TRUE(missing.empty()) << missing.size() << " files missing or empty in " << root_ << ":"
                               << joined(missing);
}

// The fruit piece probe must stop after the last piece, and the animation file that the loading
// screen only forgets must not be there.
TEST_F(Presence, FilesThatMustNotExistAreAbsent) {
  std::vector<std::string> present;
  // exists() is true for folders too, so a folder at one of these paths also counts as present.
  for (const std::string& path : readList("absent-paths.txt"))
    if (fs::exists(root_ / path)) present.push_back(path);
  EXPECT_TRUE(present.empty()) << "present but must not be:" << joined(present);
}

TEST_F(Presence, TheDialogFontIsTheCopiedFontWithItsLicence) {
  const fs::path font = root_ / "images/dialog/HELVETICA_ROUNDED_LT_BLACK.TTF";
  ASSERT_TRUE(fs::is_regular_file(font)) << font;
  // Only the sizes are compared, not the bytes. The font must be installed at this path on the
  // test machine, or file_size() throws.
  EXPECT_EQ(fs::file_size(font), fs::file_size("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
  const fs::path licence = root_ / "images/dialog/DejaVu-LICENSE.txt";
  ASSERT_TRUE(fs::is_regular_file(licence)) << licence;
  EXPECT_GT(fs::file_size(licence), 1000u);
}

}  // namespace
}  // namespace assets::check
