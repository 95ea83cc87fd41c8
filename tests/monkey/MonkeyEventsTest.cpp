/*
 * Checks the random event stream behind a monkey run by pulling events from a seeded generator and
 * holding them to its promises. An event is a list of script lines, and these go back through the
 * host's own script parser, so generator and parser are tested against each other. No game runs
 * here. The fixed seeds make a failure come back in the same way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "engine/host/MonkeyEvents.h"
#include "engine/host/ScriptCommand.h"

namespace engine::host {
namespace {

std::vector<std::vector<std::string>> stream(uint64_t seed, int count) {
  MonkeyEvents events(seed);
  std::vector<std::vector<std::string>> out;
  for (int i = 0; i < count; ++i) out.push_back(events.next());
  return out;
}

TEST(MonkeyEvents, TheSameSeedGivesTheSameStream) {
  EXPECT_EQ(stream(42, 5000), stream(42, 5000));
  EXPECT_NE(stream(42, 200), stream(43, 200));
}

// A run the game ended is carried on in a new process from where it stopped.
TEST(MonkeyEvents, SkippingCarriesOnWhereAnEarlierStreamStopped) {
  // The 400 events after skip(600) must equal whole[600] to whole[999], so skipping has to use up
  // exactly as much of the stream as playing 600 events does.
  const auto whole = stream(7, 1000);
  MonkeyEvents carried(7);
  carried.skip(600);
  for (int i = 600; i < 1000; ++i)
    ASSERT_EQ(carried.next(), whole[static_cast<size_t>(i)]) << "event " << i + 1;
}

// Every line is a script command the host reads, inside the design area, within the stated
// limits, and the whole mix turns up.
TEST(MonkeyEvents, EveryEventIsAScriptTheHostReadsWithinTheLimits) {
  std::set<CommandKind> kinds;
  for (const auto& event : stream(3, 20000)) {
    for (const std::string& line : event) {
      ParsedLine parsed = parseScriptLine(line, 1);
      ASSERT_TRUE(parsed.error.empty()) << line << ": " << parsed.error;
      ASSERT_TRUE(parsed.command) << line;
      const Command& c = *parsed.command;
      kinds.insert(c.kind);
      switch (c.kind) {
        case CommandKind::Tap:
        case CommandKind::Down:
        case CommandKind::Move:
        case CommandKind::Drag:
        case CommandKind::Rub:
          // A drag carries two points and the other kinds one. Even indexes are x, up to 640, and
          // odd ones y, up to 960.
          for (size_t i = 0; i < (c.kind == CommandKind::Drag ? 4u : 2u); ++i)
            EXPECT_TRUE(c.numbers[i] >= 0 && c.numbers[i] <= (i % 2 ? 960 : 640)) << line;
          break;
        case CommandKind::Tilt:
          // The three numbers are bounded by their length as a vector: 0.8, 0.8, 0.8 would fail at
          // about 1.39 although each is below 1.2.
          EXPECT_LE(std::hypot(c.numbers[0], c.numbers[1], c.numbers[2]), 1.2 + 0.01) << line;
          break;
        case CommandKind::Wait:
          EXPECT_TRUE(c.numbers[0] > 0 && c.numbers[0] <= 2.0) << line;
          break;
        case CommandKind::Frames:
          EXPECT_TRUE(c.numbers[0] >= 1 && c.numbers[0] <= 60) << line;
          break;
        default:
          break;
      }
    }
  }
  for (CommandKind kind : {CommandKind::Tap, CommandKind::Drag, CommandKind::Rub, CommandKind::Cancel,
                           CommandKind::KeyBack, CommandKind::Tilt, CommandKind::Background,
                           CommandKind::Foreground, CommandKind::Wait, CommandKind::Frames})
    EXPECT_TRUE(kinds.count(kind)) << "kind " << static_cast<int>(kind) << " never came";
}

TEST(MonkeyEvents, AnEventIsLoggedOnOneLine) {
  EXPECT_EQ(MonkeyEvents::describe({"down 1.0 2.0", "cancel"}), "down 1.0 2.0; cancel");
}

}  // namespace
}  // namespace engine::host
