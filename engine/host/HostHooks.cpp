#include "engine/host/HostHooks.h"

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

SoundHooks& soundSlot() {
  static SoundHooks hooks;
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
  ++generationSlot();
  if (soundSlot().clearRecords) soundSlot().clearRecords();
}

unsigned soundRecordsGeneration() { return generationSlot(); }

void shutdownSound() {
  if (soundSlot().shutdown) soundSlot().shutdown();
}

bool soundMatches(const SoundRecord& record, const std::string& name) {
  if (name.empty()) return false;
  if (record.operation != "playEffect" && record.operation != "playMusic") return false;
  const std::string& path = record.path;
  if (path == name) return true;
  return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
         path[path.size() - name.size() - 1] == '/';
}

}  // namespace engine::host
