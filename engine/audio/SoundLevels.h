#pragma once

namespace engine::audio {

// The ranges the engine accepts. A NaN would poison every sample it is mixed into, so it
// takes the neutral value instead of passing through the clamp.
float clampVolume(float value);  // 0…1, NaN → 0
float clampPitch(float value);   // 0.5…2, NaN → 1
float clampPan(float value);     // −1…1, NaN → 0

// Constant-power pan: the channel factors keep left² + right² constant, and the centre
// plays the sound at its own level in both channels.
struct PanGains {
  float left = 1.f;
  float right = 1.f;
};
PanGains panGains(float pan);

}  // namespace engine::audio
