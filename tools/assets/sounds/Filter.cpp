/*
 * Computes one filter step per call and carries two integrator states to the next, so samples must
 * arrive in order and each signal needs its own instance.
 */
#include "tools/assets/sounds/Filter.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/sounds/Samples.h"

namespace assets::sound {

BandFilter::Outputs BandFilter::process(float input, double centreHz, double q) {
  const double nyquistSafe = kSampleRate * 0.45;
  // tan grows without bound towards half the sample rate, so the centre is held to 10..19845 Hz.
  const double g = std::tan(M_PI * std::clamp(centreHz, 10.0, nyquistSafe) / kSampleRate);
  const double k = 1.0 / std::max(q, 0.05);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = input - lowState_;
  const double v1 = a1 * bandState_ + a2 * v3;
  const double v2 = lowState_ + a2 * bandState_ + a3 * v3;
  bandState_ = 2.0 * v1 - bandState_;
  lowState_ = 2.0 * v2 - lowState_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(input - k * v1 - v2)};
}

}  // namespace assets::sound
