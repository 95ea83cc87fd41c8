#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Pcm.h"

struct mpg123_handle_struct;

namespace engine::audio {

using Bytes = std::vector<uint8_t>;

// True when the data starts like an MP3 file: an ID3v2 tag or an MPEG audio frame sync.
// The extension of a file says nothing; this is the only format test.
bool looksLikeMpeg(const Bytes& data);

// What the decoder reads from: the bytes and a read position.
struct MemorySource {
  std::shared_ptr<const Bytes> data;
  size_t position = 0;
};

// libmpg123 decoding from bytes in memory, one stream at a time. Not thread-safe: one thread
// uses a stream at a time (it may be handed over to another).
class Mp3Stream {
 public:
  // Null when the data is not MP3 or no frame in it decodes.
  static std::unique_ptr<Mp3Stream> open(std::shared_ptr<const Bytes> data);
  ~Mp3Stream();
  Mp3Stream(const Mp3Stream&) = delete;
  Mp3Stream& operator=(const Mp3Stream&) = delete;

  int rate() const { return rate_; }
  int channels() const { return channels_; }

  // Up to `frames` frames (interleaved samples) into `out`; fewer only at the end of the data.
  size_t read(int16_t* out, size_t frames);
  // Back to the first frame; false when the decoder cannot seek.
  bool rewind();
  // The whole decoded length in seconds, from a frame scan (no decoding); the read position
  // goes back to the start.
  double lengthSeconds();

 private:
  explicit Mp3Stream(std::shared_ptr<const Bytes> data);
  bool start();

  MemorySource source_;
  mpg123_handle_struct* handle_ = nullptr;
  int rate_ = 0;
  int channels_ = 0;
  bool ended_ = false;
};

// Decodes the whole stream; empty when the data is not decodable MP3.
std::optional<Pcm> decodeWhole(std::shared_ptr<const Bytes> data);

}  // namespace engine::audio
