/*
 * Checks how script text turns into commands, first one line at a time and then as a whole script.
 * A table pairs lines with their exact error text, so a message reworded in the parser has to be
 * changed here too. Separate tests cover lines that hold no command, the fields a good command
 * keeps, and how a script reports its first bad line.
 */
#include <gtest/gtest.h>

#include "engine/host/ScriptCommand.h"

namespace engine::host {
namespace {

struct LineCase {
  std::string line;
  std::string error;  // "" when the line is good
};

class ScriptLine : public ::testing::TestWithParam<LineCase> {};

// A good row must also yield a command, since an empty error alone would fit a blank line too.
TEST_P(ScriptLine, ReadsOrSaysWhy) {
  ParsedLine parsed = parseScriptLine(GetParam().line, 1);
  EXPECT_EQ(parsed.error, GetParam().error);
  if (GetParam().error.empty()) {
    EXPECT_TRUE(parsed.command.has_value());
  }
}

// A '#' starts a comment unless a tag number follows: 'tap 1 2 #button' is good, while '#5' counts
// as an extra argument. The lowest count differs by command: drag may leave STEPS out but not give
// 0, while rub takes an N from 0 up.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptLine,
    ::testing::Values(
        LineCase{"wait 1.5", ""}, LineCase{"wait -1", "seconds must not be negative"},
        LineCase{"wait 1e12", "too long a time"}, LineCase{"wait nan", "seconds is not a number: 'nan'"},
        LineCase{"frames 3", ""}, LineCase{"frames 2.5", "N is not a whole number: '2.5'"},
        LineCase{"tap 1 2", ""}, LineCase{"tap 1", "missing Y"}, LineCase{"tap 1 2 3", "unexpected '3'"},
        LineCase{"tap 1 2 # the play button", ""}, LineCase{"tap 1 2 #button", ""},
        LineCase{"tap 1 2 #5", "unexpected '#5'"}, LineCase{"down 1 2", ""}, LineCase{"cancel", ""},
        LineCase{"drag 0 0 10 10 0.5", ""}, LineCase{"drag 0 0 10 10 0.5 4", ""},
        LineCase{"drag 0 0 10 10 0.5 0", "STEPS must be at least 1"}, LineCase{"key back", ""},
        LineCase{"key home", "only 'key back' is known, not 'home'"}, LineCase{"tilt 0.6 0 -1", ""},
        LineCase{"tilt 0.6 0", "missing Z"}, LineCase{"shot home_1", ""},
        LineCase{"shot ../escape", "a shot NAME is a plain file name: '../escape'"},
        LineCase{"shot ..", "a shot NAME is a plain file name: '..'"}, LineCase{"expect scene HomeScene", ""},
        LineCase{"expect", "expect what? (scene, node, setting, file or sound)"},
        LineCase{"expect colour red", "unknown command 'expect colour'"},
        LineCase{"expect node #12 hidden", ""},
        LineCase{"expect node btn shown", "wants 'visible' or 'hidden', not 'shown'"},
        LineCase{"expect node #x", "missing NAME or #TAG"},  // "#x" starts a comment
        LineCase{"expect setting coinNum", "missing VALUE"}, LineCase{"expect file album/*.png", ""},
        LineCase{"expect sound all star .mp3", ""}, LineCase{"find #3", ""}, LineCase{"tapnode play", ""},
        LineCase{"dragnode knife 10 20 0.5", ""}, LineCase{"rub 1 2 3 4 10", ""},
        LineCase{"rub 1 2 3 4 -1", "N must be at least 0"}, LineCase{"quit", ""}, LineCase{"memory", ""},
        LineCase{"memory now", "unexpected 'now'"}, LineCase{"fly 1 2", "unknown command 'fly'"}));

// No error and no command together mean there is nothing to run, so a caller has to look at both
// fields.
TEST(ScriptLine, CommentsAndBlankLinesAreNoCommands) {
  for (const char* line : {"", "   ", "# a comment", "  #tap 1 2"}) {
    ParsedLine parsed = parseScriptLine(line, 1);
    EXPECT_TRUE(parsed.error.empty()) << line;
    EXPECT_FALSE(parsed.command.has_value()) << line;
  }
}

TEST(ScriptLine, ArgumentsAreKept) {
  Command drag = *parseScriptLine("drag 1 2 3 4 0.5 7", 4).command;
  EXPECT_EQ(drag.kind, CommandKind::Drag);
  // The trailing 7 goes to steps, so six arguments leave five numbers.
  EXPECT_EQ(drag.numbers, (std::vector<double>{1, 2, 3, 4, 0.5}));
  EXPECT_EQ(drag.steps, 7);
  EXPECT_EQ(drag.lineNumber, 4);
  Command setting = *parseScriptLine("expect setting flavour  lemon   drop", 1).command;
  EXPECT_EQ(setting.text, "flavour");
  // Runs of spaces inside a value shrink to one.
  EXPECT_EQ(setting.value, "lemon drop");
  Command node = *parseScriptLine("expect node #-3 visible", 1).command;
  EXPECT_EQ(node.node.tag, -3);
  EXPECT_EQ(node.visibility, Visibility::Visible);
}

TEST(Script, TheFirstBadLineIsNamedWithItsNumber) {
  ParsedScript script = parseScript("wait 1\r\n# note\n\ntap 5\nquit\n");
  EXPECT_EQ(script.error, "line 4: tap 5: missing Y");
  // One bad line empties the result, even though 'wait 1' before it was good.
  EXPECT_TRUE(script.commands.empty());
  ParsedScript good = parseScript("wait 1\r\ntree\n");
  EXPECT_TRUE(good.error.empty());
  ASSERT_EQ(good.commands.size(), 2u);
  // The carriage return before the newline is not part of source.
  EXPECT_EQ(good.commands[0].source, "wait 1");
}

}  // namespace
}  // namespace engine::host
