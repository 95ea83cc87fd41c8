/*
 * Holds the tunes as data: each function fills a TuneRecipe with voices and a drum line, and
 * tuneRecipes pairs the results with their output paths. Nothing is rendered or checked here, so a
 * misspelt note or a line of the wrong length shows up only when renderTune reads it. The tunes
 * keep the default of 2 steps per beat, so a bar of 8 steps is four beats.
 */
#include "tools/assets/sounds/Recipes.h"

namespace assets::sound {
namespace {

// The added space keeps the last step of one copy apart from the first step of the next, even if
// `bars` does not end in "|".
std::string repeat(const std::string& bars, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += bars + " ";
  return out;
}

// Home: a bouncy tune in C (C, Am, F, G), about 14.5 s.
TuneRecipe homeTune() {
  TuneRecipe tune;
  tune.beatsPerMinute = 132;
  // Each line must come to 64 steps: the lead writes out 8 bars, and the others repeat 4 bars
  // twice. The last two voices play together on the off-beats, forming the chords (E4 with G4 over
  // C).
  tune.voices = {
      {"C5 E5 G5 E5 C6 - G5 - | A5 - G5 E5 C5 - E5 - | F5 - A5 - C6 - A5 G5 | G5 - - - D5 E5 F5 G5 |"
       "E5 G5 C6 G5 E5 - G5 - | A5 C6 A5 E5 C5 - E5 - | F5 A5 C6 A5 G5 - F5 - | D5 - G5 - E5 D5 C5 - |",
       Wave::Square, 0.45, 4},
      {repeat("C3 - G3 - C3 - G3 - | A2 - E3 - A2 - E3 - | F2 - C3 - F2 - C3 - | G2 - D3 - G2 - D3 - |", 2),
       Wave::Triangle, 0.5, 2},
      {repeat(". E4 . E4 . E4 . E4 | . C4 . C4 . C4 . C4 | . A4 . A4 . A4 . A4 | . B4 . B4 . B4 . B4 |", 2),
       Wave::Triangle, 0.22, 6},
      {repeat(". G4 . G4 . G4 . G4 | . E4 . E4 . E4 . E4 | . C5 . C5 . C5 . C5 | . D5 . D5 . D5 . D5 |", 2),
       Wave::Triangle, 0.22, 6},
  };
  // Seven plain bars and one with a closing fill make the same 8 bars as the voices.
  tune.drums = {repeat("k h s h k h s h |", 7) + "k h s h k s s s", 0.35};
  return tune;
}

// Decoration: a gentle music box in F (F, Dm, Bb, C), about 14.5 s.
TuneRecipe decorationTune() {
  TuneRecipe tune;
  tune.beatsPerMinute = 132;
  tune.voices = {
      {"A5 - C6 - F6 - C6 - | D6 - A5 - F5 - A5 - | Bb5 - D6 - F6 - D6 - | C6 - E6 - G6 - E6 - |"
       "F6 - E6 - D6 - C6 - | A5 - Bb5 - C6 - D6 - | Bb5 - A5 - G5 - Bb5 - | A5 - G5 - F5 - - - |",
       Wave::Bell, 0.4, 5},
      {repeat("F2 - - - C3 - - - | D3 - - - A2 - - - | Bb2 - - - F3 - - - | C3 - - - G2 - - - |", 2),
       Wave::Triangle, 0.45, 1.5},
      {repeat("F4 - - - A4 - - - | D4 - - - F4 - - - | D4 - - - F4 - - - | E4 - - - G4 - - - |", 2),
       Wave::Sine, 0.2, 2},
  };
  tune.drums = {repeat("k . h . . . h . |", 8), 0.25};
  return tune;
}

// Mini-game chooser: a quick, jumpy tune in G (G, Em, C, D), about 13 s.
TuneRecipe miniGameTune() {
  TuneRecipe tune;
  tune.beatsPerMinute = 150;
  // Adjacent literals join with nothing between them, so the space at the end of a piece broken
  // inside a bar matters: without it "D3" and "D4" would become one unreadable step. The bass is
  // written out because its last two bars differ from the first pass.
  tune.voices = {
      {"G5 G5 B5 D6 - B5 D6 - | E6 - D6 B5 A5 - G5 - | C6 C6 E6 C6 B5 - D6 - | A5 - B5 A5 F#5 - D5 - |"
       "G5 G5 B5 D6 - B5 D6 - | E6 - G6 E6 D6 - B5 - | C6 - A5 - B5 - G5 - | A5 - F#5 - G5 - - - |",
       Wave::Square, 0.4, 5},
      {"G2 G3 G2 G3 G2 G3 G2 G3 | E2 E3 E2 E3 E2 E3 E2 E3 | C3 C4 C3 C4 C3 C4 C3 C4 | D3 D4 D3 D4 D3 D4 D3 "
       "D4 |"
       "G2 G3 G2 G3 G2 G3 G2 G3 | E2 E3 E2 E3 E2 E3 E2 E3 | A2 A3 A2 A3 G2 G3 G2 G3 | D3 D4 D3 D4 G2 G3 G2 "
       "G3 |",
       Wave::Triangle, 0.5, 3},
      {". B4 . B4 . B4 . B4 | . G4 . G4 . G4 . G4 | . E4 . E4 . E4 . E4 | . F#4 . F#4 . F#4 . F#4 |"
       ". B4 . B4 . B4 . B4 | . G4 . G4 . G4 . G4 | . C5 . C5 . B4 . B4 | . F#4 . F#4 . B4 . B4 |",
       Wave::Triangle, 0.2, 8},
  };
  tune.drums = {repeat("k h s h k k s h |", 7) + "k s s s k s s s", 0.35};
  return tune;
}

}  // namespace

std::vector<NamedTune> tuneRecipes() {
  return {
      {"Sounds/startbg.mp3", homeTune()},
      {"Sounds/decshare.mp3", decorationTune()},
      {"Sounds/minigame.mp3", miniGameTune()},
  };
}

}  // namespace assets::sound
