/*
 * Stores each favourite as two files of one name, the full picture and a smaller copy, and later
 * lists or removes them. Saving works out the folders, picks a name free in both, writes the
 * picture, then draws the texture's own sprite at reduced scale into a second texture for the
 * thumbnail. Both folder paths derive from the shared storage path, and an empty storage path
 * turns saving, listing and deleting into no-ops or refusals. Listing sorts by the number in the
 * name, which `favoriteMillis` supplied, so name order is age order.
 */
#include "decoration/FavoriteManager.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Depends/utils/FileUtility.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Image.h"

using namespace engine;

namespace {
const char* const kTag = "favourites";

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

bool endsWith(const std::string& text, const char* suffix) {
  const size_t length = std::strlen(suffix);
  return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

// Without a slash the whole text is the name; a path ending in a slash gives an empty name, which
// `deleteFile` refuses.
std::string fileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Oldest favourite first: by the number in the name, then by the name.
bool olderName(const std::string& a, const std::string& b) {
  // `strtoll` stops at the first non-digit, so "900.png" counts as 900 and sorts before
  // "1000.png", where a plain text comparison would put it after. Names that start with no number
  // count as 0 and fall back to the text comparison.
  const std::string nameA = fileNameOf(a);
  const std::string nameB = fileNameOf(b);
  const long long numberA = std::strtoll(nameA.c_str(), nullptr, 10);
  const long long numberB = std::strtoll(nameB.c_str(), nullptr, 10);
  if (numberA != numberB) return numberA < numberB;
  return nameA < nameB;
}

bool isRealFolder(const std::string& path) { return FileUtility::is_dir(path.c_str()); }

bool taken(const std::string& path) {
  struct stat status {};
  // `lstat` does not follow links, so even a link that points nowhere counts as taken.
  return lstat(path.c_str(), &status) == 0;
}
}  // namespace

FavoriteManager* FavoriteManager::getInstance() {
  static FavoriteManager* const instance = new FavoriteManager();
  return instance;
}

int64_t FavoriteManager::favoriteMillis(const timeval& now) {
  // The cast comes before the multiplication so that a 32-bit `tv_sec` cannot overflow. 12 s and
  // 345678 us give 12000 + 345 = 12345.
  return static_cast<int64_t>(now.tv_sec) * 1000 + static_cast<int64_t>(now.tv_usec) / 1000;
}

std::string FavoriteManager::freeFavoriteName(const std::string& normalDir, const std::string& thumbnailDir,
                                              int64_t millis) {
  // Both folders are tested because a picture and its thumbnail must share one name. From 5000,
  // with 5000.png among the pictures and 5001.png among the thumbnails, the result is "5002.png".
  for (int64_t number = millis;; ++number) {
    const std::string name = formatString("%lld.png", static_cast<long long>(number));
    if (!taken(normalDir + "/" + name) && !taken(thumbnailDir + "/" + name)) return name;
  }
}

std::string FavoriteManager::normalDirOf(const std::string& folder) {
  const std::string storage = FileUtility::getStoragePath();
  if (storage.empty()) return "";
  return storage + "/" + folder + "/" + "fav";
}

std::string FavoriteManager::thumbnailDirOf(const std::string& folder) {
  const std::string normal = normalDirOf(folder);
  return normal.empty() ? "" : normal + "/" + "thumbnail";
}

void FavoriteManager::saveToFavorite(RenderTexture* texture, std::function<void(bool)> done,
                                     std::string folder) {
  // Capturing `done` by reference is enough, as `report` runs only inside this call. An empty
  // `done` is allowed.
  auto report = [&done](bool saved) {
    if (done) done(saved);
  };
  const std::string storage = FileUtility::getStoragePath();
  // Without the Java side there is no shared storage: nothing is written at the file-system root.
  if (storage.empty()) {
    logTagged(LogLevel::Error, kTag, "no shared storage, favourite not saved");
    report(false);
    return;
  }
  if (!texture) {
    logTagged(LogLevel::Error, kTag, "no picture, favourite not saved");
    report(false);
    return;
  }
  const std::string normalDir = normalDirOf(folder);
  const std::string thumbnailDir = thumbnailDirOf(folder);
  // Parents come first, as each folder lies inside the one before.
  FileUtility::createDirectory((storage + "/" + folder).c_str());
  FileUtility::createDirectory(normalDir.c_str());
  FileUtility::createDirectory(thumbnailDir.c_str());

  timeval now{};
  gettimeofday(&now, nullptr);
  const std::string name = freeFavoriteName(normalDir, thumbnailDir, favoriteMillis(now));
  const std::string normalImgPath = normalDir + "/" + name;
  const std::string thumbnailPath = thumbnailDir + "/" + name;

  Image* picture = texture->readImage();
  log("==========================>big normalImgPath:%s", normalImgPath.c_str());
  const bool bigSaved = picture && picture->save(normalImgPath, Alpha::Drop);
  // The thumbnail is tried even when the big picture failed, so the log shows both results; the
  // caller hears true only for the pair.
  const bool smallSaved = saveThumbnail(texture, thumbnailPath);
  log("%s", bigSaved ? "big success" : "big failed");
  log("%s", smallSaved ? "small success" : "small failed");
  report(bigSaved && smallSaved);
}

bool FavoriteManager::saveThumbnail(RenderTexture* texture, const std::string& path) {
  Sprite* sprite = texture->sprite();
  if (!sprite) return false;
  // With anchor and position at the origin, the scaled sprite starts at the small texture's corner
  // and fills it.
  sprite->setAnchor(Vec2(0, 0));
  sprite->setPosition(Vec2(0, 0));
  // The casts cut off fractions: at 0.6 a side of 640 becomes 384, and one of 101 becomes 60.
  const int width = static_cast<int>(sprite->contentSize().width * thumbnailScale);
  const int height = static_cast<int>(sprite->contentSize().height * thumbnailScale);
  RefPtr<RenderTexture> small(RenderTexture::create(width, height));
  if (!small) {
    logTagged(LogLevel::Error, kTag, "cannot make a %d x %d thumbnail", width, height);
    return false;
  }
  // The scale changes only after the small texture exists, so the early return above has nothing
  // to restore.
  sprite->setScale(thumbnailScale);
  small->begin();
  sprite->visit();
  small->end();
  // The sprite belongs to the caller's texture and outlives this call, so its scale goes back to
  // 1. Its anchor and position stay at the origin.
  sprite->setScale(1.0f);
  Image* thumbnail = small->readImage();
  log("==========================>small thumbnailPath:%s", path.c_str());
  return thumbnail && thumbnail->save(path, Alpha::Drop);
}

void FavoriteManager::obtainFavoritePaths(std::vector<std::string>& normalImgPaths,
                                          std::vector<std::string>& thumbnailPaths, std::string folder) {
  const std::string normalDir = normalDirOf(folder);
  if (normalDir.empty()) return;
  getFilesPathByDir(normalDir, normalImgPaths);
  getFilesPathByDir(thumbnailDirOf(folder), thumbnailPaths);
}

void FavoriteManager::getFilesPathByDir(const std::string& dir, std::vector<std::string>& paths) {
  if (!FileUtility::is_dir(dir.c_str())) return;
  std::unique_ptr<DIR, DirCloser> listing(opendir(dir.c_str()));
  if (!listing) {
    log("invalid path");
    return;
  }
  // `readdir` gives no fixed order. The new paths are gathered and sorted on their own, so that
  // entries already in `paths` keep their places.
  std::vector<std::string> found;
  while (const dirent* entry = readdir(listing.get())) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    const std::string path = FileUtility::get_file_path(dir, entry->d_name);
    // This also skips the thumbnail folder, which lies inside the picture folder. The suffix test
    // below is case-sensitive: "1.PNG" is not listed.
    if (!FileUtility::is_file(path.c_str())) continue;
    if (endsWith(path, ".png") || endsWith(path, ".jpg")) found.push_back(path);
  }
  std::sort(found.begin(), found.end(), olderName);
  paths.insert(paths.end(), found.begin(), found.end());
}

// Takes away one file, not the pair: a caller removing a whole favourite passes the picture's path
// and the thumbnail's path in two calls.
bool FavoriteManager::deleteFile(const std::string& path, const std::string& folder) {
  const std::string normalDir = normalDirOf(folder);
  const std::string thumbnailDir = thumbnailDirOf(folder);
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash);
  const std::string name = fileNameOf(path);
  auto refuse = [&path](const char* why) {
    logTagged(LogLevel::Error, kTag, "not deleting %s: %s", path.c_str(), why);
    return false;
  };
  // This has to come first. With empty folder paths a bare file name would match on its empty
  // `dir`, and the subtraction that makes `root` would wrap around.
  if (normalDir.empty()) return refuse("no shared storage");
  // The folder part must equal one of the two paths character for character, so ".../fav/../1.png"
  // is refused: its folder part is ".../fav/..".
  if (name.empty() || name == "." || name == ".." || (dir != normalDir && dir != thumbnailDir))
    return refuse("not a favourite file");
  // The folders themselves must be real folders, so no link leads the removal elsewhere.
  const std::string root = normalDir.substr(0, normalDir.size() - std::strlen("/fav"));
  if (!isRealFolder(root) || !isRealFolder(normalDir) || !isRealFolder(dir))
    return refuse("the favourites folder is not a plain folder");
  struct stat status {};
  // `lstat` reports on a link itself rather than on its target, so a symbolic link fails the
  // regular-file test below.
  if (lstat(path.c_str(), &status) != 0) return refuse(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return refuse("not a regular file");
  if (unlink(path.c_str()) != 0) return refuse(std::strerror(errno));
  return true;
}
