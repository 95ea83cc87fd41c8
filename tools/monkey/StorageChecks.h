#pragma once

#include <string>
#include <vector>

namespace monkey {

// What must hold in the game's storage folder between runs, whatever the player did:
// - settings.json is there and reads back as one JSON object, and no settings.json.broken
//   (the store's copy of a file it could not read) is there;
// - "coinNum" in it is a whole number of at least 0;
// - below shared/, album photos ("<number>.jpg") lie directly in "Wexolt/" and favourites
//   ("<number>.png") in "Tamsel/fav/" or its "thumbnail/" folder, and nothing else is there;
//   no album photo lies anywhere else in the storage.
// Each broken rule is one line of the result; empty when all hold.
std::vector<std::string> checkStorage(const std::string& storage);

}  // namespace monkey
