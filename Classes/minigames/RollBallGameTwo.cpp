/*
 * Supplies level 2's numbers to the shared level and keeps its default start, so the title flashes
 * at once with no hint before it.
 */
#include "minigames/RollBallGameTwo.h"

using engine::Vec2;

namespace {

// Filled by field position. Below y = 0 the ball wins with x strictly between 345 and 550; x = 345
// itself fails.
RollBallLevelSetup levelTwo() {
  return {
      "minigames/roll/2/bg.jpg",
      Vec2(509, 104),
      0.85f,
      "minigames/roll/2/pipeline.png",
      Vec2(320, 546),
      {chainOf(map_1_0), chainOf(map_1_1), chainOf(map_1_2)},
      false,
      {{"minigames/roll/2/gear1.png", Vec2(665, 333), 360, 2.0f},
       {"minigames/roll/2/gear2.png", Vec2(616, 741), -360, 1.0f},
       {"minigames/roll/2/gear3.png", Vec2(85, 1048), 360, 1.5f}},
      Vec2(391, 861),
      5,
      110,
      20,
      {game2BallStr, game2TastPath, game2FixTast_i},
      "tovi_studio/studio_ui/mini_game/font_level2.png",
      6,
      false,
      1.0f,
      345,
      550,
      0,
      "%f.%f",
  };
}

}  // namespace

RollBallGameTwo* RollBallGameTwo::create() { return engine::createObject<RollBallGameTwo>(); }

RollBallGameTwo::RollBallGameTwo() : RollBallLevel(levelTwo()) {}

bool RollBallGameTwo::init() { return initLevel(); }
