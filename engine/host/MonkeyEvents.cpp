/*
 * Turns a seeded random engine into script lines, one event at a time. next() picks a kind by
 * weight and calls the builder for it, which draws its values through uniform() and whole() and
 * prints them as text. All draws advance the shared random_, so adding, removing or reordering one
 * changes the later events of a seed.
 */
#include "engine/host/MonkeyEvents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::host {
namespace {

constexpr double kWidth = 640;
constexpr double kHeight = 960;
constexpr double kMostTilt = 1.2;  // g
constexpr double kPi = 3.14159265358979323846;

// One decimal: the text is the event, and it reads back as written.
std::string number(double value) { return formatString("%.1f", value); }

enum class Kind { Tap, Drag, Rub, Cancel, Back, Tilt, Background, Wait };

// Weights out of 100.
struct Share {
  Kind kind;
  int weight;
};
constexpr Share kMix[] = {
    {Kind::Tap, 34}, {Kind::Drag, 14}, {Kind::Rub, 7},        {Kind::Cancel, 5},
    {Kind::Back, 5}, {Kind::Tilt, 7},  {Kind::Background, 2}, {Kind::Wait, 26},
};

}  // namespace

// The engine's own mapping from raw draws (not the library's distributions, whose results
// may differ between standard libraries), so a seed means the same stream everywhere.
double MonkeyEvents::uniform(double low, double high) {
  // The top 53 bits times 2^-53 give a unit from 0 up to, but not including, 1, which a double
  // holds exactly.
  const double unit = static_cast<double>(random_() >> 11) * (1.0 / 9007199254740992.0);
  return low + (high - low) * unit;
}

int MonkeyEvents::whole(int low, int high) {
  // Both ends can come out: whole(0, 2) has a span of 3 and gives 0, 1 or 2. high must not be
  // below low.
  const auto span = static_cast<uint64_t>(high - low) + 1;
  return low + static_cast<int>(random_() % span);
}

std::string MonkeyEvents::point() { return number(uniform(0, kWidth)) + " " + number(uniform(0, kHeight)); }

std::string MonkeyEvents::tap() { return "tap " + point(); }

std::string MonkeyEvents::drag() {
  const double x = uniform(0, kWidth), y = uniform(0, kHeight);
  double toX = uniform(0, kWidth), toY = uniform(0, kHeight);  // across the screen
  if (const int reach = whole(0, 2); reach < 2) {
    // A nudge or a swipe from where the finger went down.
    const double length = reach == 0 ? uniform(2, 40) : uniform(40, 300);
    const double angle = uniform(0, 2 * kPi);
    // The clamp keeps the end on the screen: x = 600 with length 100 and angle 0 would reach 700
    // and becomes 640.
    toX = std::clamp(x + length * std::cos(angle), 0.0, kWidth);
    toY = std::clamp(y + length * std::sin(angle), 0.0, kHeight);
  }
  static constexpr double kSeconds[][2] = {{0.02, 0.15}, {0.15, 0.6}, {0.6, 1.5}};
  const auto& seconds = kSeconds[whole(0, 2)];
  return "drag " + number(x) + " " + number(y) + " " + number(toX) + " " + number(toY) + " " +
         formatString("%.2f", uniform(seconds[0], seconds[1]));
}

std::string MonkeyEvents::rub() {
  return "rub " + point() + " " + number(uniform(-40, 40)) + " " + number(uniform(-40, 40)) + " " +
         std::to_string(whole(4, 40));
}

std::vector<std::string> MonkeyEvents::cancelledTouch() {
  std::vector<std::string> lines{"down " + point()};
  for (int moves = whole(0, 3); moves > 0; --moves) lines.push_back("move " + point());
  lines.push_back("cancel");
  return lines;
}

std::string MonkeyEvents::tilt() {
  if (whole(0, 3) == 0) return "tilt 0 0 -1";
  // A direction uniform on the sphere, then a strength up to the most.
  const double z = uniform(-1, 1), angle = uniform(0, 2 * kPi), strength = uniform(0, kMostTilt);
  // The radius of the unit sphere's circle at height z: z = 0.6 gives 0.8, so the direction keeps
  // length 1 before the strength scales it.
  const double ring = std::sqrt(1 - z * z);
  return formatString("tilt %.2f %.2f %.2f", strength * ring * std::cos(angle),
                      strength * ring * std::sin(angle), strength * z);
}

std::vector<std::string> MonkeyEvents::backgroundTrip() {
  return {"background", "frames " + std::to_string(whole(1, 60)), "foreground"};
}

std::string MonkeyEvents::pause() {
  const int band = whole(0, 9);
  // Six bands in ten wait 1 to 10 frames, three 0.2 to 0.5 s, and one 0.5 to 2 s.
  if (band < 6) return "frames " + std::to_string(whole(1, 10));
  if (band < 9) return formatString("wait %.2f", uniform(0.2, 0.5));
  return formatString("wait %.2f", uniform(0.5, 2.0));
}

std::vector<std::string> MonkeyEvents::next() {
  int pick = whole(0, 99);
  Kind kind = Kind::Wait;
  for (const Share& share : kMix) {
    if (pick < share.weight) {
      kind = share.kind;
      break;
    }
    // Moves pick into the next share's range: 50 passes Tap (16 left) and Drag (2 left), then
    // falls under Rub's 7. The weights must add up to 100 for the shares to be percentages.
    pick -= share.weight;
  }
  switch (kind) {
    case Kind::Tap:
      return {tap()};
    case Kind::Drag:
      return {drag()};
    case Kind::Rub:
      return {rub()};
    case Kind::Cancel:
      return cancelledTouch();
    case Kind::Back:
      return {"key back"};
    case Kind::Tilt:
      return {tilt()};
    case Kind::Background:
      return backgroundTrip();
    case Kind::Wait:
      break;
  }
  return {pause()};
}

void MonkeyEvents::skip(uint64_t count) {
  // Events take different numbers of draws (a back key one, a tap three), so they have to be built
  // in full to leave random_ at the right place.
  for (uint64_t i = 0; i < count; ++i) next();
}

std::string MonkeyEvents::describe(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += (out.empty() ? "" : "; ") + line;
  return out;
}

}  // namespace engine::host
