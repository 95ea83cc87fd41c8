/*
 * Reads two figures from the process's status text on Linux and logs them, or logs that they are
 * not to be had.
 */
#include "engine/host/ProcessMemory.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace engine::host {

std::optional<ResidentMemory> readResidentMemory() {
  std::ifstream status("/proc/self/status");
  if (!status) return std::nullopt;
  ResidentMemory memory;
  bool haveResident = false, havePeak = false;
  std::string line;
  while (std::getline(status, line)) {
    std::istringstream fields(line);
    std::string key;
    long kb = 0;
    // Lines whose second field is not a number are passed over; the key keeps its colon because >>
    // splits at whitespace only.
    if (!(fields >> key >> kb)) continue;
    if (key == "VmRSS:") {
      memory.residentKb = kb;
      haveResident = true;
    } else if (key == "VmHWM:") {
      memory.peakKb = kb;
      havePeak = true;
    }
  }
  // One figure without the other counts as no reading, so a default 0 is not reported as a
  // measurement.
  if (!haveResident || !havePeak) return std::nullopt;
  return memory;
}

void logResidentMemory() {
  if (std::optional<ResidentMemory> memory = readResidentMemory()) {
    log("memory: resident %ld kB, peak %ld kB", memory->residentKb, memory->peakKb);
  } else {
    log("memory: the system does not report it (/proc/self/status)");
  }
}

}  // namespace engine::host
