#pragma once

#include <cstdint>

namespace engine::host {

class HeadlessHost;
class ScriptRunner;

// A monkey run: events `start` + 1 to `events` of the stream of `seed` (the first `start`
// are drawn and skipped, so a run the game ended can be carried on in a new process).
struct MonkeyPlan {
  uint64_t seed = 0;
  uint64_t events = 0;
  uint64_t start = 0;
};

// Plays the plan's events on the host, logging each as "monkey K: <script lines>", until the
// last one or the end of the run; then logs how it ended, one of
//   "monkey: played events A to B of N (game time T s)"
//   "monkey: the game ended after event K of N (game time T s)"
//   "monkey: the time limit ended the run after event K of N (game time T s)"
// Returns the exit status (a line the host cannot read is a bad input).
int runMonkey(HeadlessHost& host, ScriptRunner& runner, const MonkeyPlan& plan);

}  // namespace engine::host
