/*
 * Connects the shared particle check to libFuzzer: logging goes off once at start-up, and a
 * returned fault is printed and turned into an abort.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "tests/fuzz_particles/FuzzParticleInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string fault = engine::test::fuzzParticleInput(data, size);
  if (!fault.empty()) {
    std::fprintf(stderr, "particle fuzz: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
