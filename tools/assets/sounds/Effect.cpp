/*
 * Gathers sound layers into recipes and mixes them into samples at a common loudness. Loops are
 * rendered with a tail that is then folded back in.
 */
#include "tools/assets/sounds/Effect.h"

#include <algorithm>

namespace assets::sound {
namespace {

constexpr float kEffectLoudness = 0.2f;  // root mean square
constexpr float kEffectPeak = 0.9f;

// The overlap is a quarter of the loop, at most 0.25 s: 0.15 s for a loop of 0.6 s.
double crossfadeSeconds(const EffectRecipe& recipe) { return std::min(0.25, recipe.seconds / 4.0); }

EffectRecipe gather(double seconds, bool loops, std::vector<Part> parts,
                    const std::vector<std::vector<Part>>& groups) {
  for (const auto& group : groups) parts.insert(parts.end(), group.begin(), group.end());
  return EffectRecipe{seconds, loops, std::move(parts)};
}

}  // namespace

EffectRecipe effect(double seconds, std::vector<Part> parts, const std::vector<std::vector<Part>>& groups) {
  return gather(seconds, false, std::move(parts), groups);
}

EffectRecipe loop(double seconds, std::vector<Part> parts, const std::vector<std::vector<Part>>& groups) {
  return gather(seconds, true, std::move(parts), groups);
}

Samples renderEffect(const EffectRecipe& recipe) {
  const double rendered = recipe.seconds + (recipe.loops ? crossfadeSeconds(recipe) : 0.0);
  Samples out(static_cast<std::size_t>(secondsToSamples(rendered)));
  for (const Part& part : recipe.parts) addPart(part, out);
  // Folding must precede levelling, since it changes the samples whose loudness is measured.
  if (recipe.loops) out = foldIntoLoop(out, recipe.seconds, crossfadeSeconds(recipe));
  levelTo(out, kEffectLoudness, kEffectPeak);
  return out;
}

}  // namespace assets::sound
