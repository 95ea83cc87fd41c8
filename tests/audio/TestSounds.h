#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio_test {

// A sine tone to encode.
struct Tone {
  int rate = 44100;
  int channels = 1;
  double seconds = 0.5;
  double frequency = 440.0;
  double amplitude = 0.5;
};

// The tone as a constant-bitrate MP3 stream with a LAME tag (so the decoder trims the
// encoder's delay and padding and the decoded length is the tone's).
std::vector<uint8_t> encodeTone(const Tone& tone);

// A fresh temporary folder, removed with everything in it at destruction.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // Writes the bytes to `name` inside the folder; returns the full path.
  std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const;

 private:
  std::string path_;
};

}  // namespace audio_test
