#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace monkey {

struct RunnerOptions {
  std::string candy;      // the game's executable
  std::string storage;    // the game's storage folder, kept across launches
  std::string work;       // where each launch's log and output go
  std::string script;     // played by the first launch before the monkey ("" = none)
  std::string resources;  // "" = the executable's own
  uint64_t events = 20000;
  unsigned seed = 1;
  bool gl = false;           // draw through GL (slower); by default the null renderer
  bool java = false;         // start the desktop Java side
  double hangSeconds = 900;  // wall time one launch may take before it counts as hung
  bool keepLogs = false;     // keep the logs of clean launches too
  bool verbose = false;      // one line per launch
  bool fresh = false;        // empty the storage and work folders first
};

struct RunnerReport {
  int launches = 0;
  uint64_t eventsPlayed = 0;
  double gameTime = 0;
  std::vector<std::string> findings;  // empty when the run was clean
};

// Plays `events` monkey events on the game: launches it, and each time the game ends by
// itself relaunches it on the same storage (without the script) to carry on with the rest.
// After every launch it checks the process ended normally (exit 0, no sanitizer report, no
// hang) and the storage rules of checkStorage; the first launch with a finding ends the run.
RunnerReport runMonkey(const RunnerOptions& options);

// The command line of one launch (the executable first).
std::vector<std::string> launchArguments(const RunnerOptions& options, int launch, uint64_t start);

}  // namespace monkey
