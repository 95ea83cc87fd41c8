#pragma once

#include <vector>

namespace assets::sound {

// Every sound is written as mono at this rate.
constexpr int kSampleRate = 44100;

// Mono samples in -1..1.
using Samples = std::vector<float>;

inline int secondsToSamples(double seconds) { return static_cast<int>(seconds * kSampleRate + 0.5); }

}  // namespace assets::sound
