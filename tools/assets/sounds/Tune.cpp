/*
 * Turns text scores into audio. Each score is split into steps, the step count fixes the length of
 * the buffer, and then voices and drums are mixed into it through addPart with wrapping on. The
 * buffer must have its final size before the first note, because wrapping uses that size as the
 * loop length. Levelling comes last, once the layers are summed.
 */
#include "tools/assets/sounds/Tune.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace assets::sound {
namespace {

constexpr double kRingSeconds = 0.12;  // a note sounds a little past its last step

int semitoneOfLetter(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      throw std::invalid_argument(std::string("not a note letter: ") + letter);
  }
}

// Times and gains are per hit, while the noise seeds are fixed, so each snare or hi-hat repeats
// the same noise. The snare is two layers, a noise burst and a short falling tone.
void addDrum(char hit, double at, double gain, Samples& out) {
  switch (hit) {
    case 'k':
      addPart(tone(at, 0.2, 150, 45).decay(14).level(gain), out, true);
      break;
    case 's':
      addPart(noise(at, 0.16, 1900, 1400).resonance(0.6).decay(22).level(gain * 0.7).seeded(11), out, true);
      addPart(tone(at, 0.08, 220, 160, Wave::Triangle).decay(30).level(gain * 0.4), out, true);
      break;
    case 'h':
      addPart(noise(at, 0.05, 7000, 7000).highpass().decay(70).level(gain * 0.35).seeded(23), out, true);
      break;
    case '.':
      break;
    default:
      throw std::invalid_argument(std::string("not a drum: ") + hit);
  }
}

}  // namespace

double noteFrequency(const std::string& name) {
  if (name.size() < 2) throw std::invalid_argument("not a note: " + name);
  int semitone = semitoneOfLetter(name[0]);
  std::size_t next = 1;
  if (name[next] == '#')
    ++semitone, ++next;
  else if (name[next] == 'b')
    --semitone, ++next;
  // Exactly one octave digit, 0 to 8, must remain after the optional accidental. The length test
  // comes first, so "C#" is rejected before its missing digit is looked at.
  if (next + 1 != name.size() || name[next] < '0' || name[next] > '8')
    throw std::invalid_argument("not a note: " + name);
  // "A4" gives 12 * 5 + 9 = 69, hence 440 Hz; "Bb3" gives 12 * 4 + 10 = 58, about 233 Hz. "Cb4"
  // gives 59, the same as "B3".
  const int midi = 12 * (name[next] - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<std::string> scoreSteps(const std::string& score) {
  std::string spaced = score;
  // Bars become spaces rather than being deleted, so notes written tight against a bar still split
  // into separate steps.
  std::replace(spaced.begin(), spaced.end(), '|', ' ');
  std::istringstream words(spaced);
  std::vector<std::string> steps;
  for (std::string word; words >> word;) steps.push_back(word);
  return steps;
}

Samples renderTune(const TuneRecipe& recipe) {
  // At 132 beats per minute and 2 steps per beat, a step lasts about 0.227 s, and 64 steps make
  // about 14.5 s.
  const double stepSeconds = 60.0 / recipe.beatsPerMinute / recipe.stepsPerBeat;
  std::size_t stepCount = 0;
  for (const Voice& voice : recipe.voices) {
    const std::size_t count = scoreSteps(voice.score).size();
    if (stepCount != 0 && count != stepCount) throw std::invalid_argument("tune lines differ in length");
    stepCount = count;
  }
  Samples out(static_cast<std::size_t>(secondsToSamples(stepCount * stepSeconds)));

  for (const Voice& voice : recipe.voices) {
    const std::vector<std::string> steps = scoreSteps(voice.score);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // Holds were already counted by the note before them. A "-" with no note to hold, at the
      // start or after ".", is simply silent.
      if (steps[i] == "-" || steps[i] == ".") continue;
      std::size_t held = 1;
      while (i + held < steps.size() && steps[i + held] == "-") ++held;
      const double hz = noteFrequency(steps[i]);
      addPart(tone(i * stepSeconds, held * stepSeconds + kRingSeconds, hz, hz, voice.wave)
                  .attack(0.01)
                  .decay(voice.decayPerSecond)
                  .level(voice.gain),
              out, true);
    }
  }
  const std::vector<std::string> hits = scoreSteps(recipe.drums.score);
  // An empty drum line is allowed and means no drums.
  if (!hits.empty() && hits.size() != stepCount) throw std::invalid_argument("drum line differs in length");
  for (std::size_t i = 0; i < hits.size(); ++i) {
    if (hits[i].size() != 1) throw std::invalid_argument("not a drum: " + hits[i]);
    addDrum(hits[i][0], i * stepSeconds, recipe.drums.gain, out);
  }
  normalise(out, 0.7f);
  return out;
}

}  // namespace assets::sound
