#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Pcm.h"
#include "engine/audio/SoundLibrary.h"

namespace engine::audio {

// How one effect plays; the values are already clamped.
struct EffectVoice {
  unsigned id = 0;
  std::shared_ptr<const Pcm> pcm;
  bool loop = false;
  float pitch = 1.f;
  float pan = 0.f;
  float gain = 1.f;
};

// What ended by itself since the last look: effect ids, and the serial of a music track.
struct EndedSounds {
  std::vector<unsigned> effects;
  std::vector<unsigned> music;
};

// Where the engine's requests go. The engine keeps the rules (ids, limits, states); a
// backend only sounds, or times, what it is told. Main thread only.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;

  virtual void startEffect(const EffectVoice& voice) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void pauseEffect(unsigned id, bool paused) = 0;
  virtual void setEffectsVolume(float volume) = 0;

  // `serial` names this track in later end reports.
  virtual void startMusic(unsigned serial, std::shared_ptr<const EncodedSound> sound, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic(bool paused) = 0;
  virtual void setMusicVolume(float volume) = 0;

  // Lets time pass up to `gameTime` (for backends that keep time by the game's clock) and
  // hands over what ended.
  virtual EndedSounds collectEnded(double gameTime) = 0;
};

}  // namespace engine::audio
