/*
 * Decodes MP3 data held in memory to 16-bit samples through libmpg123. The decoder pulls its bytes
 * through two callbacks that treat a shared byte vector as a file. Opening a stream checks the
 * first bytes, fixes the output format, decodes a little as proof and rewinds, so a stream handed
 * out is ready to read from its first frame. Reads then continue until the data ends or the
 * decoder gives up, and that state lasts until a rewind. Whole-file decoding is built on the same
 * stream.
 */
#include "engine/audio/Mp3Stream.h"

#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace engine::audio {
namespace {

// libmpg123 wants its global setup done before a handle is created; call_once makes threads that
// open their first streams together wait for it.
void initDecoderOnce() {
  static std::once_flag once;
  std::call_once(once, [] { mpg123_init(); });
}

ssize_t readSource(void* handle, void* buffer, size_t size) {
  auto* source = static_cast<MemorySource*>(handle);
  const Bytes& data = *source->data;
  // The position never exceeds the size, because seekSource refuses such targets, so the
  // subtraction cannot wrap. At the end the count is 0, which the decoder takes as end of file.
  size_t count = std::min(size, data.size() - source->position);
  std::memcpy(buffer, data.data() + source->position, count);
  source->position += count;
  return static_cast<ssize_t>(count);
}

off_t seekSource(void* handle, off_t offset, int whence) {
  auto* source = static_cast<MemorySource*>(handle);
  off_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<off_t>(source->position);
  if (whence == SEEK_END) base = static_cast<off_t>(source->data->size());
  off_t target = base + offset;
  // The end itself is a valid target. With 1000 bytes, SEEK_END and -128 give 872; a refused seek
  // leaves the position unchanged.
  if (target < 0 || target > static_cast<off_t>(source->data->size())) return -1;
  source->position = static_cast<size_t>(target);
  return target;
}

}  // namespace

bool looksLikeMpeg(const Bytes& data) {
  if (data.size() >= 3 && data[0] == 'I' && data[1] == 'D' && data[2] == '3') return true;
  // 11 set bits of frame sync, then a layer field that is not the reserved 00.
  return data.size() >= 4 && data[0] == 0xFF && (data[1] & 0xE0) == 0xE0 && (data[1] & 0x06) != 0;
}

std::unique_ptr<Mp3Stream> Mp3Stream::open(std::shared_ptr<const Bytes> data) {
  if (!data || !looksLikeMpeg(*data)) return nullptr;
  std::unique_ptr<Mp3Stream> stream(new Mp3Stream(std::move(data)));
  if (!stream->start()) return nullptr;
  return stream;
}

Mp3Stream::Mp3Stream(std::shared_ptr<const Bytes> data) { source_.data = std::move(data); }

Mp3Stream::~Mp3Stream() {
  if (!handle_) return;
  mpg123_close(handle_);
  mpg123_delete(handle_);
}

bool Mp3Stream::start() {
  initDecoderOnce();
  int error = MPG123_OK;
  handle_ = mpg123_new(nullptr, &error);
  if (!handle_) return false;
  mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // 16-bit output at the file's own rate and channels; the mixer converts the rate.
  mpg123_format_none(handle_);
  const long* rates = nullptr;
  size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (size_t i = 0; i < rateCount; ++i) {
    mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
  if (mpg123_replace_reader_handle(handle_, readSource, seekSource, nullptr) != MPG123_OK) return false;
  // The decoder keeps the address of source_, so the stream must stay at one place in memory while
  // the handle is open.
  if (mpg123_open_handle(handle_, &source_) != MPG123_OK) return false;
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  if (mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK) return false;
  // Besides matching the mixer, this keeps the probe below within its buffer and the frame size in
  // read above zero.
  if (rate <= 0 || (channels != 1 && channels != 2) || encoding != MPG123_ENC_SIGNED_16) return false;
  rate_ = static_cast<int>(rate);
  channels_ = channels;
  // Later frames must keep this format: the mixer knows one rate per sound.
  mpg123_format_none(handle_);
  mpg123_format(handle_, rate, channels, MPG123_ENC_SIGNED_16);
  // A header alone is not enough: something must decode.
  int16_t probe[2 * 1152];
  if (read(probe, 1152) == 0) return false;
  // Returns to the start so the probed frames are not lost, and clears ended_, which a very short
  // sound may already have set.
  return rewind();
}

size_t Mp3Stream::read(int16_t* out, size_t frames) {
  size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(channels_);
  auto* bytes = reinterpret_cast<unsigned char*>(out);
  size_t wanted = frames * frameBytes;
  size_t filled = 0;
  while (filled < wanted && !ended_) {
    size_t done = 0;
    int result = mpg123_read(handle_, bytes + filled, wanted - filled, &done);
    filled += done;
    // Only announces the format; the samples follow on the next call, so this must not count as
    // the end.
    if (result == MPG123_NEW_FORMAT) continue;
    // The end, or damage the decoder cannot get past: what decoded so far is the sound.
    if (result != MPG123_OK || done == 0) ended_ = true;
  }
  // Counts whole frames: 4096 bytes of stereo are 1024 frames.
  return filled / frameBytes;
}

bool Mp3Stream::rewind() {
  ended_ = false;
  return mpg123_seek(handle_, 0, SEEK_SET) >= 0;
}

double Mp3Stream::lengthSeconds() {
  if (mpg123_scan(handle_) != MPG123_OK) return 0.0;
  off_t samples = mpg123_length(handle_);
  rewind();
  return samples > 0 ? static_cast<double>(samples) / rate_ : 0.0;
}

std::optional<Pcm> decodeWhole(std::shared_ptr<const Bytes> data) {
  std::unique_ptr<Mp3Stream> stream = Mp3Stream::open(std::move(data));
  if (!stream) return std::nullopt;
  Pcm pcm;
  pcm.rate = stream->rate();
  pcm.channels = stream->channels();
  const size_t chunk = 4096;
  size_t frames = 0;
  for (;;) {
    pcm.samples.resize((frames + chunk) * static_cast<size_t>(pcm.channels));
    // The target address is computed anew each round, as the resize may have moved the samples.
    size_t got = stream->read(pcm.samples.data() + frames * static_cast<size_t>(pcm.channels), chunk);
    frames += got;
    // A short read means the end. 10000 frames arrive as 4096, 4096 and 1808, and the spare room
    // is then cut off.
    if (got < chunk) break;
  }
  pcm.samples.resize(frames * static_cast<size_t>(pcm.channels));
  pcm.samples.shrink_to_fit();
  if (frames == 0) return std::nullopt;
  return pcm;
}

}  // namespace engine::audio
