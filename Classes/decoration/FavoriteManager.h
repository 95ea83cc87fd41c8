#pragma once

#include <sys/time.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class RenderTexture;
}

// The player's favourite candies on the device's shared storage: for each favourite a picture
// <storage>/<folder>/fav/N and a 0.6 thumbnail <storage>/<folder>/fav/thumbnail/N under the
// same name N = "<milliseconds>.png". One instance for the process, never destroyed.
class FavoriteManager {
 public:
  static FavoriteManager* getInstance();

  // Writes the picture in `texture` and its thumbnail as RGB PNGs under a name that neither
  // folder holds yet, then calls `done` once, before returning, with true when both were
  // written. Without shared storage nothing is written and `done` gets false.
  void saveToFavorite(engine::RenderTexture* texture, std::function<void(bool)> done, std::string folder);
  // Appends the full paths of the folder's pictures and of its thumbnails, each list oldest
  // first. The lists are not cleared first.
  void obtainFavoritePaths(std::vector<std::string>& normalImgPaths, std::vector<std::string>& thumbnailPaths,
                           std::string folder);
  // Appends the full paths of the regular ".png" / ".jpg" files directly in `dir`, oldest name
  // first; nothing for a path that is not a folder.
  void getFilesPathByDir(const std::string& dir, std::vector<std::string>& paths);
  // Removes one regular file directly in the folder's picture or thumbnail folder. Refused,
  // with a log line, for anything else: a folder, a symbolic link, a missing file, a path
  // outside those two folders. True when the file was removed.
  bool deleteFile(const std::string& path, const std::string& folder = kFolder);

  // The folder every caller uses.
  static constexpr const char* kFolder = "Tamsel";
  // Milliseconds of the wall clock, in 64 bits.
  static int64_t favoriteMillis(const timeval& now);
  // "N.png" for the first N from `millis` up that neither folder holds yet (as any entry).
  static std::string freeFavoriteName(const std::string& normalDir, const std::string& thumbnailDir,
                                      int64_t millis);

  // <storage>/<folder>/fav and <storage>/<folder>/fav/thumbnail; "" without shared storage.
  static std::string normalDirOf(const std::string& folder);
  static std::string thumbnailDirOf(const std::string& folder);

  float thumbnailScale = 0.6f;

 private:
  FavoriteManager() = default;
  bool saveThumbnail(engine::RenderTexture* texture, const std::string& path);
};
