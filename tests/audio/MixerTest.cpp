/*
 * Drives the mixer directly, with no device or engine, and checks the interleaved stereo floats it
 * renders and the sounds it hands back. Helpers build constant, ramp or two-sided samples so that
 * the expected output can be worked out by hand, while the music test streams an encoded tone.
 * Voices go in through the start calls, render() moves them forward, and takeRetired() tells which
 * ended and returns what the mixer no longer needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TestSounds.h"
#include "engine/audio/Mixer.h"

namespace {

using engine::audio::EffectVoice;
using engine::audio::Mixer;
using engine::audio::Mp3Stream;
using engine::audio::Pcm;

std::shared_ptr<const Pcm> makePcm(int rate, int channels, size_t frames, int16_t (*sample)(size_t)) {
  auto pcm = std::make_shared<Pcm>();
  pcm->rate = rate;
  pcm->channels = channels;
  // The callback gets the index into the interleaved array, not a frame number, so in stereo even
  // indices are left and odd ones right.
  for (size_t i = 0; i < frames * static_cast<size_t>(channels); ++i) pcm->samples.push_back(sample(i));
  return pcm;
}

int16_t half(size_t) { return 16384; }                              // 0.5
int16_t threeQuarters(size_t) { return 24576; }                     // 0.75
// Fits int16_t up to i = 511 (32704); the tests use 100 frames.
int16_t ramp(size_t i) { return static_cast<int16_t>(64 * i); }     // mono: 64 per frame
int16_t leftRight(size_t i) { return i % 2 == 0 ? 8192 : -16384; }  // stereo: 0.25 | −0.5

EffectVoice voice(unsigned id, std::shared_ptr<const Pcm> pcm, bool loop = false, float pitch = 1.f,
                  float pan = 0.f, float gain = 1.f) {
  return {id, std::move(pcm), loop, pitch, pan, gain};
}

std::vector<float> render(Mixer& mixer, size_t frames) {
  // Two floats per frame, left then right, so frame k sits at out[2 * k] and out[2 * k + 1].
  std::vector<float> out(2 * frames);
  mixer.render(out.data(), frames);
  return out;
}

std::vector<unsigned> endedEffects(Mixer& mixer) {
  Mixer::Retired retired;
  // Only the ids go on to the caller; the sounds handed back are let go with the local Retired.
  mixer.takeRetired(retired);
  return retired.ended.effects;
}

// Output frames an effect sounds for before the mixer reports its end.
size_t framesUntilEnd(Mixer& mixer, size_t limit) {
  // Renders one frame at a time so that the count is exact. A result of 0 means no end was
  // reported within the limit.
  for (size_t played = 1; played <= limit; ++played) {
    render(mixer, 1);
    if (!endedEffects(mixer).empty()) return played;
  }
  return 0;
}

TEST(Mixer, PanKeepsThePowerAndTheCentreAtFullLevel) {
  const float pans[] = {-1.f, -0.5f, 0.f, 0.3f, 1.f};
  // Starts above any level the sound can reach, so the first pan passes. The pans run from left to
  // right, so the left level may never rise from one to the next.
  float previousLeft = 10.f;
  for (float pan : pans) {
    SCOPED_TRACE(pan);
    Mixer mixer;
    mixer.startEffect(voice(1, makePcm(44100, 1, 100, half), false, 1.f, pan));
    std::vector<float> out = render(mixer, 10);
    float left = out[4], right = out[5];
    // In the centre each side is 0.5, giving 0.25 + 0.25 = 0.5. At a hard pan one side carries it
    // all, at about 0.707, whose square is again 0.5.
    EXPECT_NEAR(left * left + right * right, 2 * 0.25f, 1e-5);
    EXPECT_LE(left, previousLeft);
    previousLeft = left;
    if (pan == 0.f) {
      EXPECT_NEAR(left, 0.5f, 1e-6);
      EXPECT_NEAR(right, 0.5f, 1e-6);
    }
    if (pan == -1.f) {
      EXPECT_NEAR(right, 0.f, 1e-6);
    }
    if (pan == 1.f) {
      EXPECT_NEAR(left, 0.f, 1e-6);
    }
  }
}

TEST(Mixer, GainAndEffectsVolumeMultiply) {
  struct Case {
    float gain;
    float effectsVolume;
    float expected;
  };
  // The sample itself is 0.5, so gain 0.5 at volume 0.5 gives 0.5 × 0.5 × 0.5 = 0.125.
  const Case cases[] = {
      {1.f, 1.f, 0.5f}, {0.5f, 1.f, 0.25f}, {1.f, 0.5f, 0.25f}, {0.5f, 0.5f, 0.125f}, {1.f, 0.f, 0.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gain) + " × " + std::to_string(c.effectsVolume));
    Mixer mixer;
    mixer.setEffectsVolume(c.effectsVolume);
    mixer.startEffect(voice(1, makePcm(44100, 1, 100, half), false, 1.f, 0.f, c.gain));
    std::vector<float> out = render(mixer, 4);
    EXPECT_NEAR(out[2], c.expected, 1e-6);
    EXPECT_NEAR(out[3], c.expected, 1e-6);
  }
}

TEST(Mixer, StereoSoundsKeepTheirChannels) {
  Mixer mixer;
  mixer.startEffect(voice(1, makePcm(44100, 2, 100, leftRight)));
  std::vector<float> out = render(mixer, 4);
  EXPECT_NEAR(out[2], 0.25f, 1e-6);
  EXPECT_NEAR(out[3], -0.5f, 1e-6);
}

TEST(Mixer, PitchAndRateSetHowLongASoundLasts) {
  struct Case {
    int rate;
    float pitch;
    size_t expectedFrames;
  };
  // The length is 1000 × 44100 / rate / pitch. At 22050 Hz and pitch 1 each output frame moves
  // half a source frame, hence 2000; pitch 2 makes up for the lower rate and gives 1000.
  const Case cases[] = {
      {44100, 1.f, 1000}, {44100, 2.f, 500}, {44100, 0.5f, 2000}, {22050, 1.f, 2000}, {22050, 2.f, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " Hz at pitch " + std::to_string(c.pitch));
    Mixer mixer;
    mixer.startEffect(voice(7, makePcm(c.rate, 1, 1000, half), false, c.pitch));
    EXPECT_EQ(framesUntilEnd(mixer, 10000), c.expectedFrames);
    EXPECT_EQ(mixer.effectCount(), 0u);
  }
}

TEST(Mixer, SlowerPitchInterpolatesBetweenSamples) {
  Mixer mixer;
  mixer.startEffect(voice(1, makePcm(44100, 1, 100, ramp), false, 0.5f));
  std::vector<float> out = render(mixer, 8);
  // Output frame k lies at source position k / 2, so the ramp of 64 per source frame climbs by 32.
  // Frame 3, for example, falls between the samples 64 and 128 and must read 96.
  for (size_t k = 0; k < 8; ++k) EXPECT_NEAR(out[2 * k], 32.f * k / 32768.f, 1e-6) << "frame " << k;
}

TEST(Mixer, LoopsRunOnAndPausedEffectsWait) {
  Mixer mixer;
  mixer.startEffect(voice(1, makePcm(44100, 1, 100, ramp), true));
  std::vector<float> out = render(mixer, 1000);
  EXPECT_TRUE(endedEffects(mixer).empty());
  // The source has 100 frames at the output rate, so the output repeats every 100. A frame dropped
  // or doubled at the seam would shift the period and fail here.
  for (size_t k = 0; k < 900; ++k) ASSERT_EQ(out[2 * k], out[2 * (k + 100)]) << "frame " << k;

  Mixer pausing;
  pausing.startEffect(voice(2, makePcm(44100, 1, 100, half)));
  render(pausing, 50);
  pausing.pauseEffect(2, true);
  std::vector<float> silent = render(pausing, 200);
  for (float s : silent) ASSERT_EQ(s, 0.f);
  EXPECT_TRUE(endedEffects(pausing).empty());
  pausing.pauseEffect(2, false);
  // Of the 100 frames 50 were played before the pause. The 200 silent ones must not count, which
  // leaves exactly 50.
  EXPECT_EQ(framesUntilEnd(pausing, 1000), 50u);
}

TEST(Mixer, StoppedEffectsAreHandedBackWithoutAnEndReport) {
  auto pcm = makePcm(44100, 1, 1000, half);
  Mixer mixer;
  mixer.startEffect(voice(1, pcm));
  mixer.startEffect(voice(2, pcm, true));
  render(mixer, 10);
  mixer.stopEffect(1);
  mixer.stopAllEffects();
  Mixer::Retired retired;
  mixer.takeRetired(retired);
  EXPECT_TRUE(retired.ended.effects.empty());
  // Both voices share one Pcm, yet each hands back its own reference.
  EXPECT_EQ(retired.sounds.size(), 2u);
  // Drops the references handed back, since they would otherwise keep the use count below above 1.
  retired = Mixer::Retired();
  EXPECT_EQ(pcm.use_count(), 1) << "the mixer holds nothing more";
  for (float s : render(mixer, 10)) EXPECT_EQ(s, 0.f);
}

TEST(Mixer, TheSumIsLimitedToFullScale) {
  Mixer mixer;
  mixer.startEffect(voice(1, makePcm(44100, 1, 100, threeQuarters)));
  mixer.startEffect(voice(2, makePcm(44100, 1, 100, threeQuarters)));
  std::vector<float> out = render(mixer, 4);
  // 0.75 + 0.75 = 1.5, which has to be cut to exactly 1.
  EXPECT_EQ(out[2], 1.f);
  EXPECT_EQ(out[3], 1.f);
}

// Music, streamed from an encoded tone.
struct MusicRun {
  size_t frames = 0;  // output frames until the end report (0 = none)
  float peak = 0.f;
};

MusicRun playMusic(const audio_test::Tone& tone, bool loop, float volume, size_t limit) {
  auto bytes = std::make_shared<const engine::audio::Bytes>(audio_test::encodeTone(tone));
  Mixer mixer;
  mixer.setMusicVolume(volume);
  mixer.startMusic(5, Mp3Stream::open(bytes), loop);
  MusicRun run;
  // 441 frames are 10 ms at 44100 Hz. The end report is looked for once per block, so this is also
  // the precision of MusicRun::frames.
  const size_t block = 441;
  for (size_t done = 0; done < limit; done += block) {
    std::vector<float> out = render(mixer, block);
    for (float s : out) run.peak = std::max(run.peak, std::abs(s));
    Mixer::Retired retired;
    mixer.takeRetired(retired);
    if (!retired.ended.music.empty()) {
      // The report names the id given to startMusic(), and the finished stream comes back in the
      // same call.
      EXPECT_EQ(retired.ended.music, std::vector<unsigned>{5});
      EXPECT_EQ(retired.streams.size(), 1u);
      run.frames = done + block;
      break;
    }
  }
  return run;
}

TEST(Mixer, MusicStreamsToItsEndOrLoops) {
  struct Case {
    const char* name;
    audio_test::Tone tone;
    bool loop;
    float volume;
    size_t endsBy;  // 0 = still playing after ten times its length
  };
  // A tone of 0.1 s gives 4410 output frames whatever its own rate, and its end may show up to one
  // block of 441 later. The limit of 44100 frames is ten such lengths.
  const Case cases[] = {
      {"one-shot", {44100, 1, 0.1}, false, 1.f, 4410 + 441},
      {"one-shot at half rate", {22050, 2, 0.1}, false, 1.f, 4410 + 441},
      {"looping", {44100, 1, 0.1}, true, 1.f, 0},
      {"at half volume", {44100, 1, 0.1}, false, 0.5f, 4410 + 441},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MusicRun run = playMusic(c.tone, c.loop, c.volume, 44100);
    if (c.endsBy == 0) {
      EXPECT_EQ(run.frames, 0u);
    } else {
      EXPECT_GE(run.frames, c.endsBy - 441);
      EXPECT_LE(run.frames, c.endsBy);
    }
    // MP3 is lossy, so the peak only comes near the amplitude. The tolerance scales with the
    // volume to hold the half-volume case to the same relative error.
    EXPECT_NEAR(run.peak, c.tone.amplitude * c.volume, 0.1 * c.volume);
  }
}

}  // namespace
