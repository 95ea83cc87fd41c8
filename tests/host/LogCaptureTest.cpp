/*
 * Tests how log lines are formatted, kept in memory and copied to a file. A LogCapture collects
 * lines for as long as it lives and asks a clock function for the time of each one, so a test
 * steers the stamps through a variable or through the host's clock.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/host/LogCapture.h"
#include "engine/host/TestHost.h"

namespace engine::host {
namespace {

TEST(LogLine, IsStampedWithGameTimeLevelAndTag) {
  // Times get three decimals, so 1/3 becomes 0.333. An empty tag takes its slash with it: D: and
  // not D/:.
  EXPECT_EQ(formatLogLine(12.35, LogLevel::Error, "from jni", "text"), "[12.350] E/from jni: text");
  EXPECT_EQ(formatLogLine(0, LogLevel::Debug, "", "CLICK"), "[0.000] D: CLICK");
  EXPECT_EQ(formatLogLine(1.0 / 3, LogLevel::Warn, "main", "x"), "[0.333] W/main: x");
}

TEST(LogCapture, KeepsEveryLineAndMirrorsItToTheFile) {
  std::string path = testing::TempDir() + "host-log-capture.txt";
  std::remove(path.c_str());
  double now = 2.5;
  {
    // The clock reads the variable by reference, so setting it to 3 below stamps the second line
    // with 3.000.
    LogCapture capture([&now] { return now; });
    capture.setQuiet(true);
    ASSERT_TRUE(capture.writeToFile(path));
    logTagged(LogLevel::Error, "from jni", "no method %s", "getSdCardPath");
    now = 3;
    log("----水果完成");
    ASSERT_EQ(capture.lines().size(), 2u);
    const LogLine& first = capture.lines()[0];
    EXPECT_EQ(first.time, 2.5);
    EXPECT_EQ(first.level, LogLevel::Error);
    EXPECT_EQ(first.tag, "from jni");
    EXPECT_EQ(first.text, "no method getSdCardPath");
    EXPECT_TRUE(capture.contains("水果"));
  }
  log("after the capture: not in the file");
  // Read after the capture is gone, so the file would show the later line if logging still went
  // there.
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "[2.500] E/from jni: no method getSdCardPath\n[3.000] D: ----水果完成\n");
}

TEST(LogCapture, TheTestHostStampsLinesWithItsClock) {
  test::Host host;
  ASSERT_TRUE(host.launchScene(nullptr));
  host.wait(0.5);
  log("half way");
  ASSERT_FALSE(host.log().empty());
  EXPECT_EQ(host.log().back().text, "half way");
  EXPECT_DOUBLE_EQ(host.log().back().time, 0.5);
}

}  // namespace
}  // namespace engine::host
