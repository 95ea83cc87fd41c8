/*
 * Checks how held arrows and wheel turns combine into one accelerometer reading. Each case in the
 * table holds its arrows, turns the wheel once and takes one reading; a separate test presses and
 * releases an arrow.
 */
#include <gtest/gtest.h>

#include "desktop/WindowInput.h"

namespace {

using Arrow = TiltInput::Arrow;

struct TiltCase {
  const char* name;
  std::vector<Arrow> held;
  double wheelX, wheelY;
  double x, y;
};

// Lets gtest show a failing case by its name instead of as raw bytes.
void PrintTo(const TiltCase& c, std::ostream* out) { *out << c.name; }

class TiltCases : public ::testing::TestWithParam<TiltCase> {};

TEST_P(TiltCases, ArrowsAndWheelMakeTheReading) {
  const TiltCase& c = GetParam();
  TiltInput tilt;
  for (Arrow arrow : c.held) tilt.setHeld(arrow, true);
  tilt.wheel(c.wheelX, c.wheelY);
  const engine::Acceleration reading = tilt.reading(2.5);
  EXPECT_NEAR(reading.x, c.x, 1e-9);
  EXPECT_NEAR(reading.y, c.y, 1e-9);
  EXPECT_LE(reading.z, 0);
  EXPECT_DOUBLE_EQ(reading.timestamp, 2.5);
}

// An arrow leans by 0.8 and a wheel step by 0.05: Right with two steps gives 0.8 + 0.1 = 0.9. Up
// with 40 steps would add up to 2.8 and is held at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TiltCases,
    ::testing::Values(TiltCase{"Flat", {}, 0, 0, 0, 0}, TiltCase{"Left", {Arrow::Left}, 0, 0, -0.8, 0},
                      TiltCase{"Right", {Arrow::Right}, 0, 0, 0.8, 0},
                      TiltCase{"Up", {Arrow::Up}, 0, 0, 0, 0.8},
                      TiltCase{"Down", {Arrow::Down}, 0, 0, 0, -0.8},
                      TiltCase{"OppositeArrowsCancel", {Arrow::Left, Arrow::Right}, 0, 0, 0, 0},
                      TiltCase{"WheelIsFiner", {}, 1, -2, 0.05, -0.1},
                      TiltCase{"WheelAddsToArrows", {Arrow::Right}, 2, 0, 0.9, 0},
                      TiltCase{"NeverPastOneG", {Arrow::Up}, 0, 40, 0, 1}),
    [](const ::testing::TestParamInfo<TiltCase>& info) { return info.param.name; });

TEST(TiltInput, ReleasedArrowStopsLeaning) {
  TiltInput tilt;
  tilt.setHeld(Arrow::Left, true);
  tilt.setHeld(Arrow::Left, false);
  EXPECT_EQ(tilt.reading(0).x, 0);
  EXPECT_EQ(tilt.reading(0).z, -1);
}

}  // namespace
