#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/Mp3Stream.h"
#include "engine/audio/SoundBackend.h"

namespace engine::audio {

// Mixes effects and one music track into 44.1 kHz interleaved stereo floats. Runs on the
// audio thread; whatever it lets go of (decoded sounds, streams) is handed back through
// takeRetired() so it is freed elsewhere.
class Mixer {
 public:
  static constexpr int kRate = 44100;

  Mixer();

  void startEffect(EffectVoice voice);
  void stopEffect(unsigned id);
  void pauseEffect(unsigned id, bool paused);
  void stopAllEffects();
  void setEffectsVolume(float volume) { effectsVolume_ = volume; }

  void startMusic(unsigned serial, std::unique_ptr<Mp3Stream> stream, bool loop);
  void stopMusic();
  void pauseMusic(bool paused) { music_.paused = paused; }
  void setMusicVolume(float volume) { musicVolume_ = volume; }

  // Overwrites `frames` stereo frames of `out`.
  void render(float* out, size_t frames);

  struct Retired {
    EndedSounds ended;
    std::vector<std::shared_ptr<const Pcm>> sounds;
    std::vector<std::unique_ptr<Mp3Stream>> streams;
  };
  // Moves what ended or was let go since the last call into `into`.
  void takeRetired(Retired& into) { moveRetired(retired_, into); }
  // Moves every item, leaving `from` empty with its capacity kept.
  static void moveRetired(Retired& from, Retired& into);

  size_t effectCount() const { return effects_.size(); }

 private:
  struct Effect {
    EffectVoice voice;
    double position = 0.0;  // in frames of the sound
    double step = 1.0;      // sound frames per output frame
    float left = 1.f;
    float right = 1.f;
    bool paused = false;
  };
  struct Music {
    std::unique_ptr<Mp3Stream> stream;
    unsigned serial = 0;
    bool loop = false;
    bool paused = false;
    std::vector<int16_t> buffer;
    size_t frames = 0;
    double position = 0.0;
    double step = 1.0;
  };

  // Adds the effect into out; false when it reached its end.
  bool mixEffect(Effect& effect, float* out, size_t frames) const;
  void mixMusic(float* out, size_t frames);
  bool refillMusic();
  void retireEffect(size_t index);
  void retireMusic();

  std::vector<Effect> effects_;
  Music music_;
  float effectsVolume_ = 1.f;
  float musicVolume_ = 1.f;
  Retired retired_;
};

}  // namespace engine::audio
