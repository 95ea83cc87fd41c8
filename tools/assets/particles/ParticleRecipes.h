#pragma once

#include <string>
#include <vector>

#include "tools/assets/particles/Plist.h"

namespace assets::particles {

struct ParticleFile {
  std::string path;  // below the Resources folder
  std::vector<PlistEntry> entries;
};

// The seven effects, each naming its particle texture.
std::vector<ParticleFile> particleFiles();

}  // namespace assets::particles
