/*
 * Finds, reads, writes and removes files for the engine with POSIX calls. Reads turn a name into a
 * path by trying the search roots in order, while changes go through changePath and then
 * checkWritable before they touch the disk. Roots and the writable folder are stored normalised
 * with a trailing '/', so a relative name can simply be appended. The path tests strip that slash
 * again before they compare. Errors come back as false or an empty result, mostly with a log line,
 * and not as exceptions of this code.
 */
#include "engine/files/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* const kTag = "files";

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// An empty string stays empty, because it means "unset" here; turning it into "/" would make the
// file system root a search root.
std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

// A lone "/" is kept, so the root folder does not become an empty path.
std::string stripSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Absolute and lexically normal (no "." or "..", no doubled '/'); no symbolic link resolved.
std::string absoluteNormal(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(path), ec);
  // Making a path absolute needs the current folder and can fail; the path is then normalised as
  // given.
  if (ec) p = fs::path(path);
  // Purely textual: "/a/b/../c/" becomes "/a/c/". A trailing '/' survives, which is why callers
  // that compare or split paths strip it.
  return p.lexically_normal().string();
}

// Directory roots keep a trailing '/'.
std::string normalRoot(const std::string& dir) {
  if (dir.empty()) return dir;
  return withSlash(stripSlashes(absoluteNormal(dir)));
}

// The parent folder resolved through symbolic links (as far as it exists), plus the last name
// as it is: the entry a change acts on.
std::string resolvedEntry(const std::string& absolute) {
  // Example: with /data/link pointing at /res, "/data/link/x" gives "/res/x". The last name is not
  // resolved, because unlink and rename act on a link itself and not on its target.
  std::string clean = stripSlashes(absoluteNormal(absolute));
  if (clean == "/") return clean;
  fs::path p(clean);
  std::error_code ec;
  fs::path parent = fs::weakly_canonical(p.parent_path(), ec);
  if (ec) parent = p.parent_path();
  return (parent / p.filename()).lexically_normal().string();
}

// Unlike resolvedEntry, this resolves the last name too, since a root that is itself a link has to
// be compared by the folder it leads to. The root may not exist yet, which weakly_canonical
// accepts.
std::string resolvedRoot(const std::string& root) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(fs::path(stripSlashes(root)), ec);
  if (ec) return stripSlashes(root);
  return stripSlashes(canonical.lexically_normal().string());
}

// Expects `dir` without a trailing '/'. The character after the prefix decides: "/a/b" covers
// "/a/b" and "/a/b/c" but not "/a/bc". "/" needs its own case, as in "/x" the character after the
// prefix is 'x'.
bool isAtOrBelow(const std::string& path, const std::string& dir) {
  if (dir.empty()) return false;
  if (dir == "/") return true;
  if (path.size() < dir.size() || path.compare(0, dir.size(), dir) != 0) return false;
  return path.size() == dir.size() || path[dir.size()] == '/';
}

// Follows symbolic links. Any stat failure, a missing entry or a denied folder alike, counts as
// false.
bool statIs(const std::string& path, mode_t kind) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & S_IFMT) == kind;
}

std::string errorText(int error) { return std::strerror(error); }

// write() may take fewer bytes than asked, so the loop goes on from where it stopped, and a call
// interrupted by a signal is repeated. On false, errno still holds the cause for the caller. Size
// 0 succeeds without touching `data`.
bool writeAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A rename is a change to the folder, so the folder itself must be synced for the new name to
// survive a power loss. `error` is set only on failure.
bool syncFolder(const std::string& folder, int& error) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  if (!ok) error = errno;
  ::close(fd);
  return ok;
}

// Removes the tree below `path` (a real folder, not a link) and the folder itself.
bool removeTree(const std::string& path) {
  bool ok = true;
  DIR* dir = ::opendir(path.c_str());
  if (!dir) {
    logTagged(LogLevel::Warn, kTag, "cannot open folder %s: %s", path.c_str(), errorText(errno).c_str());
    ok = false;
  } else {
    // The names are gathered and the folder closed before anything is removed. Deep trees
    // therefore do not hold one open descriptor per level, and entries do not vanish under a
    // running readdir.
    std::vector<std::string> names;
    while (struct dirent* entry = ::readdir(dir)) {
      if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
      names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
      std::string child = path + "/" + name;
      struct stat st;
      if (::lstat(child.c_str(), &st) != 0) {
        // An entry that disappeared in the meantime is as good as removed.
        if (errno == ENOENT) continue;
        logTagged(LogLevel::Warn, kTag, "cannot inspect %s: %s", child.c_str(), errorText(errno).c_str());
        ok = false;
        continue;
      }
      // The lstat above reports a link to a folder as a link, so it falls to unlink and the
      // recursion never leaves the tree through it.
      if (S_ISDIR(st.st_mode)) {
        if (!removeTree(child)) ok = false;
      } else if (::unlink(child.c_str()) != 0 && errno != ENOENT) {
        logTagged(LogLevel::Warn, kTag, "cannot remove %s: %s", child.c_str(), errorText(errno).c_str());
        ok = false;
      }
    }
  }
  // Tried even after a failure above. A folder that still has entries makes rmdir fail, which adds
  // a log line for each parent on the way up.
  if (::rmdir(path.c_str()) != 0) {
    logTagged(LogLevel::Warn, kTag, "cannot remove folder %s: %s", path.c_str(), errorText(errno).c_str());
    ok = false;
  }
  return ok;
}

FileUtils* g_instance = nullptr;

}  // namespace

FileUtils& FileUtils::instance() {
  // Never destroyed: other singletons may still use it while the program ends.
  if (!g_instance) g_instance = new FileUtils();
  return *g_instance;
}

// Clears the fields in place, so references handed out by instance() stay valid.
void FileUtils::reset() {
  FileUtils& f = instance();
  f.resourceRoot_.clear();
  f.extraRoots_.clear();
  f.writablePath_.clear();
  f.beforeRename_ = nullptr;
}

FileUtils& files() { return FileUtils::instance(); }

// An empty dir gives an empty root, which also switches off the read-only check in
// isUnderResources.
void FileUtils::setResourceRoot(const std::string& dir) { resourceRoot_ = normalRoot(dir); }

void FileUtils::addSearchRoot(const std::string& dir) {
  if (dir.empty()) return;
  extraRoots_.push_back(normalRoot(dir));
}

std::vector<std::string> FileUtils::searchRoots() const {
  std::vector<std::string> roots;
  if (!resourceRoot_.empty()) roots.push_back(resourceRoot_);
  roots.insert(roots.end(), extraRoots_.begin(), extraRoots_.end());
  return roots;
}

// An absolute name is returned unchecked, so a missing file shows up later, when it is opened. For
// a relative name an entry of any kind ends the search, a folder included, whereas exists() and
// dirExists() test the kind and go on to the next root.
std::string FileUtils::searchFor(const std::string& name) const {
  if (name.empty()) return std::string();
  if (isAbsolute(name)) return name;
  for (const std::string& root : searchRoots()) {
    std::string candidate = root + name;
    struct stat st;
    if (::stat(candidate.c_str(), &st) == 0) return candidate;
  }
  return std::string();
}

std::string FileUtils::fullPath(const std::string& name) const { return searchFor(name); }

bool FileUtils::exists(const std::string& name) const {
  if (name.empty()) return false;
  if (isAbsolute(name)) return statIs(name, S_IFREG);
  for (const std::string& root : searchRoots()) {
    if (statIs(root + name, S_IFREG)) return true;
  }
  return false;
}

bool FileUtils::dirExists(const std::string& path) const {
  if (path.empty()) return false;
  if (isAbsolute(path)) return statIs(path, S_IFDIR);
  for (const std::string& root : searchRoots()) {
    if (statIs(root + path, S_IFDIR)) return true;
  }
  return false;
}

bool FileUtils::setWritablePath(const std::string& dir) {
  if (dir.empty()) {
    writablePath_.clear();
    return true;
  }
  writablePath_ = normalRoot(dir);
  return makeDirs(writablePath_);
}

bool FileUtils::readFile(const std::string& name, std::string& out) const {
  // Cleared up front and again on a read error, so `out` is empty after a failure. readText relies
  // on this when it ignores the result.
  out.clear();
  std::string path = searchFor(name);
  if (path.empty()) {
    logTagged(LogLevel::Warn, kTag, "cannot read %s: not found", name.c_str());
    return false;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a FIFO must not block
  if (fd < 0) {
    logTagged(LogLevel::Warn, kTag, "cannot read %s: %s", path.c_str(), errorText(errno).c_str());
    return false;
  }
  struct stat st;
  // Asks about the open descriptor, not the path, so the answer fits the file being read even if
  // the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    // Saved first, because close() may overwrite errno.
    int error = errno;
    ::close(fd);
    logTagged(LogLevel::Warn, kTag, "cannot read %s: %s", path.c_str(), errorText(error).c_str());
    return false;
  }
  // Opening a folder read-only succeeds, so the kind has to be checked here.
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    logTagged(LogLevel::Warn, kTag, "cannot read %s: %s", path.c_str(),
              S_ISDIR(st.st_mode) ? "is a folder" : "not a regular file");
    return false;
  }
  // The size is a hint for the allocation. The loop below reads up to the end of the file, so one
  // that grows, or reports size 0 as many /proc files do, is still read in full.
  if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      out.clear();
      logTagged(LogLevel::Warn, kTag, "cannot read %s: %s", path.c_str(), errorText(error).c_str());
      return false;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

std::vector<uint8_t> FileUtils::readBytes(const std::string& name) const {
  std::string data;
  if (!readFile(name, data)) return {};
  return std::vector<uint8_t>(data.begin(), data.end());
}

std::string FileUtils::readText(const std::string& name) const {
  std::string data;
  readFile(name, data);
  return data;
}

// Does not normalise the result. An empty return covers both an empty path and a missing writable
// folder; checkWritable tells them apart by looking at the original path.
std::string FileUtils::changePath(const std::string& path) const {
  if (path.empty()) return std::string();
  if (isAbsolute(path)) return path;
  if (writablePath_.empty()) return std::string();
  return writablePath_ + path;
}

// Two comparisons, since either can miss a case. The textual one catches a path spelled below the
// root even if a link inside leads elsewhere; the resolved one catches a path spelled outside that
// reaches the root through a link.
bool FileUtils::isUnderResources(const std::string& path) const {
  if (resourceRoot_.empty() || path.empty()) return false;
  std::string absolute = stripSlashes(absoluteNormal(path));
  if (isAtOrBelow(absolute, stripSlashes(resourceRoot_))) return true;
  return isAtOrBelow(resolvedEntry(absolute), resolvedRoot(resourceRoot_));
}

// The gate before each change. `what` is the verb put into the log line, as in "cannot remove
// folder". Once this returns true, `absolute` is not empty, so writeBytes may call back() on it.
bool FileUtils::checkWritable(const std::string& path, const std::string& absolute, const char* what) const {
  if (absolute.empty()) {
    if (path.empty()) {
      logTagged(LogLevel::Warn, kTag, "cannot %s: empty path", what);
    } else {
      logTagged(LogLevel::Warn, kTag, "cannot %s %s: no writable folder for a relative path", what, path.c_str());
    }
    return false;
  }
  if (isUnderResources(absolute)) {
    logTagged(LogLevel::Warn, kTag, "refused to %s %s: the resources folder is read-only", what, absolute.c_str());
    return false;
  }
  return true;
}

bool FileUtils::writeBytes(const std::vector<uint8_t>& data, const std::string& path, Sync sync) {
  return writeBytes(data.data(), data.size(), path, sync);
}

bool FileUtils::writeText(const std::string& text, const std::string& path, Sync sync) {
  return writeBytes(text.data(), text.size(), path, sync);
}

bool FileUtils::writeBytes(const void* data, size_t size, const std::string& path, Sync sync) {
  std::string target = changePath(path);
  if (!checkWritable(path, target, "write")) return false;
  if (target.back() == '/') {
    logTagged(LogLevel::Warn, kTag, "cannot write %s: is a folder name", target.c_str());
    return false;
  }
  // The temporary file sits beside the target, because rename() replaces a file in one step only
  // within one file system. O_TRUNC discards what an interrupted earlier write may have left
  // there.
  std::string temp = target + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    logTagged(LogLevel::Warn, kTag, "cannot write %s: %s", temp.c_str(), errorText(errno).c_str());
    return false;
  }
  bool ok = writeAll(fd, static_cast<const uint8_t*>(data), size);
  int error = ok ? 0 : errno;
  // Must come before the rename; otherwise a power loss could leave the new name pointing at data
  // that never reached the disk.
  if (ok && sync == Sync::Durable && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  // The descriptor is closed in either case. close() can report a delayed write error, but it does
  // not replace an earlier one.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    logTagged(LogLevel::Warn, kTag, "cannot write %s: %s", temp.c_str(), errorText(error).c_str());
    return false;
  }
  if (beforeRename_) {
    // Runs a copy, so a hook that replaces or clears itself does not destroy the function being
    // executed.
    BeforeRenameHook hook = beforeRename_;
    hook(temp, target);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = errno;
    ::unlink(temp.c_str());
    logTagged(LogLevel::Warn, kTag, "cannot replace %s: %s", target.c_str(), errorText(error).c_str());
    return false;
  }
  if (sync == Sync::Durable) {
    std::string folder = fs::path(target).parent_path().string();
    if (folder.empty()) folder = "/";
    if (!syncFolder(folder, error)) {
      logTagged(LogLevel::Warn, kTag, "cannot sync folder %s: %s", folder.c_str(), errorText(error).c_str());
      return false;
    }
  }
  return true;
}

bool FileUtils::removeFile(const std::string& path) {
  std::string target = changePath(path);
  if (!checkWritable(path, target, "remove")) return false;
  struct stat st;
  if (::lstat(target.c_str(), &st) != 0) {
    // ENOTDIR means that a parent in the path is a file, so there is nothing at the target either.
    if (errno == ENOENT || errno == ENOTDIR) return false;
    logTagged(LogLevel::Warn, kTag, "cannot remove %s: %s", target.c_str(), errorText(errno).c_str());
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    logTagged(LogLevel::Warn, kTag, "cannot remove %s: is a folder", target.c_str());
    return false;
  }
  if (::unlink(target.c_str()) != 0) {
    if (errno == ENOENT) return false;
    logTagged(LogLevel::Warn, kTag, "cannot remove %s: %s", target.c_str(), errorText(errno).c_str());
    return false;
  }
  return true;
}

bool FileUtils::makeDirs(const std::string& path) {
  std::string target = changePath(path);
  if (!checkWritable(path, target, "create folder")) return false;
  target = stripSlashes(absoluteNormal(target));
  // Every prefix ending before a '/', then the whole path.
  std::vector<std::string> levels;
  // Starts at 1 to skip the leading '/': "/a/b/c" gives "/a" and "/a/b", and the whole path is
  // added after the loop. Normalising first keeps ".." and doubled slashes out of the levels.
  for (size_t i = 1; i < target.size(); ++i) {
    if (target[i] == '/') levels.push_back(target.substr(0, i));
  }
  levels.push_back(target);
  for (const std::string& level : levels) {
    struct stat st;
    // stat follows links, so a link to a folder serves as an existing level.
    if (::stat(level.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;
      logTagged(LogLevel::Warn, kTag, "cannot create folder %s: %s is not a folder", target.c_str(), level.c_str());
      return false;
    }
    if (errno != ENOENT) {
      logTagged(LogLevel::Warn, kTag, "cannot create folder %s: %s: %s", target.c_str(), level.c_str(),
                errorText(errno).c_str());
      return false;
    }
    if (::mkdir(level.c_str(), 0755) != 0) {
      int error = errno;
      // Another process may have created the folder since the stat; that is fine as long as it is
      // a folder. `error` was saved above because statIs can change errno.
      if (error == EEXIST && statIs(level, S_IFDIR)) continue;
      logTagged(LogLevel::Warn, kTag, "cannot create folder %s: %s", level.c_str(), errorText(error).c_str());
      return false;
    }
  }
  return true;
}

bool FileUtils::removeDirs(const std::string& path) {
  std::string target = changePath(path);
  if (!checkWritable(path, target, "remove folder")) return false;
  // The trailing '/' has to go before lstat: "link/" would be followed to its target, "link" is
  // seen as the link.
  target = stripSlashes(absoluteNormal(target));
  if (target == "/") {
    logTagged(LogLevel::Warn, kTag, "refused to remove folder /");
    return false;
  }
  struct stat st;
  if (::lstat(target.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    logTagged(LogLevel::Warn, kTag, "cannot remove folder %s: %s", target.c_str(), errorText(errno).c_str());
    return false;
  }
  if (S_ISLNK(st.st_mode)) {
    // The link itself goes; what it points at stays.
    if (::unlink(target.c_str()) != 0) {
      logTagged(LogLevel::Warn, kTag, "cannot remove %s: %s", target.c_str(), errorText(errno).c_str());
      return false;
    }
    return true;
  }
  if (!S_ISDIR(st.st_mode)) {
    logTagged(LogLevel::Warn, kTag, "cannot remove folder %s: not a folder", target.c_str());
    return false;
  }
  return removeTree(target);
}

std::vector<std::string> FileUtils::list(const std::string& dir) const {
  std::vector<std::string> names;
  std::string path;
  if (isAbsolute(dir)) {
    path = dir;
  } else {
    // The first root that has the folder wins; contents of several roots are not merged. An empty
    // `dir` lists the first root that exists.
    for (const std::string& root : searchRoots()) {
      if (statIs(root + dir, S_IFDIR)) {
        path = root + dir;
        break;
      }
    }
    if (path.empty()) {
      logTagged(LogLevel::Warn, kTag, "cannot list %s: not found", dir.c_str());
      return names;
    }
  }
  DIR* d = ::opendir(path.c_str());
  if (!d) {
    logTagged(LogLevel::Warn, kTag, "cannot list %s: %s", path.c_str(), errorText(errno).c_str());
    return names;
  }
  while (struct dirent* entry = ::readdir(d)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names.emplace_back(entry->d_name);
  }
  ::closedir(d);
  // readdir gives no particular order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
