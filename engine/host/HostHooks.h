#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::host {

// Writes the frame just drawn to `path` as PNG; returns "" on success, else why not.
// The GL renderer installs it; with none installed a shot is only logged.
using ScreenshotWriter = std::function<std::string(const std::string& path)>;
void setScreenshotWriter(ScreenshotWriter writer);
const ScreenshotWriter& screenshotWriter();

// The renderer's part of a headless run. `start` makes the offscreen context for the frame's
// size, installs the director's renderer (and the screenshot writer) and returns "" or the
// piece that is missing; it runs before the game launches. `stop` runs once the scenes are gone.
// With none installed the director draws through its null renderer.
struct GraphicsHooks {
  std::function<std::string(int frameWidth, int frameHeight)> start;
  std::function<void()> stop;
};
void setGraphicsHooks(GraphicsHooks hooks);
const GraphicsHooks& graphicsHooks();

// One request the headless sound engine recorded.
struct SoundRecord {
  uint64_t frame = 0;
  std::string operation;  // playMusic, playEffect, stopMusic, ...
  std::string path;
  bool loop = false;
  float volume = 1.f;
  unsigned id = 0;
};

// The sound module's side of the host: its records, and its clean-up at the end of a run.
// Until a sound module installs one, the records are empty.
struct SoundHooks {
  std::function<std::vector<SoundRecord>()> records;
  std::function<void()> clearRecords;
  std::function<void()> shutdown;
};
void setSoundHooks(SoundHooks hooks);
std::vector<SoundRecord> soundRecords();
// Clear through here (not the sound module directly) so checks since the last `expect sound`
// know the list started again.
void clearSoundRecords();
// Bumped by every clearSoundRecords().
unsigned soundRecordsGeneration();
void shutdownSound();

// True when a request of `record` plays `name`: the same path, or a path ending in "/name".
bool soundMatches(const SoundRecord& record, const std::string& name);

}  // namespace engine::host
