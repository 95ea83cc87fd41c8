#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assets::check {

// The generated Resources folder, from CANDY_RESOURCES; empty when the variable is not set.
std::filesystem::path resourcesRoot();

// The lines of one of the lists in tools/assets/check, without blank lines and '#' comments.
std::vector<std::string> readList(const std::string& fileName);

// Every path the game can ask for (tools/assets/expected-paths.txt).
const std::vector<std::string>& expectedPaths();

bool endsWith(const std::string& text, const std::string& ending);

}  // namespace assets::check
