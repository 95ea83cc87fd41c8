/*
 * Checks a storage folder on disk and returns each broken rule as a line of text. checkStorage
 * hands one list to checkSettings, which looks at the settings file, and then to checkFiles, which
 * walks the whole tree. Both only append to the list, so a problem in the settings does not keep
 * the files from being checked.
 */
#include "tools/monkey/StorageChecks.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

namespace monkey {
namespace {

namespace fs = std::filesystem;

// Used with regex_match, so the whole name has to fit: "-12.jpg" passes, "12.jpg.tmp" does not.
const std::regex kPhotoName("-?[0-9]+\\.jpg");
const std::regex kFavouriteName("-?[0-9]+\\.png");

void checkSettings(const fs::path& storage, std::vector<std::string>& problems) {
  const fs::path file = storage / "settings.json";
  std::error_code error;
  if (fs::exists(storage / "settings.json.broken", error))
    problems.push_back("settings.json.broken is there: the store found a settings file it could not read");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problems.push_back("settings.json is missing: " + file.string());
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off; text that does not parse comes back as a discarded
  // value, tested next.
  nlohmann::json settings = nlohmann::json::parse(text.str(), nullptr, false);
  if (settings.is_discarded() || !settings.is_object()) {
    problems.push_back("settings.json does not read back as a JSON object: " + file.string());
    return;
  }
  auto coins = settings.find("coinNum");
  if (coins == settings.end()) {
    problems.push_back("settings.json holds no coinNum");
    return;
  }
  // A float counts as whole when cutting off its fraction changes nothing: 12.0 passes, 12.5 does
  // not.
  const bool whole = coins->is_number_integer() || coins->is_number_unsigned() ||
                     (coins->is_number_float() && std::trunc(coins->get<double>()) == coins->get<double>());
  if (!whole || coins->get<double>() < 0)
    problems.push_back("coinNum is not a whole number >= 0: " + coins->dump());
}

// Where a file below shared/ may lie, by its path relative to shared/.
bool belongsInShared(const fs::path& relative) {
  // The folder is compared as a whole, so a photo in a subfolder of "Wexolt" is refused too.
  const std::string name = relative.filename().string();
  const fs::path folder = relative.parent_path();
  if (folder == "Wexolt") return std::regex_match(name, kPhotoName);
  if (folder == "Tamsel/fav" || folder == "Tamsel/fav/thumbnail" || folder == "Tamsel/thumbnail")
    return std::regex_match(name, kFavouriteName);
  return false;
}

void checkFiles(const fs::path& storage, std::vector<std::string>& problems) {
  const fs::path shared = storage / "shared";
  std::error_code error;
  fs::recursive_directory_iterator it(storage, fs::directory_options::none, error), end;
  for (; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const fs::path path = it->path();
    // A path outside shared/ comes out with a leading "..": settings.json in the storage becomes
    // "../settings.json". The first component therefore tells the two sides apart without touching
    // the disk.
    const fs::path inShared = path.lexically_relative(shared);
    const bool belowShared = !inShared.empty() && *inShared.begin() != "..";
    if (belowShared) {
      if (!belongsInShared(inShared))
        problems.push_back("a file outside the album and favourites folders: " + path.string());
    } else if (path.extension() == ".jpg") {
      problems.push_back("an album photo outside the album folder: " + path.string());
    }
  }
  // A storage folder that cannot be opened ends up here as well, since the iterator's constructor
  // sets the error and the loop never runs.
  if (error)
    problems.push_back("cannot walk the storage folder " + storage.string() + ": " + error.message());
}

}  // namespace

std::vector<std::string> checkStorage(const std::string& storage) {
  std::vector<std::string> problems;
  checkSettings(storage, problems);
  checkFiles(storage, problems);
  return problems;
}

}  // namespace monkey
