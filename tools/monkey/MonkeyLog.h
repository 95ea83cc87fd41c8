#pragma once

#include <cstdint>
#include <string>

namespace monkey {

// How one launch of `candy --monkey` ended, read from its log.
struct LaunchEnd {
  enum class Kind {
    Unknown,    // no end line: the process died or never started the monkey
    Played,     // every event of the plan was played
    GameEnded,  // the game ended itself (the quit question answered yes)
    TimeLimit,  // --seconds ran out
  };
  Kind kind = Kind::Unknown;
  uint64_t lastEvent = 0;  // the number of the last event played
  double gameTime = 0;     // seconds of game time the launch ran
};

// Reads the last end line the monkey logged ("monkey: ... (game time T s)") in `logText`.
LaunchEnd readLaunchEnd(const std::string& logText);

// The last "monkey K: ..." event line, for a report ("" when none).
std::string lastEventLine(const std::string& logText);

}  // namespace monkey
