/*
 * Keeps the process-wide hooks through which the renderer and the sound module plug into the host.
 * Each slot is a function-local static, built on first use, so a hook can be installed even during
 * static initialisation. Setters replace a whole slot, and the sound calls skip a hook that is
 * empty.
 */
#include "engine/host/HostHooks.h"

#include "engine/audio/SoundEngine.h"

namespace engine::host {
namespace {

ScreenshotWriter& writerSlot() {
  static ScreenshotWriter writer;
  return writer;
}

GraphicsHooks& graphicsSlot() {
  static GraphicsHooks hooks;
  return hooks;
}

// By default the host reads the engine's own sound recorder.
SoundHooks engineSoundHooks() {
  SoundHooks hooks;
  hooks.records = [] {
    std::vector<SoundRecord> out;
    for (const audio::SoundRecord& r : audio::SoundEngine::instance().records()) {
      out.push_back(SoundRecord{r.frame, r.operation, r.path, r.loop, r.volume, r.id});
    }
    return out;
  };
  hooks.clearRecords = [] { audio::SoundEngine::instance().clearRecords(); };
  hooks.shutdown = [] { audio::SoundEngine::instance().shutdown(); };
  return hooks;
}

// Starts with the engine's own recorder. setSoundHooks() replaces all three functions together, so
// one left empty in the new set does not fall back to the engine's.
SoundHooks& soundSlot() {
  static SoundHooks hooks = engineSoundHooks();
  return hooks;
}

unsigned& generationSlot() {
  static unsigned generation = 0;
  return generation;
}

}  // namespace

void setScreenshotWriter(ScreenshotWriter writer) { writerSlot() = std::move(writer); }
const ScreenshotWriter& screenshotWriter() { return writerSlot(); }

void setGraphicsHooks(GraphicsHooks hooks) { graphicsSlot() = std::move(hooks); }
const GraphicsHooks& graphicsHooks() { return graphicsSlot(); }

void setSoundHooks(SoundHooks hooks) { soundSlot() = std::move(hooks); }

std::vector<SoundRecord> soundRecords() {
  const SoundHooks& hooks = soundSlot();
  return hooks.records ? hooks.records() : std::vector<SoundRecord>();
}

void clearSoundRecords() {
  // Counted even when there is no clearRecords hook to call.
  ++generationSlot();
  if (soundSlot().clearRecords) soundSlot().clearRecords();
}

unsigned soundRecordsGeneration() { return generationSlot(); }

void shutdownSound() {
  if (soundSlot().shutdown) soundSlot().shutdown();
}

// Stop requests never match, only the two play operations. "sounds/pop.mp3" matches "pop.mp3", as
// the character at 14 - 7 - 1 = 6 is '/', but not "op.mp3", where index 7 holds 'p'. The size
// check keeps that index from wrapping below zero.
bool soundMatches(const SoundRecord& record, const std::string& name) {
  if (name.empty()) return false;
  if (record.operation != "playEffect" && record.operation != "playMusic") return false;
  const std::string& path = record.path;
  if (path == name) return true;
  return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
         path[path.size() - name.size() - 1] == '/';
}

}  // namespace engine::host
