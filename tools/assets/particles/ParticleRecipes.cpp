/*
 * Builds the key and value lists of the particle effects; nothing is drawn or simulated here. Each
 * recipe pairs a path below the output root with the shared entries from common, to which join
 * appends the effect's own. writeParticles then passes the lists to plistText, which picks the XML
 * element from the C++ type of the value. So 40 becomes an <integer> and 28.0 a <real>, and
 * dropping a decimal point changes the file's text.
 */
#include "tools/assets/particles/ParticleRecipes.h"

namespace assets::particles {
namespace {

// OpenGL's GL_ONE, which uses a colour unscaled. As source and destination factor together it adds
// the particle to what lies behind, so overlaps grow brighter.
constexpr int kGlOne = 1;
// OpenGL's GL_ONE_MINUS_SRC_ALPHA, written to the file in decimal as 771. Paired with a source
// factor of one it gives normal layering for colours already multiplied by their alpha, because
// the blend itself does not scale the source.
constexpr int kGlOneMinusSourceAlpha = 0x0303;
// A double, like the other durations, so that it too is written as a <real>.
constexpr double kForever = -1;

// Keys every file shares: the picture, its blend and the space particles live in (the game
// always sets the emitter's own space as well).
std::vector<PlistEntry> common(const char* texture, bool glowing) {
  // A glowing effect gets the factors 1 and 1, any other 1 and 771. Recipes choose this by the
  // flag alone, so the same picture can be used both ways, as spark.png is by sparkle and
  // fireworkFlower.
  return {{"texture", std::string(texture)},
          {"blendSource", kGlOne},
          {"blendDestination", glowing ? kGlOne : kGlOneMinusSourceAlpha},
          {"particleSpace", std::string("emitter")}};
}

// Appends, and never overrides: a key found in both lists stays in twice, and plistText then
// throws. A recipe therefore must not set the texture, blend or space keys again. The first list
// is taken by value, so the caller's own list is left as it was.
std::vector<PlistEntry> join(std::vector<PlistEntry> first, const std::vector<PlistEntry>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Small gold and white twinkles that keep appearing around a point, within about 50 points.
ParticleFile sparkle() {
  // The capacity is matched to the rate: 28 a second times the longest life, 1.0 + 0.4, makes 39.2
  // alive at once, just under 40. Raising the rate or the life calls for a larger capacity too. An
  // angle of 90 with a variance of 180 covers the full circle, so the slow drift has no main
  // direction. Each twinkle shrinks from about 18 to about 4 while its alpha runs from 1 to 0, so
  // it fades out and does not blink off.
  return {"particle/knifeParticl.plist",
          join(common("particle/spark.png", true), {{"mode", std::string("gravity")},
                                                    {"duration", kForever},
                                                    {"capacity", 40},
                                                    {"rate", 28.0},
                                                    {"life", 1.0},
                                                    {"lifeVariance", 0.4},
                                                    {"angle", 90.0},
                                                    {"angleVariance", 180.0},
                                                    {"speed", 12.0},
                                                    {"speedVariance", 8.0},
                                                    {"spreadX", 45.0},
                                                    {"spreadY", 45.0},
                                                    {"startColor", Colour{1.0, 0.85, 0.35, 1.0}},
                                                    {"startColorVariance", Colour{0.0, 0.15, 0.5, 0.0}},
                                                    {"endColor", Colour{1.0, 1.0, 1.0, 0.0}},
                                                    {"endColorVariance", Colour{0, 0, 0, 0}},
                                                    {"startSize", 18.0},
                                                    {"startSizeVariance", 8.0},
                                                    {"endSize", 4.0},
                                                    {"endSizeVariance", 2.0},
                                                    {"startSpin", 0.0},
                                                    {"startSpinVariance", 90.0},
                                                    {"endSpin", 180.0},
                                                    {"endSpinVariance", 90.0}})};
}

// One short burst of coloured stars flying about 80 points out, gone within a second.
ParticleFile starBurst() {
  // The burst emits 0.4 × 120 = 48 stars, which fits the capacity of 60 even if none has died yet.
  // A star lives 0.95 seconds at the longest. At the mean values it flies 110 × 0.8 = 88 points,
  // and the inward pull takes off ½ × 40 × 0.8², about 13, leaving some 75. Speed, life and
  // radialAccel thus set the reach together, and changing one moves the edge of the burst. The
  // small spread of 6 keeps the start close to a single point.
  return {"particle/decorateParticle.plist",
          join(common("particle/star.png", false), {{"mode", std::string("gravity")},
                                                    {"duration", 0.4},
                                                    {"capacity", 60},
                                                    {"rate", 120.0},
                                                    {"life", 0.8},
                                                    {"lifeVariance", 0.15},
                                                    {"angle", 90.0},
                                                    {"angleVariance", 180.0},
                                                    {"speed", 110.0},
                                                    {"speedVariance", 30.0},
                                                    {"gravityY", -60.0},
                                                    {"radialAccel", -40.0},
                                                    {"spreadX", 6.0},
                                                    {"spreadY", 6.0},
                                                    {"startColor", Colour{1.0, 0.6, 0.7, 1.0}},
                                                    {"startColorVariance", Colour{0.0, 0.4, 0.3, 0.0}},
                                                    {"endColor", Colour{1.0, 1.0, 0.8, 0.0}},
                                                    {"endColorVariance", Colour{0, 0, 0.2, 0}},
                                                    {"startSize", 26.0},
                                                    {"startSizeVariance", 10.0},
                                                    {"endSize", 12.0},
                                                    {"endSizeVariance", 4.0},
                                                    {"startSpin", 0.0},
                                                    {"startSpinVariance", 180.0},
                                                    {"endSpin", 360.0},
                                                    {"endSpinVariance", 180.0}})};
}

// A big celebration: confetti of every colour bursting from the centre and raining down.
ParticleFile celebration() {
  // Emission gives 1.5 × 200 = 300 pieces, exactly the capacity, so a longer duration or higher
  // rate needs a larger one. A piece thrown straight up at 380 against a gravity of 350 turns
  // after about 1.1 seconds, some 206 points up, and then falls; that is what makes the burst rain
  // down. Red spans 0.5 to 1, green and blue 0 to 1, which gives the mixed colours. The end alpha
  // lies between 0.1 and 0.5, so pieces are still faintly visible when their life ends.
  return {"particle/progressLost.plist",
          join(common("particle/confetti.png", false), {{"mode", std::string("gravity")},
                                                        {"duration", 1.5},
                                                        {"capacity", 300},
                                                        {"rate", 200.0},
                                                        {"life", 2.0},
                                                        {"lifeVariance", 0.6},
                                                        {"angle", 90.0},
                                                        {"angleVariance", 180.0},
                                                        {"speed", 380.0},
                                                        {"speedVariance", 120.0},
                                                        {"gravityY", -350.0},
                                                        {"tangentialAccel", 0.0},
                                                        {"tangentialAccelVariance", 40.0},
                                                        {"spreadX", 20.0},
                                                        {"spreadY", 20.0},
                                                        {"startColor", Colour{0.75, 0.5, 0.5, 1.0}},
                                                        {"startColorVariance", Colour{0.25, 0.5, 0.5, 0.0}},
                                                        {"endColor", Colour{0.75, 0.5, 0.5, 0.3}},
                                                        {"endColorVariance", Colour{0.25, 0.5, 0.5, 0.2}},
                                                        {"startSize", 24.0},
                                                        {"startSizeVariance", 10.0},
                                                        {"endSize", 16.0},
                                                        {"endSizeVariance", 6.0},
                                                        {"startSpin", 0.0},
                                                        {"startSpinVariance", 360.0},
                                                        {"endSpin", 720.0},
                                                        {"endSpinVariance", 360.0}})};
}

// A firework flower: soft twinkles thrown out along a circle that widens and fades. Blended over,
// not added: at the burst's heart dozens overlap, and added up they turn into a white block.
ParticleFile fireworkFlower() {
  // The one recipe in radius mode: the motion comes from a radius growing from about 8 to about
  // 160 over the life, so there are no speed, gravity or spread entries. With the variance the
  // outer edge lies between 120 and 200, which keeps the ring uneven. The orbit speed stays
  // between 10 and 50, never below zero, so the twinkles all turn the same way. Emission gives 0.5
  // × 200 = 100, exactly the capacity, and the longest life is 1.2 seconds.
  return {"particle/Flow.plist",
          join(common("particle/spark.png", false), {{"mode", std::string("radius")},
                                                     {"duration", 0.5},
                                                     {"capacity", 100},
                                                     {"rate", 200.0},
                                                     {"life", 1.0},
                                                     {"lifeVariance", 0.2},
                                                     {"angle", 90.0},
                                                     {"angleVariance", 180.0},
                                                     {"startRadius", 8.0},
                                                     {"startRadiusVariance", 4.0},
                                                     {"endRadius", 160.0},
                                                     {"endRadiusVariance", 40.0},
                                                     {"orbitSpeed", 30.0},
                                                     {"orbitSpeedVariance", 20.0},
                                                     {"startColor", Colour{1.0, 0.8, 0.3, 0.9}},
                                                     {"startColorVariance", Colour{0.0, 0.2, 0.7, 0.0}},
                                                     {"endColor", Colour{1.0, 0.3, 0.6, 0.0}},
                                                     {"endColorVariance", Colour{0.0, 0.3, 0.4, 0.0}},
                                                     {"startSize", 26.0},
                                                     {"startSizeVariance", 10.0},
                                                     {"endSize", 10.0},
                                                     {"endSizeVariance", 3.0},
                                                     {"startSpin", 0.0},
                                                     {"startSpinVariance", 90.0},
                                                     {"endSpin", 0.0},
                                                     {"endSpinVariance", 90.0}})};
}

// White sugar grains pouring down from the bag's mouth (the bag's own tilt is undone by the
// game, so down in the file is down on the screen).
ParticleFile sugarGrains() {
  // Angle 270 points down, and the variance of 15 keeps the grains between 255 and 285. Over a
  // mean life of 0.8 seconds a grain falls 120 × 0.8 = 96 points from its speed and ½ × 500 × 0.8²
  // = 160 from gravity, 256 in all. So gravity and life set the length of the pour more than speed
  // does. The pour emits 0.3 × 220 = 66 grains, within the capacity of 80.
  return {"particle/sugarParticle.plist",
          join(common("particle/grain.png", false), {{"mode", std::string("gravity")},
                                                     {"duration", 0.3},
                                                     {"capacity", 80},
                                                     {"rate", 220.0},
                                                     {"life", 0.8},
                                                     {"lifeVariance", 0.2},
                                                     {"angle", 270.0},
                                                     {"angleVariance", 15.0},
                                                     {"speed", 120.0},
                                                     {"speedVariance", 30.0},
                                                     {"gravityY", -500.0},
                                                     {"spreadX", 10.0},
                                                     {"spreadY", 4.0},
                                                     {"startColor", Colour{1.0, 1.0, 1.0, 1.0}},
                                                     {"startColorVariance", Colour{0.05, 0.05, 0.05, 0.0}},
                                                     {"endColor", Colour{1.0, 1.0, 1.0, 0.6}},
                                                     {"endColorVariance", Colour{0, 0, 0, 0}},
                                                     {"startSize", 8.0},
                                                     {"startSizeVariance", 3.0},
                                                     {"endSize", 6.0},
                                                     {"endSizeVariance", 2.0},
                                                     {"startSpin", 0.0},
                                                     {"startSpinVariance", 180.0},
                                                     {"endSpin", 0.0},
                                                     {"endSpinVariance", 180.0}})};
}

// A pale powder stream that falls and spreads out as it goes.
ParticleFile powderStream() {
  // Uses the same grain picture as sugarGrains, but larger and softer: the size grows from 14 to
  // 26 while the alpha drops from 0.8 to 0, and this makes the stream thin out as it widens. The
  // mean fall is 60 × 1 + ½ × 300 × 1² = 210 points. Emission gives 1.0 × 150 = 150, exactly the
  // capacity, so duration and rate cannot grow without it.
  return {"particle/sugarParticle1.plist",
          join(common("particle/grain.png", false), {{"mode", std::string("gravity")},
                                                     {"duration", 1.0},
                                                     {"capacity", 150},
                                                     {"rate", 150.0},
                                                     {"life", 1.0},
                                                     {"lifeVariance", 0.3},
                                                     {"angle", 270.0},
                                                     {"angleVariance", 8.0},
                                                     {"speed", 60.0},
                                                     {"speedVariance", 20.0},
                                                     {"gravityY", -300.0},
                                                     {"spreadX", 6.0},
                                                     {"spreadY", 6.0},
                                                     {"startColor", Colour{1.0, 0.97, 0.9, 0.8}},
                                                     {"startColorVariance", Colour{0.0, 0.03, 0.05, 0.1}},
                                                     {"endColor", Colour{1.0, 0.97, 0.9, 0.0}},
                                                     {"endColorVariance", Colour{0, 0, 0, 0}},
                                                     {"startSize", 14.0},
                                                     {"startSizeVariance", 4.0},
                                                     {"endSize", 26.0},
                                                     {"endSizeVariance", 6.0},
                                                     {"startSpin", 0.0},
                                                     {"startSpinVariance", 45.0},
                                                     {"endSpin", 0.0},
                                                     {"endSpinVariance", 90.0}})};
}

// Soft puffs of air streaming to the right, out of the mouth towards the gum bubble.
ParticleFile windPuffs() {
  // Angle 0 points right, and the variance of 12 keeps the stream narrow. A puff travels about 160
  // × 0.8 = 128 points, swelling from 20 to 50 as it fades. There is no gravity entry; only the
  // small sideways pull, up to 20 either way, bends the paths. The duration never ends the stream
  // by itself. At most about 25 × (0.8 + 0.2) = 25 puffs are alive at once, well under 40.
  return {"particle/wind.plist",
          join(common("particle/puff.png", false), {{"mode", std::string("gravity")},
                                                    {"duration", kForever},
                                                    {"capacity", 40},
                                                    {"rate", 25.0},
                                                    {"life", 0.8},
                                                    {"lifeVariance", 0.2},
                                                    {"angle", 0.0},
                                                    {"angleVariance", 12.0},
                                                    {"speed", 160.0},
                                                    {"speedVariance", 40.0},
                                                    {"tangentialAccel", 0.0},
                                                    {"tangentialAccelVariance", 20.0},
                                                    {"spreadX", 4.0},
                                                    {"spreadY", 12.0},
                                                    {"startColor", Colour{0.85, 0.95, 1.0, 0.6}},
                                                    {"startColorVariance", Colour{0.05, 0.05, 0.0, 0.1}},
                                                    {"endColor", Colour{1.0, 1.0, 1.0, 0.0}},
                                                    {"endColorVariance", Colour{0, 0, 0, 0}},
                                                    {"startSize", 20.0},
                                                    {"startSizeVariance", 6.0},
                                                    {"endSize", 50.0},
                                                    {"endSizeVariance", 10.0},
                                                    {"startSpin", 0.0},
                                                    {"startSpinVariance", 30.0},
                                                    {"endSpin", 0.0},
                                                    {"endSpinVariance", 60.0}})};
}

}  // namespace

// A new recipe reaches the disk only once it is listed here. Paths must differ, since
// writeParticles would replace the earlier file without complaint.
std::vector<ParticleFile> particleFiles() {
  return {sparkle(),     starBurst(),    celebration(), fireworkFlower(),
          sugarGrains(), powderStream(), windPuffs()};
}

}  // namespace assets::particles
