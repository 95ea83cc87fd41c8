#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/assets/sounds/Effect.h"
#include "tools/assets/sounds/Tune.h"

namespace assets::sound {

// Paths are relative to the Resources folder, names kept exactly as the game asks for them.
using NamedEffect = std::pair<std::string, EffectRecipe>;
using NamedTune = std::pair<std::string, TuneRecipe>;

std::vector<NamedEffect> effectRecipes();
std::vector<NamedTune> tuneRecipes();

}  // namespace assets::sound
