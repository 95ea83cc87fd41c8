#pragma once

#include <cstdint>

namespace engine {

// Seeds the C library's rand() and the 48-bit family. Once a fixed seed is set
// (the host's --seed), later calls are ignored so the run stays repeatable.
void seedRandom(unsigned seed);
void setFixedSeed(unsigned seed);
void clearFixedSeed();
bool hasFixedSeed();
unsigned currentSeed();

// The engine's own generator (particle variances and the like); never touches rand().
class EngineRandom {
 public:
  static EngineRandom& instance();
  void seed(uint64_t seed);
  uint32_t next();
  // Uniform in [0, 1).
  float unit();
  // Uniform in [-1, 1].
  float minus1To1();

 private:
  uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace engine
