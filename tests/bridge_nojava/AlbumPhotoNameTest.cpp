/*
 * Checks the two steps that name an album photo: turning the time into a signed 32-bit millisecond
 * count, and moving on to the next number whose file name is free.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/AlbumPhotoName.h"

namespace fs = std::filesystem;

TEST(AlbumPhotoName, MillisecondsWrapInThirtyTwoBits) {
  struct Case {
    timeval now;
    int32_t millis;
  };
  // Microseconds are cut, not rounded: 999 gives 0 ms. For 2147483 s and 648000 µs the count is
  // 2147483648, one past INT32_MAX, so it wraps to INT32_MIN.
  const std::vector<Case> cases = {
      {{0, 999}, 0},
      {{1, 500000}, 1500},
      {{2147483, 647999}, INT32_MAX},
      {{2147483, 648000}, INT32_MIN},      // 2^31 ms
      {{4294967, 296000}, 0},              // 2^32 ms
      {{1766750000, 123456}, 1518441467},  // a day in 2025
  };
  for (const Case& c : cases) {
    EXPECT_EQ(photoMillis(c.now), c.millis) << c.now.tv_sec << "." << c.now.tv_usec;
  }
}

TEST(AlbumPhotoName, TheNextFreeNumberIsTakenWhenANameIsInUse) {
  std::string pattern = (fs::temp_directory_path() / "candy-album-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string folder = pattern;
  for (const char* taken : {"100.jpg", "101.jpg", "-5.jpg", "2147483647.jpg"})
    std::ofstream(folder + "/" + taken);
  // This link points at nothing, yet its name is taken: 7 must move on to 8.
  fs::create_symlink(folder + "/absent", folder + "/7.jpg");

  struct Case {
    int32_t millis;
    std::string name;
  };
  // 100 passes over 101 to 102, and INT32_MAX wraps round to the lowest number.
  const std::vector<Case> cases = {
      {42, "42.jpg"}, {100, "102.jpg"}, {-5, "-4.jpg"}, {7, "8.jpg"}, {INT32_MAX, "-2147483648.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(freePhotoPath(folder, c.millis), folder + "/" + c.name) << c.millis;
  fs::remove_all(folder);
}
