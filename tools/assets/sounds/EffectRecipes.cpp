/*
 * Lists the game's sound effects as data, pairing each file name with the recipe that synthesises
 * it. Small helpers build the layers that recur, three lists group the sounds into one-shots,
 * seldom used ones and loops, and a final function joins them for the caller. Nothing is rendered
 * here: the entries hold only lengths and layers, and each call builds them again. Times are in
 * seconds and pitches in hertz.
 */
#include <cmath>

#include "tools/assets/sounds/Recipes.h"

namespace assets::sound {
namespace {

// Gives the tables a short way to turn a note name into a pitch that can also be bent, as in
// hz("G3") * 0.98 for a note that sags by 2%.
double hz(const char* note) { return noteFrequency(note); }

// A struck note. The same pitch is passed as start and end, so it does not glide. Staggered start
// times turn several bells into a run: 0, 0.1, 0.2 and 0.3 in the first recipe play C6, E6, G6 and
// C7.
Part bell(double at, const char* note, double length = 0.5) {
  return tone(at, length, hz(note), hz(note), Wave::Bell).decay(7);
}

// A tick of 0.03 s made of high-passed noise, which gives it no clear pitch. Level matters only
// next to other layers, as in the camera button, where the second click at 0.7 is softer than the
// first.
Part click(double at, double level = 1.0) {
  return noise(at, 0.03, 4000, 4000).highpass().decay(150).level(level);
}

// A low knock whose pitch drops from 170 to 60 Hz in 0.2 s. Give it the moment of impact as its
// start: the cutter runs for 0.55 s and then the thud lands.
Part thud(double at, double level = 1.0) { return tone(at, 0.2, 170, 60).decay(18).level(level); }

std::vector<NamedEffect> oneShots() {
  // File names are used letter for letter, including the space before the dot in "all star .mp3"
  // and the lack of an ending on "advanced_cutter", so tidying one would name a different file.
  // The level() values balance layers within one recipe; overall loudness is evened out when the
  // effect is rendered. Melodies are placed by hand: in "hurrah" the notes start 0.2 s apart but
  // last 0.22 s, so they overlap slightly, and the closing chord of C5, E5 and G5 starts at 0.6.
  return {
      {"Sounds/Enter.mp3",
       effect(0.8, {bell(0, "C6"), bell(0.1, "E6"), bell(0.2, "G6"), bell(0.3, "C7", 0.5)})},
      {"Sounds/lollipops.mp3", effect(0.8, {tone(0, 0.6, 500, 2000).vibrato(9, 0.4).attack(0.02).decay(2)},
                                      {blips(0.3, 0.5, 6, 2500, 5000, Wave::Bell, 3)})},
      {"Sounds/peng.mp3",
       effect(0.4, {noise(0, 0.25, 3000, 500).decay(18), tone(0, 0.15, 600, 120).decay(20)})},
      {"Sounds/swish.mp3", effect(0.4, {noise(0, 0.4, 600, 4500).resonance(1.5).attack(0.15).decay(6)})},
      {"Sounds/play.mp3",
       effect(0.6, {tone(0, 0.4, 300, 900, Wave::Square).vibrato(12, 0.3).decay(5).level(0.6),
                    bell(0.2, "C6", 0.4)})},
      {"Sounds/all button_sound.mp3", effect(0.15, {tone(0, 0.08, 1800, 1200).decay(50), click(0, 0.5)})},
      {"Sounds/choose.mp3", effect(0.35, {tone(0, 0.25, 880, 880, Wave::Triangle).decay(14),
                                          tone(0.07, 0.25, 1320, 1320, Wave::Triangle).decay(14)})},
      {"Sounds/coins.mp3", effect(0.6, {bell(0, "E7", 0.3), bell(0.12, "G7", 0.45)},
                                  {blips(0.05, 0.5, 5, 4000, 7000, Wave::Bell, 5)})},
      {"Sounds/flower.mp3", effect(1.5,
                                   {tone(0, 0.5, 800, 2400).vibrato(20, 0.5).level(0.4),
                                    noise(0.5, 0.6, 300, 200).lowpass().decay(5).seeded(3)},
                                   {blips(0.55, 0.95, 30, 1500, 6000, Wave::Noise, 9, 0.03)})},
      {"Sounds/buy_coins.mp3",
       effect(0.9, {bell(0.6, "C7", 0.3)}, {blips(0, 0.6, 10, 1800, 3500, Wave::Bell, 13, 0.1)})},
      {"Sounds/add.mp3", effect(0.3, {tone(0, 0.2, 300, 900).decay(15)})},
      {"Sounds/cut.mp3", effect(0.3, {noise(0, 0.12, 2500, 1500).decay(30), thud(0, 0.7)})},
      {"Sounds/advanced_cutter", effect(0.9, {tone(0, 0.6, 90, 110, Wave::Saw).tremolo(30, 0.4).level(0.6),
                                              noise(0.55, 0.2, 3000, 1500).decay(25).seeded(5), thud(0.55)})},
      {"Sounds/hurrah.mp3",
       effect(1.5,
              {tone(0, 0.22, hz("G4"), hz("G4"), Wave::Square).level(0.5),
               tone(0.2, 0.22, hz("C5"), hz("C5"), Wave::Square).level(0.5),
               tone(0.4, 0.22, hz("E5"), hz("E5"), Wave::Square).level(0.5),
               tone(0.6, 0.9, hz("G5"), hz("G5"), Wave::Square).vibrato(6, 0.2).decay(1.5).level(0.6),
               tone(0.6, 0.9, hz("C5"), hz("C5"), Wave::Triangle).decay(1.5).level(0.4),
               tone(0.6, 0.9, hz("E5"), hz("E5"), Wave::Triangle).decay(1.5).level(0.4)},
              {blips(0.6, 0.9, 12, 2500, 6000, Wave::Bell, 17, 0.08)})},
      {"Sounds/slide.mp3", effect(0.5, {noise(0, 0.5, 2500, 700).resonance(1.2).attack(0.05).decay(4)})},
      {"Sounds/pour ice.mp3",
       effect(1.0, {noise(0, 1.0, 4000, 3000).highpass().attack(0.1).decay(2).level(0.2)},
              {blips(0, 1.0, 12, 2500, 5000, Wave::Bell, 19, 0.08)})},
      {"Sounds/add powder.mp3",
       effect(0.8, {noise(0, 0.8, 5000, 3000).highpass().attack(0.2).decay(3).level(0.6),
                    noise(0, 0.8, 1500, 1200).tremolo(9, 0.5).attack(0.1).decay(3).level(0.4)})},
      {"Sounds/drop_oil.mp3",
       effect(0.4, {tone(0, 0.12, 400, 1400).decay(20), tone(0.12, 0.2, 900, 500).decay(20).level(0.4)})},
      {"Sounds/add water.mp3", effect(1.2, {noise(0, 1.2, 900, 700).resonance(0.8).attack(0.1).decay(1.5)},
                                      {blips(0, 1.2, 20, 400, 1200, Wave::Sine, 23, 0.05)})},
      {"Sounds/stir the batter.mp3",
       effect(1.2, {noise(0, 1.2, 500, 800).lowpass().tremolo(2.5, 0.8).attack(0.1),
                    tone(0, 1.2, 150, 130, Wave::Triangle).tremolo(2.5, 0.8).level(0.4)})},
      {"Sounds/all star .mp3", effect(0.8, {bell(0, "C7", 0.4), bell(0.08, "E7", 0.4), bell(0.16, "G7", 0.6)},
                                      {blips(0.2, 0.6, 8, 4000, 8000, Wave::Bell, 29, 0.06)})},
      {"Sounds/roll the dough.mp3",
       effect(1.0, {noise(0, 1.0, 250, 250).lowpass().tremolo(3, 0.7).attack(0.1),
                    tone(0, 1.0, 70, 70, Wave::Triangle).tremolo(3, 0.7).level(0.5)})},
      {"Sounds/candy_fly.mp3", effect(0.6, {noise(0, 0.6, 500, 3000).attack(0.2).decay(4),
                                            tone(0, 0.5, 400, 1600).attack(0.05).decay(3).level(0.5)})},
      {"Sounds/candy_falling.mp3", effect(0.8, {tone(0, 0.5, 1500, 300).decay(1.5).level(0.7),
                                                tone(0.5, 0.1, 600, 500).decay(30).level(0.5),
                                                tone(0.62, 0.1, 600, 500).decay(30).level(0.3)})},
      {"Sounds/coin_input2.mp3", effect(0.5, {bell(0, "F#7", 0.2), bell(0.1, "D7", 0.2), thud(0.25, 0.8),
                                              noise(0.25, 0.1, 1200, 800).decay(40).level(0.3)})},
      {"Sounds/eating.mp3", effect(0.4,
                                   {noise(0, 0.12, 1500, 1500).lowpass().decay(25),
                                    noise(0.14, 0.12, 1300, 1300).lowpass().decay(25).seeded(2)},
                                   {blips(0, 0.3, 6, 2000, 5000, Wave::Noise, 31, 0.02)})},
      {"Sounds/failed.mp3",
       effect(1.3,
              {tone(0, 0.3, hz("G3"), hz("G3") * 0.98, Wave::Saw).level(0.6),
               tone(0.32, 0.3, hz("F#3"), hz("F#3") * 0.98, Wave::Saw).level(0.6),
               tone(0.64, 0.64, hz("F3"), hz("F3") * 0.95, Wave::Saw).vibrato(5, 0.3).decay(1).level(0.6)})},
      {"Sounds/reset.mp3", effect(0.5, {noise(0, 0.5, 300, 4000).attack(0.4),
                                        tone(0, 0.5, 1200, 300, Wave::Triangle).decay(3).level(0.5)})},
      {"Sounds/previous page.mp3",
       effect(0.35, {noise(0, 0.3, 4000, 1500).resonance(0.8).attack(0.05).decay(10), click(0.25, 0.4)})},
      {"Sounds/takephoto.mp3",
       effect(0.4, {click(0), noise(0.08, 0.12, 2000, 1000).decay(30).seeded(4), click(0.2)})},
      {"Sounds/game_right.mp3", effect(0.6, {bell(0, "E6", 0.3), bell(0.12, "A6", 0.45)})},
      {"Sounds/candy_roll.mp3",
       effect(0.9, {noise(0, 0.9, 400, 350).lowpass().tremolo(8, 0.6).attack(0.05),
                    tone(0, 0.9, 90, 80, Wave::Triangle).tremolo(8, 0.6).level(0.5)})},
      {"Sounds/candy_enter.mp3", effect(0.45, {tone(0, 0.3, 200, 1000).decay(8), bell(0.25, "G6", 0.2)})},
      {"Sounds/candy_evil_smile.mp3",
       effect(1.0, {tone(0, 0.9, 150, 110, Wave::Saw).tremolo(6, 0.9).decay(1).level(0.6),
                    noise(0, 0.9, 800, 600).tremolo(6, 0.9).decay(1).level(0.4)})},
      {"Sounds/ready.mp3", effect(0.5, {tone(0, 0.15, 660, 660, Wave::Square).level(0.6),
                                        tone(0.25, 0.15, 660, 660, Wave::Square).level(0.6)})},
      {"Sounds/go.mp3", effect(0.6, {tone(0, 0.5, 1320, 1320, Wave::Square).decay(3).level(0.6)})},
      {"Sounds/shooting.mp3", effect(0.3, {tone(0, 0.25, 1800, 300, Wave::Square).decay(10).level(0.6)})},
      {"Sounds/bullet_hit.mp3", effect(0.35, {noise(0, 0.3, 2000, 300).decay(12), thud(0)})},
      {"Sounds/baking.mp3", effect(1.2, {bell(0, "A6", 0.6), bell(0.5, "A6", 0.7)})},
  };
}

// A falling whistle from 1200 to 200 Hz. It is shared by the two delete sounds, so a change here
// alters both.
Part zipDown() { return tone(0, 0.25, 1200, 200, Wave::Triangle).decay(8); }

// Sounds only screens that no button reaches ask for; they must still exist.
std::vector<NamedEffect> seldomHeard() {
  // The delete sound is listed twice, once under "Sounds/" and once without a folder, with the
  // same recipe; change both together to keep them alike. As in the one-shots, layers are timed to
  // end within the stated length: the banner's noise stops at 0.5, just where its thud begins, and
  // the thud is over at 0.7 of 0.8 s.
  return {
      {"delete.mp3", effect(0.35, {zipDown(), noise(0, 0.2, 3000, 800).decay(15).level(0.4)})},
      {"Sounds/delete.mp3", effect(0.35, {zipDown(), noise(0, 0.2, 3000, 800).decay(15).level(0.4)})},
      {"Sounds/banner drop.mp3", effect(0.8, {noise(0, 0.5, 3000, 400).attack(0.2).decay(3), thud(0.5)})},
      {"Sounds/next page.mp3",
       effect(0.35, {noise(0, 0.3, 1500, 4000).resonance(0.8).attack(0.05).decay(10), click(0.25, 0.4)})},
      {"Sounds/button_camera.mp3", effect(0.2, {click(0), click(0.08, 0.7)})},
      {"Sounds/wax.mp3", effect(0.8, {tone(0, 0.7, 1200, 1600).vibrato(7, 1.0).tremolo(5, 0.6).level(0.5)})},
      {"Sounds/bounce.mp3", effect(0.5, {tone(0, 0.5, 180, 500).vibrato(14, 1.5).decay(5)})},
      {"Sounds/pump.mp3", effect(1.0, {noise(0, 1.0, 1200, 1200).tremolo(3, 0.9),
                                       tone(0, 1.0, 80, 80, Wave::Triangle).tremolo(3, 0.9).level(0.4)})},
      {"Sounds/honk.mp3", effect(0.6, {tone(0, 0.5, 440, 440, Wave::Square).level(0.5),
                                       tone(0, 0.5, 554, 554, Wave::Square).level(0.5)})},
      {"Sounds/choose a truck.mp3",
       effect(1.0, {tone(0, 0.25, 440, 440, Wave::Square).level(0.5),
                    tone(0.35, 0.35, 440, 440, Wave::Square).level(0.5),
                    tone(0, 1.0, 60, 70, Wave::Saw).tremolo(20, 0.5).level(0.4)})},
      {"Sounds/congratulation.mp3",
       effect(1.5, {bell(0, "C6"), bell(0.15, "E6"), bell(0.3, "G6"), bell(0.45, "C7", 1.0),
                    tone(0.45, 1.0, hz("C5"), hz("C5"), Wave::Triangle).decay(2).level(0.4)})},
      {"Sounds/right.mp3", effect(0.4, {bell(0, "C6", 0.2), bell(0.1, "G6", 0.3)})},
      {"Sounds/wrong.mp3", effect(0.5, {tone(0, 0.18, 150, 150, Wave::Square).level(0.6),
                                        tone(0.25, 0.22, 140, 140, Wave::Square).level(0.6)})},
  };
}

// Sounds that repeat without a break. A tone or noise length of 0 means the whole loop, so
// changing the loop's seconds needs no change to those layers; the blips groups do state their
// length, which has to be kept equal to the loop's. These layers hold one pitch and have no attack
// or decay, since a glide or a fade would make the end differ from the beginning and be heard at
// each repeat.
std::vector<NamedEffect> loops() {
  // Tremolo and vibrato rates are chosen so that a whole number of swings fits the loop, and the
  // movement carries on evenly across the join. For "chew", 1.0 / 0.6 swings a second over 1.2 s
  // gives exactly 2. For the crane, a vibrato of 4 and a tremolo of 8 over 1.5 s give 6 and 12.
  // When changing a length or a rate, check that their product is still whole.
  return {
      {"Sounds/fire.mp3", loop(1.5, {noise(0, 0, 500, 500).lowpass().level(0.6)},
                               {blips(0, 1.5, 25, 1500, 6000, Wave::Noise, 37, 0.02)})},
      {"Sounds/chew.mp3",
       loop(1.2, {noise(0, 0, 600, 600).lowpass().tremolo(1.0 / 0.6, 0.9),
                  tone(0, 0, 110, 110, Wave::Triangle).tremolo(1.0 / 0.6, 0.9).level(0.4)})},
      {"Sounds/brush.mp3", loop(1.0, {noise(0, 0, 3000, 3000).highpass().tremolo(4, 0.8)})},
      {"Sounds/big brush.mp3", loop(1.0, {noise(0, 0, 1200, 1200).tremolo(2, 0.8)})},
      {"Sounds/sponge.mp3", loop(1.0, {noise(0, 0, 700, 700).lowpass().tremolo(3, 0.7)},
                                 {blips(0, 1.0, 8, 300, 900, Wave::Sine, 41, 0.05)})},
      {"Sounds/towel.mp3", loop(1.0, {noise(0, 0, 2000, 2000).resonance(0.5).tremolo(2, 0.6)})},
      {"Sounds/shower.mp3", loop(1.5,
                                 {noise(0, 0, 5000, 5000).highpass().level(0.6),
                                  noise(0, 0, 1500, 1500).resonance(0.5).level(0.4).seeded(6)},
                                 {blips(0, 1.5, 15, 1000, 3000, Wave::Sine, 43, 0.03)})},
      {"Sounds/car run.mp3", loop(1.0, {tone(0, 0, 55, 55, Wave::Saw).tremolo(25, 0.4),
                                        noise(0, 0, 300, 300).lowpass().level(0.5)})},
      {"Sounds/animation_crane.mp3",
       loop(1.5, {tone(0, 0, 110, 110, Wave::Square).vibrato(4, 0.5).tremolo(8, 0.3).level(0.5),
                  noise(0, 0, 800, 800).level(0.3)})},
  };
}

}  // namespace

// Returns a fresh list by value, so the caller may change it freely. The order is fixed:
// one-shots, then the seldom used sounds, then loops.
std::vector<NamedEffect> effectRecipes() {
  std::vector<NamedEffect> all = oneShots();
  // The braces hold pointers to functions, which must share one signature for the list's type to
  // be deduced. A new group needs the same return type and no parameters, and has to be added here
  // to reach the caller.
  for (auto* group : {&seldomHeard, &loops}) {
    auto more = group();
    // Entries are appended as they come, with no check for repeated names, so a name should appear
    // in just one of the lists.
    all.insert(all.end(), more.begin(), more.end());
  }
  return all;
}

}  // namespace assets::sound
