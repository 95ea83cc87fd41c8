#pragma once

#include <vector>

#include "tools/assets/sounds/Samples.h"
#include "tools/assets/sounds/Synth.h"

namespace assets::sound {

// A sound effect: its length, whether it loops, and its layers.
struct EffectRecipe {
  double seconds = 0.5;
  bool loops = false;
  std::vector<Part> parts;
};

// One-shot effect from layers and groups of layers (such as blips()).
EffectRecipe effect(double seconds, std::vector<Part> parts,
                    const std::vector<std::vector<Part>>& groups = {});
// Seamless looping effect; layers of length 0 run the whole loop.
EffectRecipe loop(double seconds, std::vector<Part> parts, const std::vector<std::vector<Part>>& groups = {});

// Mixes the layers and levels the result to a common loudness; a loop comes out exactly `seconds` long with
// no seam.
Samples renderEffect(const EffectRecipe& recipe);

}  // namespace assets::sound
