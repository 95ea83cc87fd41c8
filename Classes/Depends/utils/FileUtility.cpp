/*
 * Wraps POSIX file calls for creating, testing and emptying files and folders, returning a bool
 * and logging failed folder creation and removals. The kind checks use lstat, so a symbolic link
 * counts as neither file nor folder, and the recursive emptying relies on this to stay inside the
 * given folder. removeDir picks the work by kind, and emptyFolder calls itself for subfolders.
 */
#include "Depends/utils/FileUtility.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "shell/BromSystemFunction.h"

using engine::logAt;
using engine::LogLevel;

namespace {

// Lets unique_ptr close the folder handle on every way out of emptyFolder.
struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

bool hasMode(const char* path, mode_t type) {
  struct stat status {};
  return path && lstat(path, &status) == 0 && (status.st_mode & S_IFMT) == type;
}

bool removeFileLogged(const std::string& path) {
  if (unlink(path.c_str()) == 0) return true;
  logAt(LogLevel::Error, "cannot remove %s: %s", path.c_str(), std::strerror(errno));
  return false;
}

// Empties `path`, which lstat has shown to be a folder.
bool emptyFolder(const std::string& path) {
  std::unique_ptr<DIR, DirCloser> dir(opendir(path.c_str()));
  if (!dir) {
    logAt(LogLevel::Error, "cannot list %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  // A failure is remembered but does not stop the loop, so as much as possible is removed.
  bool allRemoved = true;
  while (const dirent* entry = readdir(dir.get())) {
    // readdir also lists the folder itself and its parent; following them would recurse without
    // end or empty the wrong folder.
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    const std::string child = FileUtility::get_file_path(path, entry->d_name);
    if (FileUtility::is_dir(child.c_str())) {
      if (!emptyFolder(child)) allRemoved = false;
      // Tried even after a failed emptying; the folder is then not empty, so rmdir fails and that
      // is logged as well.
      if (rmdir(child.c_str()) != 0) {
        logAt(LogLevel::Error, "cannot remove %s: %s", child.c_str(), std::strerror(errno));
        allRemoved = false;
      }
    } else if (FileUtility::is_file(child.c_str())) {
      // Links and other special entries match neither branch and stay. One inside a subfolder
      // makes the rmdir of that subfolder fail; one directly in the top folder does not change the
      // result.
      if (!removeFileLogged(child)) allRemoved = false;
    }
  }
  return allRemoved;
}

}  // namespace

bool FileUtility::createDirectory(const char* path) {
  if (!path || !path[0]) return false;
  // Makes one level: a missing parent is a failure.
  if (mkdir(path, 0755) == 0) return true;
  if (errno == EEXIST && is_dir(path)) return true;
  logAt(LogLevel::Error, "cannot create the folder %s: %s", path,
        errno == EEXIST ? "a file of that name exists" : std::strerror(errno));
  return false;
}

std::string FileUtility::getFileDirectory(const std::string& path) {
  const size_t slash = path.rfind('/');
  // "/a/b.png" has its last slash at index 2 and gives "/a"; "/b.png" has it at 0 and comes back
  // whole.
  if (slash == std::string::npos || slash < 2) return path;
  return path.substr(0, slash);
}

bool FileUtility::isFileExist(const std::string& path) {
  if (path.empty()) return false;
  // Tests whether the file opens for reading, so one without read permission counts as missing.
  // Unlike is_file, this follows links.
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return false;
  std::fclose(file);
  return true;
}

bool FileUtility::createFile(const std::string& path) {
  if (path.empty()) return false;
  FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  return std::fclose(file) == 0;
}

std::string FileUtility::getStoragePath() { return BromSystemFunction().getSDCardPath(); }

bool FileUtility::removeDir(const std::string& path) {
  if (is_file(path.c_str())) return removeFileLogged(path);
  if (is_dir(path.c_str())) return emptyFolder(path);
  // A missing path counts as success, since there is nothing to remove.
  return true;
}

bool FileUtility::is_file(const char* path) { return hasMode(path, S_IFREG); }

bool FileUtility::is_dir(const char* path) { return hasMode(path, S_IFDIR); }

std::string FileUtility::get_file_path(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}
