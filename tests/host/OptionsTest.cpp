/*
 * Tests the reading of the command line and the choice of the default storage folder.
 * parseCommandLine() gives back either the options or an error text, and the table of bad lines
 * fixes both sides: no options and the exact wording. The storage test works on the environment of
 * the process itself, so it saves two variables first and puts them back at the end.
 */
#include <gtest/gtest.h>

#include "engine/host/HostOptions.h"
#include "engine/host/HostServices.h"

namespace engine::host {
namespace {

using Args = std::vector<std::string>;

struct BadCase {
  // The arguments alone, without the program name in front.
  Args args;
  std::string error;
};

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, IsRefusedNamingTheOption) {
  ParsedCommandLine parsed = parseCommandLine(GetParam().args);
  EXPECT_FALSE(parsed.options.has_value());
  EXPECT_EQ(parsed.error, GetParam().error);
}

// The rows cover unknown names, loose words, missing or unwanted values, and options that need
// another one. Some sit right at a limit: 4294967296 is one more than the largest 32-bit unsigned
// number, and a start of 11 lies just beyond the 10 events asked for. The text inf is refused
// although common number parsers accept it.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    ::testing::Values(
        BadCase{{"--fullscreen"}, "unknown option --fullscreen"},
        BadCase{{"level1"}, "unexpected argument level1"},
        BadCase{{"--frame", "640"}, "option --frame wants WxH with whole positive sizes, got '640'"},
        BadCase{{"--frame", "0x960"}, "option --frame wants WxH with whole positive sizes, got '0x960'"},
        BadCase{{"--frame", "640x960.5"},
                "option --frame wants WxH with whole positive sizes, got '640x960.5'"},
        BadCase{{"--frame", "99999x10"},
                "option --frame wants WxH with whole positive sizes, got '99999x10'"},
        BadCase{{"--seconds", "-1"}, "option --seconds wants a number of seconds >= 0, got '-1'"},
        BadCase{{"--seconds", "inf"}, "option --seconds wants a number of seconds >= 0, got 'inf'"},
        BadCase{{"--seed", "x1"}, "option --seed wants a whole number from 0 to 4294967295, got 'x1'"},
        BadCase{{"--seed", "4294967296"},
                "option --seed wants a whole number from 0 to 4294967295, got '4294967296'"},
        BadCase{{"--script"}, "option --script needs a value"},
        BadCase{{"--monkey", "100"}, "option --monkey needs --headless"},
        BadCase{{"--headless", "--monkey", "-5"},
                "option --monkey wants a whole number of events >= 0, got '-5'"},
        BadCase{{"--headless", "--monkey", "10", "--monkey-start", "11"},
                "option --monkey-start wants --monkey N with N at least the start"},
        BadCase{{"--headless", "--monkey-start", "1"},
                "option --monkey-start wants --monkey N with N at least the start"},
        BadCase{{"--no-gl"}, "option --no-gl needs --headless"},
        BadCase{{"--log", ""}, "option --log needs a non-empty value"},
        BadCase{{"--quiet=yes"}, "option --quiet takes no value"}));

TEST(CommandLine, DefaultsWithoutOptions) {
  HostOptions options = *parseCommandLine(Args{}).options;
  EXPECT_FALSE(options.headless);
  EXPECT_EQ(options.frame, Size(640, 960));
  EXPECT_EQ(options.shots, "shots");
  EXPECT_TRUE(options.java);
  EXPECT_FALSE(options.quiet);
  // Seed and seconds stay unset instead of 0, so that a value left out can be told from a 0 that
  // was given.
  EXPECT_FALSE(options.seed.has_value());
  EXPECT_FALSE(options.seconds.has_value());
}

TEST(CommandLine, EveryOptionIsRead) {
  // A value may be the next argument or follow an equals sign, as with --storage=/s here.
  ParsedCommandLine parsed = parseCommandLine(
      Args{"--headless", "--frame", "1080x1920", "--resources", "/r", "--storage=/s", "--script", "a.txt",
           "--shots", "out", "--seconds", "2.5", "--seed", "42", "--log", "run.log", "--no-java", "--quiet"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const HostOptions& o = *parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frame, Size(1080, 1920));
  EXPECT_EQ(o.resources, "/r");
  EXPECT_EQ(o.storage, "/s");
  EXPECT_EQ(o.script, "a.txt");
  EXPECT_EQ(o.shots, "out");
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.logFile, "run.log");
  EXPECT_FALSE(o.java);
  EXPECT_TRUE(o.quiet);
}

TEST(Storage, DefaultFolderFollowsXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string folder;
  };
  // XDG_DATA_HOME counts only as an absolute path, so relative/data is passed over in favour of
  // HOME. With neither variable there is no folder to name and the result is empty.
  const Case cases[] = {{"/data", "/home/a", "/data/candy"},
                        {"relative/data", "/home/a", "/home/a/.local/share/candy"},
                        {nullptr, "/home/a", "/home/a/.local/share/candy"},
                        {nullptr, nullptr, ""}};
  // getenv() gives null for an unset variable, which must not go into a std::string, so empty text
  // takes its place. The value is copied because the setenv() calls below may change what the
  // pointer refers to.
  std::string savedXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
  std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
  for (const Case& c : cases) {
    // A null in the table removes the variable, which is a different case from setting it to empty
    // text.
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(defaultStorageFolder(), c.folder) << (c.xdg ? c.xdg : "(no XDG)");
  }
  // The environment belongs to the whole process, so later tests would otherwise see the last row.
  // Empty text means there was nothing to restore, and the variable is removed.
  savedXdg.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  savedHome.empty() ? unsetenv("HOME") : setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace engine::host
