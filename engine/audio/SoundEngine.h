#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundRecord.h"

namespace engine::audio {

class SoundBackend;

// What the engine reads the time from: frames for the records, game time for the headless
// lifetimes of sounds.
struct ClockReading {
  uint64_t frame = 0;
  double gameTime = 0.0;
};
using SoundClock = std::function<ClockReading()>;

// The sound engine (main thread only). Paths are byte-exact and resolved through the file
// utilities; the format is told from the content. The rules (ids, the 32-effect limit, music
// states) are kept here, the same for both backends:
// - headless (the default): no device, every request recorded, a sound lasting its decoded
//   length in game time;
// - device: sound through the audio device, mixed on its own thread; nothing recorded.
// Time is read from the clock at every call, so the host needs no per-frame call.
class SoundEngine {
 public:
  static constexpr size_t kMaxEffects = 32;

  static SoundEngine& instance();
  ~SoundEngine();
  SoundEngine(const SoundEngine&) = delete;
  SoundEngine& operator=(const SoundEngine&) = delete;

  // Backends, chosen by the host. Both begin with shutdown(): nothing playing, volumes 1.
  void useHeadless();
  // False (logged) when no device opens; sounds are then timed silently and not recorded.
  bool useDevice();
  bool isHeadless() const { return recording_; }
  // Stops every sound, closes the device, drops the caches and the once-logged paths, sets
  // both volumes to 1 and goes back to headless. Ids keep increasing; records stay.
  void shutdown();

  // Empty = the director's frame count and game time.
  void setClock(SoundClock clock);

  // Music: one track at a time. playMusic always starts from the beginning, stopping what
  // played; a path that fails leaves no music playing.
  void playMusic(const std::string& path, bool loop = false);
  // Keeps the track's data cached unless `release`.
  void stopMusic(bool release = false);
  void pauseMusic();   // only playing music
  void resumeMusic();  // only paused music
  // From a play until a stop, a pause or the end of a non-looping track.
  bool isMusicPlaying();
  void setMusicVolume(float volume);  // clamped to 0…1, applies now and later
  float musicVolume() const { return musicVolume_; }

  // Returns a fresh id (increasing, never reused), or 0 when the file fails or all 32 voices
  // loop. Pitch is clamped to 0.5…2, pan to −1…1, gain to 0…1.
  unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.f, float pan = 0.f,
                      float gain = 1.f);
  // 0, an unknown or a finished id: nothing.
  void stopEffect(unsigned id);
  void pauseEffect(unsigned id);
  void resumeEffect(unsigned id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  void setEffectsVolume(float volume);  // clamped to 0…1, multiplies every effect's gain
  float effectsVolume() const { return effectsVolume_; }
  // Playing or paused.
  bool isEffectLive(unsigned id);
  size_t liveEffectCount();

  void preloadEffect(const std::string& path);
  void preloadMusic(const std::string& path);
  void unloadEffect(const std::string& path);

  const std::vector<SoundRecord>& records() const { return records_; }
  void clearRecords() { records_.clear(); }

 private:
  enum class MusicState { None, Playing, Paused };
  struct LiveEffect {
    unsigned id = 0;
    std::string path;
    bool loop = false;
    bool paused = false;
  };

  SoundEngine();
  ClockReading now() const;
  // Takes in what ended since the last call.
  void catchUp();
  void record(const char* operation, const std::string& path, bool loop, float volume, unsigned id);
  LiveEffect* findLive(unsigned id);
  // Makes room for one more effect; false when every voice loops.
  bool freeVoice();
  void setPaused(LiveEffect& effect, bool paused);
  void resetState();

  SoundClock clock_;
  std::unique_ptr<SoundBackend> backend_;
  SoundLibrary library_;
  bool recording_ = true;
  std::vector<SoundRecord> records_;

  std::vector<LiveEffect> live_;  // oldest first
  unsigned lastEffectId_ = 0;
  float effectsVolume_ = 1.f;

  MusicState music_ = MusicState::None;
  std::string musicPath_;
  unsigned musicSerial_ = 0;
  float musicVolume_ = 1.f;
};

}  // namespace engine::audio
