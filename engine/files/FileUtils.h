#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The engine's file utilities (main thread only). One resource search root set by the host,
// more roots searched after it in order, and one writable storage folder.
//
// Name rules:
// - Names are byte-exact: case, spaces, '@' and names without an extension are kept.
// - Look-ups are never cached: every call asks the file system.
// - Reads (fullPath, exists, dirExists, readBytes, readText, list) take an absolute name as it
//   is and search a relative one in the roots, in order.
// - Changes (writeBytes, writeText, removeFile, makeDirs, removeDirs) take an absolute path as
//   it is and a relative one below writablePath(). Anything at or below the resources root is
//   refused with a log line: the engine never changes what the build made.
class FileUtils {
 public:
  // How hard a write tries to reach the disk.
  enum class Sync {
    None,     // temporary file + rename (atomic against crashes of this process)
    Durable,  // also fsyncs the temporary file before the rename and the folder after it
  };

  // Called after the temporary file of a write is complete and before it is renamed over the
  // target (tests use it to kill a writer at that moment). Empty = none.
  using BeforeRenameHook = std::function<void(const std::string& tempPath, const std::string& path)>;

  static FileUtils& instance();
  // Forgets every root, the writable path and the test hook (tests and each test host).
  static void reset();

  // The host's resource root (`--resources`): the first root searched, and read-only.
  // An empty dir clears it. The folder need not exist yet.
  void setResourceRoot(const std::string& dir);
  // With a trailing '/', or "" when unset.
  const std::string& resourceRoot() const { return resourceRoot_; }
  // Adds a root searched after the resource root and the roots added before it.
  void addSearchRoot(const std::string& dir);
  // Every root in search order, each with a trailing '/'.
  std::vector<std::string> searchRoots() const;

  // Absolute name: returned as it is. Relative name: the path in the first root that holds an
  // entry of that name; "" when no root does (no log line).
  std::string fullPath(const std::string& name) const;
  // A regular file (symbolic links followed) at the name.
  bool exists(const std::string& name) const;
  // A folder (symbolic links followed) at the path.
  bool dirExists(const std::string& path) const;

  // The storage folder with a trailing '/', "" until set.
  const std::string& writablePath() const { return writablePath_; }
  // Sets the storage folder (made absolute, trailing '/') and creates it with every missing
  // level. Returns false with a log line when it cannot be created (the path is kept anyway).
  bool setWritablePath(const std::string& dir);

  // The file's bytes; empty with a log line when it cannot be read (a readable empty file
  // gives empty without a log line).
  std::vector<uint8_t> readBytes(const std::string& name) const;
  std::string readText(const std::string& name) const;
  // Same, telling failure apart from an empty file.
  bool readFile(const std::string& name, std::string& out) const;

  // Writes `path + ".tmp"`, then renames it over the target. False with a log line on failure
  // (the target is then untouched and the temporary file removed). The folder must exist.
  bool writeBytes(const std::vector<uint8_t>& data, const std::string& path, Sync sync = Sync::None);
  bool writeBytes(const void* data, size_t size, const std::string& path, Sync sync = Sync::None);
  bool writeText(const std::string& text, const std::string& path, Sync sync = Sync::None);

  // True when a file (or symbolic link) was removed; false without a log line when there was
  // none; false with a log line for a folder or any other failure.
  bool removeFile(const std::string& path);
  // Creates every missing level (mode 0755, less the umask). An existing folder is success;
  // an existing non-folder at any level is a failure with a log line.
  bool makeDirs(const std::string& path);
  // Removes the folder and everything under it without following symbolic links (a link is
  // removed, never its target). Each removal that fails is logged and the rest still tried;
  // true when everything went. A missing path gives false without a log line.
  bool removeDirs(const std::string& path);
  // Entry names of the folder, sorted bytewise, without "." and "..". Empty with a log line
  // when it cannot be read.
  std::vector<std::string> list(const std::string& dir) const;

  // The absolute path a change would act on ("" when a relative path has no writable folder).
  std::string changePath(const std::string& path) const;
  // True when the path is the resources root or below it (symbolic links in the parent
  // folders resolved).
  bool isUnderResources(const std::string& path) const;

  void setBeforeRenameHookForTests(BeforeRenameHook hook) { beforeRename_ = std::move(hook); }

 private:
  FileUtils() = default;
  bool checkWritable(const std::string& path, const std::string& absolute, const char* what) const;
  std::string searchFor(const std::string& name) const;

  std::string resourceRoot_;
  std::vector<std::string> extraRoots_;
  std::string writablePath_;
  BeforeRenameHook beforeRename_;
};

// The file utilities singleton.
FileUtils& files();

}  // namespace engine
