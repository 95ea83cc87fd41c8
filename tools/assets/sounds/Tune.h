#pragma once

#include <string>
#include <vector>

#include "tools/assets/sounds/Samples.h"
#include "tools/assets/sounds/Synth.h"

namespace assets::sound {

// One line of a tune. The score is a list of steps separated by spaces: a note such as "C5",
// "F#4" or "Bb3" starts a note, "-" holds the note before, "." is silence; "|" marks a bar
// and takes no time.
struct Voice {
  std::string score;
  Wave wave = Wave::Triangle;
  double gain = 0.5;
  double decayPerSecond = 3.0;
};

// A drum line with the same step grid: "k" kick, "s" snare, "h" hi-hat, "." nothing.
struct Drums {
  std::string score;
  double gain = 0.4;
};

struct TuneRecipe {
  double beatsPerMinute = 120;
  int stepsPerBeat = 2;
  std::vector<Voice> voices;
  Drums drums;
};

// Renders the tune as one seamless loop: notes still sounding at the end ring on into the start.
// Throws std::invalid_argument for a score it cannot read or lines of different lengths.
Samples renderTune(const TuneRecipe& recipe);

// The frequency of a note name such as "A4" (440 Hz); throws std::invalid_argument.
double noteFrequency(const std::string& name);

// The steps of a score, bars removed.
std::vector<std::string> scoreSteps(const std::string& score);

}  // namespace assets::sound
