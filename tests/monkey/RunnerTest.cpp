// The runner on the real executable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/monkey/MonkeyRunner.h"

namespace monkey {
namespace {

namespace fs = std::filesystem;

std::string candyPath() { return CANDY_EXECUTABLE; }

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() / (std::string("candy-monkey-") + test->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    options.candy = candyPath();
    options.storage = (folder / "storage").string();
    options.work = (folder / "work").string();
    options.hangSeconds = 120;
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(folder);
  }
  void writeScript(const std::string& text) {
    std::ofstream(folder / "lead.script") << text;
    options.script = (folder / "lead.script").string();
  }
  fs::path folder;
  RunnerOptions options;
};

// The script answers the quit question yes: the game ends before the monkey's first event,
// the runner relaunches it on the same storage and the monkey plays every event there.
TEST_F(Runner, RelaunchesAGameThatQuitAndCarriesOn) {
  writeScript(
      "wait 12\nexpect scene HomeScene\nkey back\nwait 0.5\nexpect node dialog_yes visible\n"
      "tapnode dialog_yes\nwait 1\n");
  options.events = 300;
  options.seed = 9;
  options.keepLogs = true;
  const RunnerReport report = runMonkey(options);
  for (const std::string& finding : report.findings) ADD_FAILURE() << finding;
  EXPECT_GE(report.launches, 2);
  EXPECT_EQ(report.eventsPlayed, 300u);
  EXPECT_NE(readFile(folder / "work" / "launch-1.log").find("monkey: the game ended after event 0 of 300"),
            std::string::npos);
  EXPECT_NE(readFile(folder / "work" / "launch-2.log").find("monkey: seed 9, events 1 to 300"),
            std::string::npos);
}

// A settings file the store could not read is a finding, not a pass.
TEST_F(Runner, ReportsABrokenSettingsFile) {
  fs::create_directories(options.storage);
  std::ofstream(fs::path(options.storage) / "settings.json") << "{\"coinNum\": 3,";
  options.events = 50;
  const RunnerReport report = runMonkey(options);
  ASSERT_FALSE(report.findings.empty());
  EXPECT_NE(report.findings[0].find("settings.json.broken"), std::string::npos) << report.findings[0];
  EXPECT_EQ(report.launches, 1);
}

// A seed and an event number are enough to play a failure again: two launches with one
// seed log the same run.
TEST_F(Runner, TheSameSeedPlaysTheSameRun) {
  std::string logs[2];
  for (int run = 0; run < 2; ++run) {
    const fs::path log = folder / ("run" + std::to_string(run) + ".log");
    const std::string command = candyPath() + " --headless --no-gl --no-java --quiet --monkey 400 --seed 5" +
                                " --storage " + (folder / ("storage" + std::to_string(run))).string() +
                                " --log " + log.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    logs[run] = readFile(log);
  }
  EXPECT_NE(logs[0].find("monkey 1: "), std::string::npos);
  EXPECT_EQ(logs[0], logs[1]);
}

}  // namespace
}  // namespace monkey
