/*
 * Supplies level 1's numbers to the shared level and puts a sliding hint in front of the title
 * flash. Because the flash schedules the steering, the hint also holds back the moment the player
 * gains control.
 */
#include "minigames/RollBallGameOne.h"

#include "engine/actions/Actions.h"
#include "minigames/RollingBallGameScene.h"
#include "shell/AdapterScreen.h"

using namespace engine;

namespace {

// The values go in by position, so their order must stay that of RollBallLevelSetup's fields.
RollBallLevelSetup levelOne() {
  return {
      "minigames/roll/1/bg.jpg",
      Vec2(341, 46),
      0.5f,
      "minigames/roll/1/pipeline1.png",
      Vec2(332, 618),
      {chainOf(map_0)},
      false,
      {{"minigames/roll/1/gear1.png", Vec2(677, 1016), 360, 2.0f},
       {"minigames/roll/1/gear2.png", Vec2(106, 870), -360, 1.0f},
       {"minigames/roll/1/gear3.png", Vec2(668, 255), 360, 1.5f}},
      Vec2(275, 790),
      0,
      110,
      3,
      {game1BallStr, game1TastPath, game1FixTast_i},
      "tovi_studio/studio_ui/mini_game/font_level1.png",
      7,
      true,
      2.0f,
      195,
      350,
      0,
      "----->%f.%f",
  };
}

}  // namespace

RollBallGameOne* RollBallGameOne::create() { return createObject<RollBallGameOne>(); }

RollBallGameOne::RollBallGameOne() : RollBallLevel(levelOne()) {}

bool RollBallGameOne::init() {
  if (!initLevel()) return false;
  // Hidden, not left out: flashTitle runs its action on this sprite, and that action's last step
  // schedules the steering.
  if (!g_isShow_level) title->setVisible(false);
  return true;
}

void RollBallGameOne::addHint() {
  hintSprite = Sprite::create("tovi_studio/studio_ui/wexolt_out/font_more_the_candy.png");
  AdapterScreen::getInstance()->setExactPosition(hintSprite, 320, 450, Vec2(0.5f, 0), kBorderDesign,
                                                 kBorderBottom);
  addChild(hintSprite, 30);
  hintSprite->setOpacity(0);
}

// The flash starts at 0.8 + 1.0 + 1.0 = 2.8 s and takes 0.7 s; with the 1 s delay, steering begins
// at about 4.5 s. The pointer is cleared before RemoveSelf so that getHint does not hand out a
// removed sprite.
void RollBallGameOne::startSequence() {
  Sprite* hint = hintSprite;
  hint->runAction(Sequence::create(FadeIn::create(0.8f), MoveBy::create(1.0f, Vec2(0, -300)),
                                   Delay::create(1.0f), Call::create([this] { flashTitle(1.0f); }),
                                   Delay::create(4.0f), Call::create([this] { hintSprite = nullptr; }),
                                   RemoveSelf::create()));
}
