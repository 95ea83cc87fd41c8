#pragma once

#include <sys/time.h>

#include <cstdint>
#include <string>

// The wall-clock milliseconds that name an album photo, kept in 32 bits as the photo names
// always were: the value wraps about every 49.7 days and can be negative.
int32_t photoMillis(const timeval& now);

// folder + "/" + "%ld.jpg" of the first number from `millis` on (wrapping in 32 bits) whose
// file does not exist yet, so a photo never replaces an earlier one.
std::string freePhotoPath(const std::string& folder, int32_t millis);
