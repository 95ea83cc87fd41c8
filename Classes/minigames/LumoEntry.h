#pragma once

// How the mini-game chooser opens the puzzle: the first time the guided tutorial (marking the
// settings key "lumo" as seen, flushed at once), every later time the puzzle itself. Each is
// pushed over the chooser inside its own 1.0 s transition.
class LumoEntry {
 public:
  static constexpr const char* kSeenKey = "lumo";
  static constexpr float kTransition = 1.0f;

  static void pushFromChooser();
};
