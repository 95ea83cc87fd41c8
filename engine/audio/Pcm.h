#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::audio {

// Decoded sound at its own rate: interleaved 16-bit samples, one or two channels.
struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

}  // namespace engine::audio
