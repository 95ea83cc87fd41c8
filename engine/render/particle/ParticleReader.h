#pragma once

#include <cstddef>
#include <string>

#include "engine/render/particle/ParticleConfig.h"

namespace engine {

// Reads our particle property list (a <dict>, alone or inside a <plist>). Numbers may be
// <real> or <integer>; unknown keys are ignored. A document that is not XML, has no root
// dict, or gives a known key a value of the wrong kind is refused: false, with the reason in
// `error` and `config` left unchanged.
bool readParticleConfig(const char* text, size_t length, ParticleConfig& config, std::string& error);

}  // namespace engine
