/*
 * Names photos after the clock: photoMillis cuts the time to 32 bits, and freePhotoPath counts up
 * from that number until lstat finds no entry.
 */
#include "shell/AlbumPhotoName.h"

#include <sys/stat.h>

#include "engine/core/Log.h"

int32_t photoMillis(const timeval& now) {
  const uint64_t millis =
      static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_usec) / 1000u;
  return static_cast<int32_t>(static_cast<uint32_t>(millis));
}

std::string freePhotoPath(const std::string& folder, int32_t millis) {
  // Counted unsigned so that the step after 2147483647 wraps to -2147483648 without signed
  // overflow.
  uint32_t number = static_cast<uint32_t>(millis);
  for (;;) {
    std::string path =
        folder + "/" + engine::formatString("%ld.jpg", static_cast<long>(static_cast<int32_t>(number)));
    struct stat status {};
    // Any entry counts as taken, a dangling symbolic link included.
    if (lstat(path.c_str(), &status) != 0) return path;
    ++number;
  }
}
