#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/Mp3Stream.h"
#include "engine/audio/Pcm.h"

namespace engine::audio {

// Music kept in its encoded form (it is streamed) with its decoded length.
struct EncodedSound {
  std::shared_ptr<const Bytes> bytes;
  double seconds = 0.0;
};

// Finds, checks and caches sounds by the path the game gives (resolved through the file
// utilities). A path that is missing or does not decode is logged once and gives null.
class SoundLibrary {
 public:
  // Decoded whole on first use, then cached.
  std::shared_ptr<const Pcm> effect(const std::string& path);
  // Checked and cached encoded; decoding happens while it plays.
  std::shared_ptr<const EncodedSound> music(const std::string& path);

  void unloadEffect(const std::string& path) { effects_.erase(path); }
  void unloadMusic(const std::string& path) { music_.erase(path); }
  // Drops every cached sound and forgets which paths were reported.
  void clear();

 private:
  std::shared_ptr<const Bytes> readChecked(const std::string& path);
  void reportOnce(const std::string& path, const char* why);

  std::map<std::string, std::shared_ptr<const Pcm>> effects_;
  std::map<std::string, std::shared_ptr<const EncodedSound>> music_;
  std::set<std::string> reported_;
};

}  // namespace engine::audio
