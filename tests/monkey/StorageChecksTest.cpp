/*
 * Tests the checks on what a launch leaves behind: the files in its storage folder and the closing
 * lines of its log. The storage half builds a real folder in the temporary directory for each
 * table row, runs checkStorage on it and expects either no problem or exactly one. The log half
 * passes literal log text to the readers and touches no files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/monkey/MonkeyLog.h"
#include "tools/monkey/StorageChecks.h"

namespace monkey {
namespace {

namespace fs = std::filesystem;

struct StorageCase {
  const char* name;
  const char* settings;  // nullptr: no settings.json
  std::vector<std::string> files;
  std::string problem;  // "" = every rule holds; else a part of the one problem found
};

// Each row gets a folder named after its case. The names must differ and stay plain letters and
// digits, since they serve as both path and test name.
class StorageRules : public ::testing::TestWithParam<StorageCase> {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("candy-monkey-checks-" + std::string(GetParam().name));
    fs::remove_all(folder);
    fs::create_directories(folder / "shared");
  }
  void TearDown() override { fs::remove_all(folder); }
  void write(const fs::path& relative, const std::string& text) {
    fs::create_directories((folder / relative).parent_path());
    std::ofstream(folder / relative) << text;
  }
  fs::path folder;
};

TEST_P(StorageRules, AreCheckedAfterEveryLaunch) {
  const StorageCase& c = GetParam();
  if (c.settings) write("settings.json", c.settings);
  for (const std::string& file : c.files) write(file, "x");
  const std::vector<std::string> problems = checkStorage(folder.string());
  if (c.problem.empty()) {
    // front() is evaluated only when the expectation fails, and then the vector has an element.
    EXPECT_TRUE(problems.empty()) << problems.front();
  } else {
    // A bad row that also tripped a second rule fails here. The assert also ends the test before
    // problems[0] could be read from an empty vector.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
  }
}

constexpr const char* kGood = R"({"coinNum": 12, "music": true})";

// Each bad row breaks one rule, with kGood filling in where the settings are not the subject. The
// coin rule accepts a number written as 3.0 because its value is whole, while 2.5, -1 and the
// string "5" are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, StorageRules,
    ::testing::Values(
        StorageCase{"good",
                    kGood,
                    {"eat.png", "shared/Wexolt/-1234.jpg", "shared/Tamsel/fav/55.png",
                     "shared/Tamsel/fav/thumbnail/55.png"},
                    ""},
        StorageCase{"noSettings", nullptr, {}, "settings.json is missing"},
        StorageCase{"brokenJson", R"({"coinNum": 1)", {}, "does not read back"},
        StorageCase{"notAnObject", "[1, 2]", {}, "does not read back"},
        StorageCase{"storeFoundABrokenFile", kGood, {"settings.json.broken"}, "settings.json.broken"},
        StorageCase{"noCoins", R"({"music": true})", {}, "no coinNum"},
        StorageCase{"negativeCoins", R"({"coinNum": -1})", {}, "coinNum is not a whole number >= 0: -1"},
        StorageCase{"fractionalCoins", R"({"coinNum": 2.5})", {}, "coinNum is not a whole number >= 0"},
        StorageCase{"textCoins", R"({"coinNum": "5"})", {}, "coinNum is not a whole number >= 0"},
        StorageCase{"wholeFloatCoins", R"({"coinNum": 3.0})", {}, ""},
        StorageCase{"photoBesideTheAlbum", kGood, {"shared/Other/5.jpg"}, "outside the album and favourites"},
        StorageCase{"photoInTheStorage", kGood, {"5.jpg"}, "album photo outside the album folder"},
        StorageCase{
            "strayInTheAlbum", kGood, {"shared/Wexolt/notes.txt"}, "outside the album and favourites"},
        StorageCase{
            "favouriteInTheAlbum", kGood, {"shared/Wexolt/7.png"}, "outside the album and favourites"},
        StorageCase{"fileInShared", kGood, {"shared/7.jpg"}, "outside the album and favourites"}),
    [](const ::testing::TestParamInfo<StorageCase>& info) { return std::string(info.param.name); });

struct EndCase {
  const char* log;
  LaunchEnd::Kind kind;
  uint64_t lastEvent;
  double gameTime;
};

class LaunchEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(LaunchEnds, AreReadFromTheLog) {
  const LaunchEnd end = readLaunchEnd(GetParam().log);
  EXPECT_EQ(end.kind, GetParam().kind);
  EXPECT_EQ(end.lastEvent, GetParam().lastEvent);
  EXPECT_DOUBLE_EQ(end.gameTime, GetParam().gameTime);
}

// The game time comes from the brackets at the end of the line, not from the stamp in front: the
// second row has 20.567 there and expects 20.57. A log without a closing line gives Unknown with
// event 0 and time 0, even though event 3 was logged.
INSTANTIATE_TEST_SUITE_P(
    Table, LaunchEnds,
    ::testing::Values(
        EndCase{"[0.000] D: monkey: seed 1, events 1 to 9\n[2.000] D: monkey 9: tap 1.0 2.0\n"
                "[2.033] D: monkey: played events 1 to 9 of 9 (game time 2.03 s)\n",
                LaunchEnd::Kind::Played, 9, 2.03},
        EndCase{"[20.567] D: monkey: the game ended after event 105 of 2000 (game time 20.57 s)\n",
                LaunchEnd::Kind::GameEnded, 105, 20.57},
        EndCase{"[5.000] D: monkey: the time limit ended the run after event 40 of 2000 (game time 5.00 s)\n",
                LaunchEnd::Kind::TimeLimit, 40, 5.0},
        EndCase{"[1.000] D: monkey 3: key back\n", LaunchEnd::Kind::Unknown, 0, 0.0}));

TEST(LaunchLog, NamesTheLastEventPlayed) {
  // The onBack line after event 2 is passed over, and the time stamp is cut off the result.
  EXPECT_EQ(lastEventLine("[0.1] D: monkey 1: tap 1.0 2.0\n[0.2] D: monkey 2: key back\n[0.3] D: onBack\n"),
            "monkey 2: key back");
  EXPECT_EQ(lastEventLine("[0.1] D: monkey: seed 1\n"), "");
}

}  // namespace
}  // namespace monkey
