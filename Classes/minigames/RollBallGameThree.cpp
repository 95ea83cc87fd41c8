/*
 * Supplies level 3's numbers to the shared level, which does the building and the end test; the
 * four wall chains become one static body.
 */
#include "minigames/RollBallGameThree.h"

using engine::Vec2;

namespace {

// Filled by field position. The ball wins with x strictly between 290 and 480 once y is below 5.
RollBallLevelSetup levelThree() {
  return {
      "minigames/roll/3/bg.jpg",
      Vec2(368, 100),
      0.85f,
      "minigames/roll/3/pipeline.png",
      Vec2(271, 588),
      {chainOf(map_2_0), chainOf(map_2_1), chainOf(map_2_2), chainOf(map_2_3)},
      true,
      {{"minigames/roll/3/gear1.png", Vec2(673, 285), 360, 2.0f},
       {"minigames/roll/3/gear2.png", Vec2(636, 820), 360, 1.0f}},
      Vec2(388, 887),
      5,
      1100,
      20,
      {game3BallStr, game3TastPath, game3FixTast_i},
      "tovi_studio/studio_ui/mini_game/font_level3.png",
      6,
      false,
      1.0f,
      290,
      480,
      5,
      "----%f.%f",
  };
}

}  // namespace

RollBallGameThree* RollBallGameThree::create() { return engine::createObject<RollBallGameThree>(); }

RollBallGameThree::RollBallGameThree() : RollBallLevel(levelThree()) {}

bool RollBallGameThree::init() { return initLevel(); }
