/*
 * Tests the sound generator from note names up to encoded files. Notes and scores are checked
 * first, then rendered tunes and effects as raw samples, where length, loudness and loop seams can
 * be measured directly. The last test encodes rendered samples, writes them to a temporary file
 * and probes that file, so it depends on the renderer as well as the encoder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/assets/check/Mp3Probe.h"
#include "tools/assets/sounds/Effect.h"
#include "tools/assets/sounds/Mp3Encoder.h"
#include "tools/assets/sounds/Recipes.h"
#include "tools/assets/sounds/Tune.h"

namespace assets::sound {
namespace {

// Expected values are equal temperament from A4 = 440: C4 lies nine semitones lower, so 440 *
// 2^(-9/12) = 261.626.
TEST(NoteFrequency, ReadsNamesWithSharpsAndFlats) {
  struct Case {
    const char* name;
    double hz;
  };
  for (const Case& c : {Case{"A4", 440.0}, Case{"C4", 261.626}, Case{"F#4", 369.994}, Case{"Bb3", 233.082},
                        Case{"C8", 4186.01}, Case{"A0", 27.5}})
    EXPECT_NEAR(noteFrequency(c.name), c.hz, 0.01) << c.name;
}

// The rejects cover an empty name, a missing octave, an unknown letter, an extra digit, lower case
// and a note out of range.
TEST(NoteFrequency, RefusesWhatIsNotANote) {
  for (const char* name : {"", "C", "H4", "C#", "C44", "c4", "E9"})
    EXPECT_THROW(noteFrequency(name), std::invalid_argument) << name;
}

// The score has five steps, C4, -, ., E4 and G4. The second bar has no spaces round it and must
// still part its neighbours.
TEST(Tune, BarsTakeNoTimeAndLinesMustAgree) {
  EXPECT_EQ(scoreSteps("C4 - | . E4|G4").size(), 5u);

  TuneRecipe uneven;
  uneven.voices = {{"C4 - - -"}, {"E4 - -"}};
  EXPECT_THROW(renderTune(uneven), std::invalid_argument);

  TuneRecipe badDrums;
  badDrums.voices = {{"C4 - - -"}};
  // Four steps, as in the voice, so a difference in length cannot be what raises the error.
  badDrums.drums = {"k . x ."};
  EXPECT_THROW(renderTune(badDrums), std::invalid_argument);
}

TEST(Tune, LastsItsStepsAndRingsIntoItsStart) {
  TuneRecipe tune;
  tune.beatsPerMinute = 120;  // 0.25 s a step
  tune.voices = {{". . . C5", Wave::Sine, 0.5, 0.0}};
  const Samples samples = renderTune(tune);
  // Four steps of 0.25 s make exactly one second. The ringing tail must be folded back and not
  // appended, or the tune would grow and no longer loop in time.
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(secondsToSamples(1.0)));
  // The last note rings on past the end, so it is heard again at the very start.
  EXPECT_GT(std::abs(samples[secondsToSamples(0.05)]) + std::abs(samples[secondsToSamples(0.051)]), 0.01f);
}

TEST(Effect, RendersTheSameSamplesEveryTimeAtTheCommonLevel) {
  for (const auto& [path, recipe] : effectRecipes()) {
    const Samples first = renderEffect(recipe);
    // Exact comparison of floats is intended: any unseeded randomness or state kept between calls
    // would show up here.
    EXPECT_EQ(first, renderEffect(recipe)) << path;
    ASSERT_FALSE(first.empty()) << path;
    float peak = 0;
    double energy = 0;
    for (float sample : first) {
      peak = std::max(peak, std::abs(sample));
      energy += static_cast<double>(sample) * sample;
    }
    const double rms = std::sqrt(energy / static_cast<double>(first.size()));
    // As loud as the common level, unless the loudest sample already reaches the limit.
    EXPECT_LE(peak, 0.9f + 1e-4f) << path;
    // Either target may be the one that is met. A sound whose peak is more than 4.5 times its RMS
    // hits 0.9 before its RMS can reach 0.2.
    EXPECT_TRUE(std::abs(rms - 0.2) < 1e-3 || std::abs(peak - 0.9f) < 1e-3f) << path << ": rms " << rms;
  }
}

TEST(Effect, LoopsHaveTheirExactLengthAndNoSeam) {
  for (const auto& [path, recipe] : effectRecipes()) {
    if (!recipe.loops) continue;
    const Samples samples = renderEffect(recipe);
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(secondsToSamples(recipe.seconds))) << path;
    // Across the seam the wave moves no more than between any two neighbouring samples.
    float largestStep = 0;
    // The sound's own steepest step is the measure, so noisy loops are allowed a bigger jump at
    // the seam than smooth ones.
    for (std::size_t i = 1; i < samples.size(); ++i)
      largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep + 1e-6f) << path;
  }
}

TEST(Mp3Encoder, DecodesBackToTheSameLength) {
  const auto file = std::filesystem::temp_directory_path() / "candy-encoder-test sound";
  for (double seconds : {0.05, 0.7, 3.0}) {
    const Samples samples = renderEffect(effect(seconds, {tone(0, 0, 440, 880)}));
    const auto bytes = encodeMp3(samples, 64);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the probe opens the file. Each round overwrites the last one's file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const check::Mp3Probe probe = check::probeMp3(file.string());
    ASSERT_TRUE(probe.decoded) << probe.error;
    EXPECT_EQ(probe.rate, kSampleRate);
    EXPECT_EQ(probe.channels, 1);
    // The LAME tag lets the decoder drop the encoder's delay and padding.
    EXPECT_NEAR(probe.frames, static_cast<long>(samples.size()), 2) << seconds;
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace assets::sound
