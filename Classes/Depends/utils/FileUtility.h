#pragma once

#include <string>

// File-system helpers for the album photos and the favourites store. Paths are plain strings of
// any length; nothing here follows a symbolic link when it changes the file system.
class FileUtility {
 public:
  // Creates one folder (mode 0755, the umask left alone). True when it was made or a folder
  // is already there; a file of that name is a failure.
  static bool createDirectory(const char* path);
  // The text before the last '/' when that '/' stands at index 2 or later, else the path.
  static std::string getFileDirectory(const std::string& path);
  static bool isFileExist(const std::string& path);
  // Creates or truncates the file.
  static bool createFile(const std::string& path);
  // The device's shared storage as the Java side reports it ("" when not connected).
  static std::string getStoragePath();
  // A file is removed; a folder is emptied recursively and kept. Symbolic links are neither
  // followed nor removed. Every failed removal is logged and makes the result false.
  static bool removeDir(const std::string& path);

  // The path itself, symbolic links not followed.
  static bool is_file(const char* path);
  static bool is_dir(const char* path);
  // dir, a '/' unless dir already ends with one, then name; an empty dir gives name alone.
  static std::string get_file_path(const std::string& dir, const std::string& name);
};
