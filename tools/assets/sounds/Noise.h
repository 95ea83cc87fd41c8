#pragma once

#include <cstdint>

namespace assets::sound {

// A small fixed-seed generator, so every build writes the same sounds on every machine
// (the standard distributions are not the same across libraries).
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_((seed * 2654435761u) | 1u) {}

  std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [0, 1).
  double unit() { return (next() >> 8) * (1.0 / 16777216.0); }
  // Uniform in [-1, 1).
  double signedUnit() { return unit() * 2.0 - 1.0; }
  double between(double low, double high) { return low + (high - low) * unit(); }

 private:
  std::uint32_t state_;
};

}  // namespace assets::sound
