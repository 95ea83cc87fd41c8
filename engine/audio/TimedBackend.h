#pragma once

#include <map>

#include "engine/audio/SoundBackend.h"

namespace engine::audio {

// No device: a sound lasts its decoded length in game time (an effect's divided by its
// pitch), paused time not counted; looping sounds last until stopped.
class TimedBackend : public SoundBackend {
 public:
  void startEffect(const EffectVoice& voice) override;
  void stopEffect(unsigned id) override { effects_.erase(id); }
  void pauseEffect(unsigned id, bool paused) override;
  void setEffectsVolume(float) override {}

  void startMusic(unsigned serial, std::shared_ptr<const EncodedSound> sound, bool loop) override;
  void stopMusic() override { music_ = Timer(); }
  void pauseMusic(bool paused) override { music_.paused = paused; }
  void setMusicVolume(float) override {}

  EndedSounds collectEnded(double gameTime) override;

 private:
  struct Timer {
    bool active = false;
    double remaining = 0.0;
    bool loop = false;
    bool paused = false;
    unsigned serial = 0;
  };
  // True when the timer ran out (looping ones never do).
  static bool runDown(Timer& timer, double elapsed);

  std::map<unsigned, Timer> effects_;
  Timer music_;
  double now_ = 0.0;
  bool started_ = false;
};

}  // namespace engine::audio
