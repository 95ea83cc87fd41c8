/*
 * Drives LAME from float samples to a finished byte stream: an encoder is configured, fed in
 * chunks, flushed, and then asked for the tag that overwrites the start of the stream. A smart
 * pointer owns the encoder, so a throw at a later step still closes it. Negative results from the
 * LAME calls that are checked become exceptions.
 */
#include "tools/assets/sounds/Mp3Encoder.h"

#include <lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace assets::sound {
namespace {

struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using LameEncoder = std::unique_ptr<lame_global_flags, LameCloser>;

LameEncoder openEncoder(int kilobitsPerSecond) {
  LameEncoder encoder(lame_init());
  if (!encoder) throw std::runtime_error("mp3: the encoder could not start");
  lame_set_num_channels(encoder.get(), 1);
  lame_set_mode(encoder.get(), MONO);
  lame_set_in_samplerate(encoder.get(), kSampleRate);
  lame_set_out_samplerate(encoder.get(), kSampleRate);
  lame_set_brate(encoder.get(), kilobitsPerSecond);
  lame_set_quality(encoder.get(), 7);  // fast; plenty for short game sounds
  lame_set_bWriteVbrTag(encoder.get(), 1);
  // An ID3 tag would sit before the first audio frame, and the copy to the start of the stream in
  // encodeMp3 would then land on the wrong bytes.
  lame_set_write_id3tag_automatic(encoder.get(), 0);
  if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("mp3: the encoder refused its settings");
  return encoder;
}

void check(int written, const char* step) {
  if (written < 0) throw std::runtime_error(std::string("mp3: ") + step + " failed");
}

}  // namespace

std::vector<unsigned char> encodeMp3(const Samples& samples, int kilobitsPerSecond) {
  LameEncoder encoder = openEncoder(kilobitsPerSecond);
  constexpr int kChunk = 8192;
  // The worst case the encoder documents for one call: 1.25 × samples + 7200 bytes.
  std::vector<unsigned char> chunk(kChunk * 5 / 4 + 7200);
  std::vector<unsigned char> stream;
  for (std::size_t done = 0; done < samples.size(); done += kChunk) {
    const int count = static_cast<int>(std::min<std::size_t>(kChunk, samples.size() - done));
    // The input is mono, so one pointer serves as both left and right. The result is a byte count,
    // which may be 0 while LAME is still buffering.
    const int written =
        lame_encode_buffer_ieee_float(encoder.get(), samples.data() + done, samples.data() + done, count,
                                      chunk.data(), static_cast<int>(chunk.size()));
    check(written, "encoding");
    stream.insert(stream.end(), chunk.begin(), chunk.begin() + written);
  }
  // Drains the frames LAME still holds. This has to come before the tag is fetched, because the
  // tag describes the whole stream.
  const int flushed = lame_encode_flush(encoder.get(), chunk.data(), static_cast<int>(chunk.size()));
  check(flushed, "flushing");
  stream.insert(stream.end(), chunk.begin(), chunk.begin() + flushed);

  // The first frame was written as a placeholder; it now receives the LAME tag.
  const std::size_t tagSize = lame_get_lametag_frame(encoder.get(), chunk.data(), chunk.size());
  if (tagSize > 0 && tagSize <= stream.size()) std::copy_n(chunk.begin(), tagSize, stream.begin());
  return stream;
}

}  // namespace assets::sound
