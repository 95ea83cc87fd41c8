/*
 * Decodes an MP3 file from start to end to learn its format and its true length. The probe comes
 * back with an error text if opening, decoding or the final sample count fails.
 */
#include "tools/assets/check/Mp3Probe.h"

#include <mpg123.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace assets::check {
namespace {

struct HandleCloser {
  void operator()(mpg123_handle* handle) const {
    mpg123_close(handle);
    mpg123_delete(handle);
  }
};
using Decoder = std::unique_ptr<mpg123_handle, HandleCloser>;

}  // namespace

Mp3Probe probeMp3(const std::string& path) {
  Mp3Probe probe;
  int status = MPG123_OK;
  int encoding = 0;
  // From here on every return path closes and deletes the handle through HandleCloser.
  Decoder decoder(mpg123_new(nullptr, &status));
  if (!decoder) {
    probe.error = mpg123_plain_strerror(status);
    return probe;
  }
  if (mpg123_open(decoder.get(), path.c_str()) != MPG123_OK ||
      mpg123_getformat(decoder.get(), &probe.rate, &probe.channels, &encoding) != MPG123_OK) {
    probe.error = mpg123_strerror(decoder.get());
    return probe;
  }
  std::vector<unsigned char> buffer(1 << 16);
  std::size_t bytes = 0;
  long totalBytes = 0;
  while ((status = mpg123_read(decoder.get(), buffer.data(), buffer.size(), &bytes)) == MPG123_OK ||
         status == MPG123_NEW_FORMAT)
    totalBytes += static_cast<long>(bytes);
  // The call that ends the loop can still deliver bytes along with its final status.
  totalBytes += static_cast<long>(bytes);
  if (status != MPG123_DONE) {
    probe.error = mpg123_strerror(decoder.get());
    return probe;
  }
  // With 16-bit stereo a frame is 2 * 2 = 4 bytes, so 176400 bytes give 44100 frames.
  const long bytesPerFrame = static_cast<long>(mpg123_encsize(encoding)) * std::max(probe.channels, 1);
  probe.frames = totalBytes / bytesPerFrame;
  probe.decoded = probe.frames > 0;
  if (!probe.decoded) probe.error = "no samples";
  return probe;
}

}  // namespace assets::check
