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
  // Clamped: an effect's gain, the volume set, else the music volume for music requests and
  // the effects volume for the other effect requests.
  float volume = 1.f;
  unsigned id = 0;  // the effect id returned or asked for; 0 = none
};

}  // namespace engine::audio
