#pragma once

#include <string>

namespace assets::check {

// What decoding a whole MP3 file gives.
struct Mp3Probe {
  bool decoded = false;
  std::string error;
  long rate = 0;
  int channels = 0;
  long frames = 0;  // samples per channel

  double seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }
};

// Decodes the file with libmpg123, recognising the format by content whatever the file's name.
Mp3Probe probeMp3(const std::string& path);

}  // namespace assets::check
