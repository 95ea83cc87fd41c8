/*
 * Turns a path into playable sound data and keeps the result under the path exactly as asked. Both
 * kinds pass the same check (existence, reading, a look at the content) and then part: effects are
 * decoded whole, while music is only opened to prove that it decodes and to learn its length.
 * Failures are not cached, so a failed path is tried again at each request.
 */
#include "engine/audio/SoundLibrary.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine::audio {
namespace {

bool readWholeFile(const std::string& fullPath, Bytes& out) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

std::shared_ptr<const Pcm> SoundLibrary::effect(const std::string& path) {
  auto cached = effects_.find(path);
  if (cached != effects_.end()) return cached->second;
  std::shared_ptr<const Bytes> bytes = readChecked(path);
  if (!bytes) return nullptr;
  std::optional<Pcm> pcm = decodeWhole(bytes);
  if (!pcm) {
    reportOnce(path, "not decodable MP3");
    return nullptr;
  }
  auto shared = std::make_shared<const Pcm>(std::move(*pcm));
  effects_[path] = shared;
  return shared;
}

std::shared_ptr<const EncodedSound> SoundLibrary::music(const std::string& path) {
  auto cached = music_.find(path);
  if (cached != music_.end()) return cached->second;
  std::shared_ptr<const Bytes> bytes = readChecked(path);
  if (!bytes) return nullptr;
  std::unique_ptr<Mp3Stream> stream = Mp3Stream::open(bytes);
  if (!stream) {
    reportOnce(path, "not decodable MP3");
    return nullptr;
  }
  auto sound = std::make_shared<EncodedSound>();
  // Only the encoded bytes are kept; the stream opened above goes away on return.
  sound->bytes = bytes;
  sound->seconds = stream->lengthSeconds();
  music_[path] = sound;
  return sound;
}

// Drops the cache's own references; a caller still holding a shared pointer keeps its data.
void SoundLibrary::clear() {
  effects_.clear();
  music_.clear();
  reported_.clear();
}

// Only regular files are read, by our own reader, so a failure gives one line of ours.
std::shared_ptr<const Bytes> SoundLibrary::readChecked(const std::string& path) {
  if (path.empty() || !files().exists(path)) {
    reportOnce(path, "no such file");
    return nullptr;
  }
  auto bytes = std::make_shared<Bytes>();
  if (!readWholeFile(files().fullPath(path), *bytes)) {
    reportOnce(path, "cannot read");
    return nullptr;
  }
  if (!looksLikeMpeg(*bytes)) {
    reportOnce(path, "not MP3 data");
    return nullptr;
  }
  return bytes;
}

void SoundLibrary::reportOnce(const std::string& path, const char* why) {
  // The second member is false when the path is already in the set, so a later failure stays
  // silent even if its reason differs.
  if (!reported_.insert(path).second) return;
  logAt(LogLevel::Warn, "sound \"%s\": %s", path.c_str(), why);
}

}  // namespace engine::audio
