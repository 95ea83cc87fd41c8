#pragma once

#include <cstdint>
#include <string>

namespace engine::audio {

// One request the headless engine recorded, in the order asked.
struct SoundRecord {
  uint64_t frame = 0;     // the director's frame count at the request
  std::string operation;  // playMusic, stopMusic, pauseMusic, resumeMusic, musicVolume, playEffect,
                          // stopEffect, pauseEffect, resumeEffect, stopAllEffects, pauseAllEffects,
                          // resumeAllEffects, effectsVolume, preload
  std::string path;       // the path as asked (for an effect stop/pause/resume: the effect's)
  bool loop = false;
  float volume = 1.f;  // the music volume, the effect's gain, or the volume set (clamped)
  unsigned id = 0;     // the effect id returned or asked for; 0 = none
};

}  // namespace engine::audio
