#pragma once

#include <string>

namespace engine::host {

// Logs "stage: first frame drawn of CLASS" after the first frame drawn with a scene of a new
// class on stage (a transition counts as its incoming scene), so a log shows when each
// screen first showed, and a start-up can be timed to the first frame of a screen.
class StageLog {
 public:
  void afterDraw();

 private:
  std::string shown_;
};

}  // namespace engine::host
