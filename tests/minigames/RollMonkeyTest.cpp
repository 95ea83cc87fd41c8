#include <random>

#include "RollFixture.h"

namespace {

using RollMonkeyTest = RollFixture;

// Random taps and tilts on the tilt game for a long while, from each way in: whatever the
// player presses (pause, back, replay, next, the veils), the game keeps a running scene.
TEST_F(RollMonkeyTest, RandomTapsAndTiltsNeverBreakTheGame) {
  std::mt19937 random(17);
  std::uniform_real_distribution<float> x(0, 640), y(0, 960), tilt(-1.2f, 1.2f);
  for (int way = 0; way < 4; ++way) {
    SCOPED_TRACE(way);
    if (way == 3) {
      enter(0, true);
    } else {
      pushOverHome(way);
    }
    for (int step = 0; step < 300; ++step) {
      if (step % 3 == 0) host->tilt(tilt(random), 0, -1);
      // Taps now and then on the buttons' corners, where the pause and back buttons sit.
      if (step % 7 == 0) {
        host->tap(step % 2 ? 580.f : 60.f, 905.f);
      } else {
        host->tap(x(random), y(random));
      }
      host->wait(0.2);
      ASSERT_NE(runningScene(), nullptr);
      if (!rollHost()) pushOverHome(way % 3);  // back at the chooser: play again
    }
  }
}

}  // namespace
