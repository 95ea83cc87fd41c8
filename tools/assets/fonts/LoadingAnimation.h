#pragma once

#include <nlohmann/json.hpp>

namespace assets::fonts {

inline constexpr const char* kLoadingAnimation = "images/loading/loading3.ExportJson";

// The ad-wait spinner: one bone showing the whole candy picture, turning once a second while it
// breathes a little.
nlohmann::json loadingAnimation();

}  // namespace assets::fonts
