/*
 * Builds sounds by adding layers into one sample buffer. A Part only describes a layer; addPart
 * renders it separately, as an oscillator or filtered noise shaped by an envelope, scales it to
 * its gain and mixes it in. The sum is not clipped and may pass 1.0, so normalise or levelTo
 * belongs after the last layer. Randomness comes from explicit seeds, so equal parts render
 * equally.
 */
#include "tools/assets/sounds/Synth.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/sounds/Filter.h"
#include "tools/assets/sounds/Noise.h"

namespace assets::sound {
namespace {

constexpr double kTwoPi = 2.0 * M_PI;
constexpr double kEdgeFadeSeconds = 0.004;

// `phase` must keep growing rather than wrap at 2π, since Bell's partials at 2.76 and 5.4 times
// the pitch would jump at each wrap. `cycle` is the wrapped position in 0..1: Triangle rises from
// -1 at 0 to 1 at 0.5, then falls back.
double waveValue(Wave wave, double phase, NoiseSource& noise) {
  const double cycle = phase / kTwoPi - std::floor(phase / kTwoPi);
  switch (wave) {
    case Wave::Sine:
      return std::sin(phase);
    case Wave::Triangle:
      return 1.0 - 4.0 * std::abs(cycle - 0.5);
    case Wave::Square:
      return std::tanh(4.0 * std::sin(phase));  // softened: fewer harsh overtones
    case Wave::Saw:
      return 2.0 * cycle - 1.0;
    case Wave::Bell:
      return std::sin(phase) + 0.45 * std::sin(2.76 * phase) + 0.2 * std::sin(5.4 * phase);
    case Wave::Noise:
      return noise.signedUnit();
  }
  return 0.0;
}

// Multiplies four factors. With a 0.01 s attack, t = 0.005 gives an attack factor of 0.5, and the
// decay starts only once the attack is over. The edge factor falls to zero over the last 4 ms, so
// a layer cut off mid-wave does not click. Tremolo dips from 1 to 1 - depth.
double envelope(const Part& part, double t, double length) {
  const double attack = part.attackSeconds > 0 ? std::min(1.0, t / part.attackSeconds) : 1.0;
  const double fall = std::exp(-part.decayPerSecond * std::max(0.0, t - part.attackSeconds));
  const double edge = std::min(1.0, (length - t) / kEdgeFadeSeconds);
  const double tremolo = 1.0 - part.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * part.tremoloHz * t));
  return attack * fall * std::max(0.0, edge) * tremolo;
}

// The pitch glides exponentially from `fromHz` to `toHz` over the layer.
double glide(const Part& part, double t, double length) {
  // Halfway from 150 to 45 Hz this gives about 82 Hz, the geometric mean. Pitches that differ must
  // both be positive for the ratio to work.
  if (part.fromHz == part.toHz || length <= 0) return part.fromHz;
  return part.fromHz * std::pow(part.toHz / part.fromHz, t / length);
}

Samples renderLayer(const Part& part, double length) {
  Samples layer(static_cast<std::size_t>(std::max(0, secondsToSamples(length))));
  NoiseSource noise(part.seed);
  BandFilter filter;
  double phase = 0;
  for (std::size_t i = 0; i < layer.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double hz = glide(part, t, length);
    if (part.vibratoSemitones != 0)
      hz *= std::pow(2.0, part.vibratoSemitones / 12.0 * std::sin(kTwoPi * part.vibratoHz * t));
    double value = 0;
    if (part.kind == Part::Kind::Tone) {
      value = waveValue(part.wave, phase, noise);
      // Accumulating the phase keeps the wave continuous while the pitch moves; computing it as hz
      // times t would bend the pitch wrongly under glide and vibrato.
      phase += kTwoPi * hz / kSampleRate;
    } else {
      const auto filtered = filter.process(static_cast<float>(noise.signedUnit()), hz, part.q);
      value = part.band == Band::Pass ? filtered.band : part.band == Band::Low ? filtered.low : filtered.high;
    }
    layer[i] = static_cast<float>(value * envelope(part, t, length));
  }
  // Runs after the envelope, so `gain` is the layer's real peak however slow its attack or fast
  // its decay.
  normalise(layer, static_cast<float>(part.gain));
  return layer;
}

}  // namespace

// The setters return the same object so that calls can be chained on a fresh tone() or noise().
// That temporary dies at the end of the statement, so copy the result or pass it on at once; do
// not keep the reference.
Part& Part::level(double value) {
  gain = value;
  return *this;
}
Part& Part::attack(double seconds) {
  attackSeconds = seconds;
  return *this;
}
Part& Part::decay(double perSecond) {
  decayPerSecond = perSecond;
  return *this;
}
Part& Part::tremolo(double hz, double depth) {
  tremoloHz = hz;
  tremoloDepth = depth;
  return *this;
}
Part& Part::vibrato(double hz, double semitones) {
  vibratoHz = hz;
  vibratoSemitones = semitones;
  return *this;
}
Part& Part::resonance(double value) {
  q = value;
  return *this;
}
Part& Part::lowpass() {
  band = Band::Low;
  return *this;
}
Part& Part::highpass() {
  band = Band::High;
  return *this;
}
Part& Part::seeded(std::uint32_t value) {
  seed = value;
  return *this;
}

Part tone(double at, double length, double fromHz, double toHz, Wave wave) {
  Part part;
  part.at = at;
  part.length = length;
  part.fromHz = fromHz;
  part.toHz = toHz;
  part.wave = wave;
  return part;
}

Part noise(double at, double length, double fromHz, double toHz) {
  Part part = tone(at, length, fromHz, toHz);
  part.kind = Part::Kind::Noise;
  return part;
}

std::vector<Part> blips(double at, double length, int count, double lowHz, double highHz, Wave wave,
                        std::uint32_t seed, double blipSeconds) {
  NoiseSource chance(seed);
  std::vector<Part> parts;
  for (int i = 0; i < count; ++i) {
    const double start = at + chance.unit() * std::max(0.0, length - blipSeconds);
    // Spreads pitches evenly by interval rather than by hertz: between 200 and 800 Hz, a draw of
    // 0.5 gives 400. The order of draws (start, pitch, level, seed) is part of the sound, and
    // changing it alters the blips.
    const double hz = lowHz * std::pow(highHz / lowHz, chance.unit());
    parts.push_back(tone(start, blipSeconds, hz, hz * 1.05, wave)
                        .decay(4.0 / blipSeconds)
                        .level(0.5 + 0.5 * chance.unit())
                        .seeded(chance.next()));
  }
  return parts;
}

void addPart(const Part& part, Samples& out, bool wrap) {
  if (out.empty()) return;
  const double total = static_cast<double>(out.size()) / kSampleRate;
  const double length = part.length > 0 ? part.length : total - part.at;
  const Samples layer = renderLayer(part, length);
  const std::size_t start = static_cast<std::size_t>(std::max(0, secondsToSamples(part.at)));
  for (std::size_t i = 0; i < layer.size(); ++i) {
    std::size_t index = start + i;
    if (index >= out.size()) {
      if (!wrap) break;
      // The remainder also covers a layer longer than the whole buffer. With 100 samples, index
      // 105 lands on 5.
      index %= out.size();
    }
    out[index] += layer[i];
  }
}

void normalise(Samples& samples, float peak) {
  float loudest = 0;
  for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& sample : samples) sample *= scale;
}

void levelTo(Samples& samples, float targetRms, float peakLimit) {
  double energy = 0;
  float loudest = 0;
  for (float sample : samples) {
    energy += static_cast<double>(sample) * sample;
    loudest = std::max(loudest, std::abs(sample));
  }
  if (loudest <= 0) return;
  const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
  // The smaller scale wins. With peak 0.5, RMS 0.1, target 0.2 and limit 0.9, the choice is
  // between 1.8 and 2, so the RMS ends at 0.18.
  const float scale = static_cast<float>(std::min<double>(peakLimit / loudest, targetRms / rms));
  for (float& sample : samples) sample *= scale;
}

Samples foldIntoLoop(const Samples& rendered, double loopSeconds, double crossfadeSeconds) {
  const std::size_t loop = std::min(rendered.size(), static_cast<std::size_t>(secondsToSamples(loopSeconds)));
  const std::size_t fade =
      std::min({loop, rendered.size() - loop, static_cast<std::size_t>(secondsToSamples(crossfadeSeconds))});
  Samples looped(rendered.begin(), rendered.begin() + static_cast<std::ptrdiff_t>(loop));
  for (std::size_t i = 0; i < fade; ++i) {
    const float weight = static_cast<float>(i) / static_cast<float>(fade);
    // At i = 0 the weight is 0, so the loop opens with the sample that followed its last one in
    // the rendering, and the jump back is continuous. If nothing was rendered past the loop,
    // `fade` is 0 and the start stays as it was.
    looped[i] = looped[i] * weight + rendered[loop + i] * (1.0f - weight);
  }
  return looped;
}

}  // namespace assets::sound
