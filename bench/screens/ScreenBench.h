#pragma once

#include <string>
#include <vector>

namespace screens {

// One row of the closing table.
struct Row {
  std::string name;
  double milliseconds = 0;   // mean wall time of one frame, or of one start-up
  double ratioToFloor = 0;   // 0 for rows that are not frames
  double peakMegabytes = 0;  // the process's peak resident memory while the row ran
  std::string note;
};
std::vector<Row>& rows();

// Registers the floor, then one frame benchmark per screen of the list file.
void registerScreenFrames();
// Registers the start-up benchmarks (headless, and in the window when a display is there).
void registerStartups();

// Resets the process's peak resident memory (Linux), so the next reading is this row's own.
void resetPeakMemory();
// VmHWM in MB, 0 where unknown.
double peakMegabytes();

}  // namespace screens
