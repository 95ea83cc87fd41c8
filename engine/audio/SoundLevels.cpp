/*
 * Forces volume, pitch and pan into their ranges and turns a pan into a pair of channel factors.
 */
#include "engine/audio/SoundLevels.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

float clampOr(float value, float low, float high, float ifNan) {
  // Tested first because std::clamp would hand a NaN back unchanged.
  if (std::isnan(value)) return ifNan;
  return std::clamp(value, low, high);
}

}  // namespace

float clampVolume(float value) { return clampOr(value, 0.f, 1.f, 0.f); }
float clampPitch(float value) { return clampOr(value, 0.5f, 2.f, 1.f); }
float clampPan(float value) { return clampOr(value, -1.f, 1.f, 0.f); }

PanGains panGains(float pan) {
  const double quarterPi = std::atan(1.0);
  // Maps −1…1 to 0…π/2: pan −1 gives left √2 and right 0, pan 0 gives 1 and 1.
  double angle = (static_cast<double>(clampPan(pan)) + 1.0) * quarterPi;
  const double centre = std::sqrt(2.0);
  return {static_cast<float>(std::cos(angle) * centre), static_cast<float>(std::sin(angle) * centre)};
}

}  // namespace engine::audio
