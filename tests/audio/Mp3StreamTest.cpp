/*
 * Checks the MP3 code without a mixer: telling MPEG data from its first bytes, decoding a file
 * whole, and reading it through a stream that can be rewound. Input is either a tone encoded at
 * run time or bytes laid out by hand. Whole decoding and streaming get the same shared bytes, must
 * agree on the length, and must both come back empty for data that does not decode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TestSounds.h"
#include "engine/audio/Mp3Stream.h"

namespace {

using engine::audio::Bytes;
using engine::audio::decodeWhole;
using engine::audio::looksLikeMpeg;
using engine::audio::Mp3Stream;

std::shared_ptr<const Bytes> shared(Bytes bytes) { return std::make_shared<const Bytes>(std::move(bytes)); }

TEST(Mp3Format, IsToldFromTheFirstBytes) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool mpeg;
  };
  // The last two inputs are shorter than a sync pattern, so the check has to mind the size before
  // it reads a second byte.
  const Case cases[] = {
      {"ID3 tag", {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0}, true},
      {"layer III frame sync", {0xFF, 0xFB, 0x90, 0x64}, true},
      {"MPEG-2 frame sync", {0xFF, 0xF3, 0x40, 0xC4}, true},
      {"sync with the reserved layer", {0xFF, 0xF9, 0x90, 0x64}, false},
      {"WAVE file", {'R', 'I', 'F', 'F', 0, 0, 0, 0}, false},
      {"text", {'h', 'e', 'l', 'l', 'o'}, false},
      {"one byte", {0xFF}, false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(looksLikeMpeg(c.bytes), c.mpeg) << c.name;
}

TEST(Mp3Decode, GivesTheToneAtItsOwnRateAndLength) {
  struct Case {
    audio_test::Tone tone;
  };
  const Case cases[] = {
      {{44100, 1, 0.5}},
      {{22050, 1, 0.25}},
      {{44100, 2, 0.3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tone.rate) + " Hz, " + std::to_string(c.tone.channels) + " channel(s)");
    auto bytes = shared(audio_test::encodeTone(c.tone));
    std::optional<engine::audio::Pcm> pcm = decodeWhole(bytes);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->rate, c.tone.rate);
    EXPECT_EQ(pcm->channels, c.tone.channels);
    // 2 ms is far less than one MP3 frame of about 26 ms, so the silence that encoding adds at
    // either end must not count towards the length.
    EXPECT_NEAR(pcm->seconds(), c.tone.seconds, 0.002);
    // The sine survives: its loudest sample is near the amplitude encoded.
    int16_t peak = 0;
    for (int16_t s : pcm->samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    EXPECT_NEAR(peak / 32768.0, c.tone.amplitude, 0.1);

    std::unique_ptr<Mp3Stream> stream = Mp3Stream::open(bytes);
    ASSERT_TRUE(stream);
    EXPECT_NEAR(stream->lengthSeconds(), pcm->seconds(), 1e-9);
  }
}

TEST(Mp3Decode, RefusesWhatDoesNotDecode) {
  // Starts like a frame, so recognising the first bytes is not enough to accept it; the data
  // behind them has to decode.
  Bytes syncThenNoise = {0xFF, 0xFB, 0x90, 0x64};
  // The cast keeps the low 8 bits, which gives the same byte pattern on each run.
  for (int i = 0; i < 2000; ++i) syncThenNoise.push_back(static_cast<uint8_t>(i * 7));
  Bytes tagOnly = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0};
  for (const Bytes& bytes : {syncThenNoise, tagOnly, Bytes{'t', 'e', 'x', 't'}, Bytes{}}) {
    EXPECT_FALSE(decodeWhole(shared(bytes)));
    EXPECT_FALSE(Mp3Stream::open(shared(bytes)));
  }
}

TEST(Mp3Decode, TruncatedFileGivesWhatItHolds) {
  Bytes whole = audio_test::encodeTone({44100, 1, 1.0});
  // The cut goes by bytes and need not fall between two frames, so the length is only held to a
  // wide range around 0.5 s.
  Bytes half(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
  std::optional<engine::audio::Pcm> pcm = decodeWhole(shared(half));
  ASSERT_TRUE(pcm);
  EXPECT_GT(pcm->seconds(), 0.3);
  EXPECT_LT(pcm->seconds(), 0.7);
}

TEST(Mp3Decode, TaggedFileDecodes) {
  // An ID3v2 tag of 20 bytes (size is syncsafe) in front of the frames.
  Bytes tagged = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
  // The size in the tag leaves out its own 10-byte header, so 30 bytes stand before the first
  // frame.
  tagged.resize(tagged.size() + 20, 0);
  // An empty initialiser takes Tone's defaults; the check below relies on their length being 0.5
  // s.
  Bytes tone = audio_test::encodeTone({});
  tagged.insert(tagged.end(), tone.begin(), tone.end());
  std::optional<engine::audio::Pcm> pcm = decodeWhole(shared(tagged));
  ASSERT_TRUE(pcm);
  EXPECT_NEAR(pcm->seconds(), 0.5, 0.002);
}

TEST(Mp3Stream, RewindsToTheStart) {
  auto bytes = shared(audio_test::encodeTone({44100, 1, 0.2}));
  std::unique_ptr<Mp3Stream> stream = Mp3Stream::open(bytes);
  ASSERT_TRUE(stream);
  // 0.2 s at 44100 Hz is about 8820 samples, so a single read reaches the end. Both buffers start
  // zeroed, so the unread tails compare equal.
  std::vector<int16_t> first(20000), again(20000);
  size_t got = stream->read(first.data(), first.size());
  // At the end a read gives 0, and only the rewind makes samples available again.
  EXPECT_EQ(stream->read(again.data(), 10), 0u);
  ASSERT_TRUE(stream->rewind());
  EXPECT_EQ(stream->read(again.data(), again.size()), got);
  // The decoder's filter history is not cleared by a seek, so samples may differ by a step.
  int largest = 0;
  for (size_t i = 0; i < first.size(); ++i) largest = std::max(largest, std::abs(first[i] - again[i]));
  EXPECT_LE(largest, 4);
}

}  // namespace
