/*
 * Finds the generated resources through the environment and reads the path lists from places fixed
 * when the tests are built.
 */
#include "ResourceFiles.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace assets::check {

std::filesystem::path resourcesRoot() {
  const char* root = std::getenv("CANDY_RESOURCES");
  return root ? std::filesystem::path(root) : std::filesystem::path();
}

namespace {

std::vector<std::string> readLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  // Throwing keeps a missing list from looking like an empty one, which would let loops over it
  // pass.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> readList(const std::string& fileName) {
  return readLines(std::filesystem::path(CANDY_ASSET_LISTS) / fileName);
}

const std::vector<std::string>& expectedPaths() {
  // Read on the first call and kept, so the returned reference stays valid until the program ends.
  static const std::vector<std::string> paths = readLines(CANDY_EXPECTED_PATHS);
  return paths;
}

bool endsWith(const std::string& text, const std::string& ending) {
  // The length test comes first because the unsigned subtraction would wrap for a text shorter
  // than the ending.
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace assets::check
