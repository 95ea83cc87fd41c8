/*
 * Builds MP3 test input in memory and gives it a place on disk. The encoder steps run in a fixed
 * order: settings, parameter check, encode, flush, then the tag frame, whose contents are final
 * only after the flush. A written file lasts only as long as the TempFolder object that holds it.
 */
#include "TestSounds.h"

#include <lame.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace audio_test {
namespace {

struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

}  // namespace

std::vector<uint8_t> encodeTone(const Tone& tone) {
  std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
  lame_set_num_channels(lame.get(), tone.channels);
  lame_set_mode(lame.get(), tone.channels == 1 ? MONO : JOINT_STEREO);
  lame_set_in_samplerate(lame.get(), tone.rate);
  lame_set_out_samplerate(lame.get(), tone.rate);
  lame_set_brate(lame.get(), 64);
  lame_set_quality(lame.get(), 7);
  lame_set_bWriteVbrTag(lame.get(), 1);
  // Without an ID3 tag in front, the stream opens with the frame LAME reserves for its own tag, so
  // the copy at the end can overwrite it at offset zero.
  lame_set_write_id3tag_automatic(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame refused the settings");

  const int frames = static_cast<int>(std::lround(tone.seconds * tone.rate));
  std::vector<short> left(static_cast<size_t>(frames));
  std::vector<short> right(static_cast<size_t>(frames));
  const double twoPi = 2.0 * std::acos(-1.0);
  for (int i = 0; i < frames; ++i) {
    double s = tone.amplitude * std::sin(twoPi * tone.frequency * i / tone.rate);
    left[static_cast<size_t>(i)] = static_cast<short>(std::lround(s * 32767));
    // Inverted left channel: at s = 0.5 the pair is 16384 and -16384, so a stereo tone averaged to
    // mono is silent.
    right[static_cast<size_t>(i)] = static_cast<short>(std::lround(-s * 32767));
  }
  // LAME's worst case, 1.25 bytes per sample plus 7200: 22050 samples need 34762 bytes.
  std::vector<uint8_t> out(static_cast<size_t>(frames) * 5 / 4 + 7200);
  int written = lame_encode_buffer(lame.get(), left.data(), right.data(), frames, out.data(),
                                   static_cast<int>(out.size()));
  if (written < 0) throw std::runtime_error("lame failed to encode");
  std::vector<uint8_t> tail(7200);
  int flushed = lame_encode_flush(lame.get(), tail.data(), static_cast<int>(tail.size()));
  if (flushed < 0) throw std::runtime_error("lame failed to flush");
  out.resize(static_cast<size_t>(written));
  out.insert(out.end(), tail.begin(), tail.begin() + flushed);
  // The buffer is free for reuse here because the flushed bytes are already in out.
  size_t tagSize = lame_get_lametag_frame(lame.get(), tail.data(), tail.size());
  if (tagSize > 0 && tagSize <= out.size()) std::copy_n(tail.begin(), tagSize, out.begin());
  return out;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sound-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, hence the writable buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern + "/";
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  std::string full = path_ + name;
  std::filesystem::create_directories(std::filesystem::path(full).parent_path());
  std::ofstream out(full, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + full);
  return full;
}

}  // namespace audio_test
