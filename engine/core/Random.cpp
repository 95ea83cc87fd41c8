/*
 * Seeds three generators from one number: rand(), the drand48 family and the engine's own PCG32
 * stream. seedRandom and setFixedSeed both go through apply, while a shared SeedState records the
 * last seed and whether it is pinned. While pinned, seedRandom returns without touching a
 * generator.
 */
#include "engine/core/Random.h"

#include <cstdlib>

namespace engine {
namespace {
struct SeedState {
  bool fixed = false;
  unsigned seed = 0;
};
SeedState& seedState() {
  static SeedState s;
  return s;
}
void apply(unsigned seed) {
  seedState().seed = seed;
  std::srand(seed);
  srand48(static_cast<long>(seed));
  EngineRandom::instance().seed(seed);
}
}  // namespace

void seedRandom(unsigned seed) {
  if (seedState().fixed) return;
  apply(seed);
}

void setFixedSeed(unsigned seed) {
  seedState().fixed = false;
  apply(seed);
  seedState().fixed = true;
}

void clearFixedSeed() { seedState().fixed = false; }
bool hasFixedSeed() { return seedState().fixed; }
unsigned currentSeed() { return seedState().seed; }

EngineRandom& EngineRandom::instance() {
  static EngineRandom r;
  return r;
}

void EngineRandom::seed(uint64_t seed) { state_ = seed * 6364136223846793005ULL + 1442695040888963407ULL; }

uint32_t EngineRandom::next() {
  // PCG32
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the shift legal when rot is 0, where 32 - 0 would be the full width.
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

// The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below 1.
float EngineRandom::unit() { return (next() >> 8) * (1.0f / 16777216.0f); }
float EngineRandom::minus1To1() { return unit() * 2.f - 1.f; }

}  // namespace engine
