#pragma once

#include <cstdint>
#include <vector>

#include "tools/assets/sounds/Samples.h"

namespace assets::sound {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

// Which side of the band filter a noise layer keeps.
enum class Band { Pass, Low, High };

// One layer of a sound: a tone gliding between two pitches, or noise whose filter centre glides.
// Times are seconds from the start of the sound. Every layer is scaled so its loudest sample is
// its `gain`; the whole sound is levelled afterwards.
struct Part {
  enum class Kind { Tone, Noise };

  Kind kind = Kind::Tone;
  double at = 0;
  double length = 0;  // 0 or less: until the end of the sound
  double fromHz = 440;
  double toHz = 440;
  Wave wave = Wave::Sine;
  Band band = Band::Pass;
  double q = 1.0;
  double gain = 1.0;
  double attackSeconds = 0.004;
  double decayPerSecond = 0;
  double tremoloHz = 0;
  double tremoloDepth = 0;
  double vibratoHz = 0;
  double vibratoSemitones = 0;
  std::uint32_t seed = 1;

  Part& level(double value);
  Part& attack(double seconds);
  Part& decay(double perSecond);
  Part& tremolo(double hz, double depth);
  Part& vibrato(double hz, double semitones);
  Part& resonance(double value);
  Part& lowpass();
  Part& highpass();
  Part& seeded(std::uint32_t value);
};

Part tone(double at, double length, double fromHz, double toHz, Wave wave = Wave::Sine);
Part noise(double at, double length, double fromHz, double toHz);

// `count` short blips at fixed-seed random times and pitches in the window: coins, ice, bubbles,
// crackles (with Wave::Noise).
std::vector<Part> blips(double at, double length, int count, double lowHz, double highHz,
                        Wave wave = Wave::Sine, std::uint32_t seed = 7, double blipSeconds = 0.06);

// Adds one layer into `out`, starting `at` seconds in. With `wrap`, what runs past the end comes
// back in at the start, so a looping tune has no seam.
void addPart(const Part& part, Samples& out, bool wrap = false);

// Scales the samples so the loudest one is `peak` (silence stays silent).
void normalise(Samples& samples, float peak);

// Scales the samples towards `targetRms`, so effects of different kinds sound about as loud, but
// never so far that a sample passes `peakLimit` (silence stays silent).
void levelTo(Samples& samples, float targetRms, float peakLimit);

// Makes a loop seamless: the `crossfadeSeconds` past `loopSeconds` are blended into the start.
Samples foldIntoLoop(const Samples& rendered, double loopSeconds, double crossfadeSeconds);

}  // namespace assets::sound
