/*
 * Writes each particle recipe below the root as property-list text, replacing older files. A
 * stream that failed, even on opening, ends the run with an exception; files already written stay.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/assets/Generators.h"
#include "tools/assets/particles/ParticleRecipes.h"

namespace assets {

void writeParticles(const std::string& root) {
  for (const particles::ParticleFile& file : particles::particleFiles()) {
    const std::filesystem::path path = std::filesystem::path(root) / file.path;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::trunc);
    out << particles::plistText(file.entries);
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace assets
