// Weak stand-ins for the groups that live in other folders of the generator, so that it
// links before they exist; a real definition anywhere in the generator replaces them.
#include <cstdio>

#include "tools/assets/Generators.h"

namespace assets {
namespace {

void reportMissing(const char* group) { std::fprintf(stderr, "candy-assets: %s not generated yet\n", group); }

}  // namespace

__attribute__((weak)) void writeLayouts(const std::string&) { reportMissing("layouts"); }
__attribute__((weak)) void writeSounds(const std::string&) { reportMissing("sounds"); }
__attribute__((weak)) void writeParticles(const std::string&) { reportMissing("particles"); }
__attribute__((weak)) void writeFontsAndAnimations(const std::string&) {
  reportMissing("fonts and animations");
}

}  // namespace assets
