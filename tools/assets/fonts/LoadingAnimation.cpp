/*
 * Builds the spinner's animation file as one JSON value, with one bone and one looping movement.
 */
#include "tools/assets/fonts/LoadingAnimation.h"

namespace assets::fonts {

nlohmann::json loadingAnimation() {
  using Json = nlohmann::json;
  // The last key shows the same picture as the first, since 360 degrees looks like 0, so the loop
  // restarts without a jump.
  const Json spinnerKeys = Json::array({
      {{"t", 0.0}, {"rotation", 0}, {"scaleX", 1.0}, {"scaleY", 1.0}},
      {{"t", 0.5}, {"rotation", 180}, {"scaleX", 1.08}, {"scaleY", 1.08}},
      {{"t", 1.0}, {"rotation", 360}, {"scaleX", 1.0}, {"scaleY", 1.0}},
  });
  // The key in "tracks" repeats the bone's name, which ties the keys to it.
  return {
      {"format", 1},
      {"armature", "loading3"},
      {"texture", "images/loading/loading3.png"},
      {"bones", Json::array({{{"name", "spinner"}, {"anchor", {0.5, 0.5}}, {"position", {0, 0}}, {"z", 0}}})},
      {"movements", Json::array({{{"name", "Animation1"},
                                  {"duration", 1.0},
                                  {"loop", true},
                                  {"tracks", {{"spinner", spinnerKeys}}}}})}};
}

}  // namespace assets::fonts
