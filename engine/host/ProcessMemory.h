#pragma once

#include <optional>

namespace engine::host {

// The process's own resident memory, read from /proc/self/status, in kB; empty where the
// system does not tell.
struct ResidentMemory {
  long residentKb = 0;  // VmRSS: now
  long peakKb = 0;      // VmHWM: the most so far
};
std::optional<ResidentMemory> readResidentMemory();

// Logs "memory: resident N kB, peak M kB" (or why it cannot), for long runs that watch it.
void logResidentMemory();

}  // namespace engine::host
