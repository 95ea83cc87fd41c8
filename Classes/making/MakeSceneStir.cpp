// The cooking step's end: the fire switch, the ladle and the stirring.
#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/core/String.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/scene/FrameAnimation.h"
#include "making/MakeScene.h"
#include "making/MakeStandIns.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/SceneManager.h"

using namespace engine;

namespace {

// Stir moves at which the pot shows the next stirring picture; the last ends the stirring.
constexpr int kFirstStir = 40;
// Between 40 and 120 the first stirring picture stays up, between 120 and 180 the second, and from
// 180 the third until move 240 brings the fourth.
constexpr int kSecondStir = 120;
constexpr int kThirdStir = 180;
constexpr int kLastStir = 240;
constexpr float kStirSoundPause = 3.0f;
const Vec2 kPotMouth(214, 239);

}  // namespace

// One switch serves both ends of the step. stirringEnds clears m_switchLightsFire, so a press
// after the stirring puts the fire out instead of lighting it.
void MakeScene::pressSwitch() {
  if (m_switchLightsFire) {
    lightFire();
  } else {
    turnFireOff();
  }
}

void MakeScene::lightFire() {
  AudioHelp::getInstance()->playEffect("all button_sound.mp3");
  m_switch->setTextureFile("images/make/off.png");
  // The switch stays locked through the whole stirring. Only stirringEnds unlocks it, so the fire
  // cannot be lit twice or put out early.
  m_switch->cancelEvent(true);
  m_fire->setVisible(true);
  FrameAnimation* flames = FrameAnimation::create();
  for (const char* frame : {"images/make/fire0.png", "images/make/fire1.png", "images/make/fire2.png"})
    flames->addFrameFile(frame);
  // Three frames at 0.2 seconds each make one flicker cycle of 0.6 seconds, repeated until the
  // node goes.
  flames->setFrameDelay(0.2f);
  m_fire->runAction(RepeatForever::create(Animate::create(flames)));
  AudioHelp::getInstance()->playLoofEffect("fire.mp3");
  addTitle(1);
}

void MakeScene::showLadie() {
  ToolSprite* ladle = makeToolOrStandIn("images/make/ladle1.png");
  ladle->setDelegate(this);
  ladle->addRect(m_potRect);
  AdapterScreen::getInstance()->setExactPosition(ladle, -950, 100, Vec2(1, 1), kBorderRight, kBorderTop);
  addToContentLayer(ladle, 50);
  // The ladle starts 1000 units to the right of its working place and is locked while it slides
  // in. The callback below unlocks it on arrival.
  ladle->cancelEvent(true);
  ladle->setTag(kLadleTag);
  ladle->setResponsePoint(Vec2(0.2f, 0.1f));
  ladle->runAction(Sequence::create(
      EaseElasticOut::create(MoveBy::create(0.5f, Vec2(-1000, 0)), 0.5f), Call::create([this, ladle] {
        ladle->cancelEvent(false);
        if (m_shotSprite) return;
        m_shotSprite = addToPot("images/make/shot.png", potCentre() + Vec2(0, 50), -1, 0, true);
      })));
}

// Each call counts as one stir move. The pictures hang on exact values of m_stirCount, so the
// count has to rise by one at a time: a jump past 120 would skip the second picture, and a jump
// past 240 would never end the stirring.
void MakeScene::stir(ToolSprite* ladle) {
  if (m_shotSprite) {
    m_shotSprite->removeFromParent();
    // Clearing the pointer keeps later moves from removing the same sprite again.
    m_shotSprite = nullptr;
  }
  ladle->setTextureFile("images/make/ladle2.png");
  ++m_stirCount;
  // Two flags hold the stirring sound to one start per kStirSoundPause. With both set, a move
  // plays the sound and starts the timer; moves in the next 3 seconds find both cleared and do
  // neither, then the timer sets them again.
  if (m_stirSoundReady) {
    AudioHelp::getInstance()->playEffect("stir the batter.mp3");
    m_stirSoundReady = false;
  }
  if (m_stirSoundTimerIdle) {
    m_stirSoundTimerIdle = false;
    runAction(Sequence::create(Delay::create(kStirSoundPause), Call::create([this] {
                                 m_stirSoundReady = true;
                                 m_stirSoundTimerIdle = true;
                               })));
  }
  const auto stirPicture = [this](int n) {
    // With m_tastePath "mix1" and n = 2 this gives "images/make/stir/mix1_stir2.png".
    return String::format("images/make/stir/%s_stir%d.png", m_tastePath.c_str(), n)->str();
  };
  // Moves after the 240th fall to the default, so one run of the count ends the stirring once.
  switch (m_stirCount) {
    case kFirstStir:
      if (m_stirSprite) break;
      // From now on the pot shows only the stirred mix behind a fresh rim.
      m_pot->removeAllChildren();
      if (Sprite* rim = Sprite::create("images/make/pot_up.png")) {
        rim->setAnchor(Vec2(0, 0));
        m_pot->addChild(rim, 10);
      }
      m_stirSprite = addToPot(stirPicture(1), potCentre(), -1, 0, true);
      break;
    case kSecondStir:
      if (m_stirSprite) m_stirSprite->setTextureFile(stirPicture(2));
      break;
    case kThirdStir:
      if (m_stirSprite) m_stirSprite->setTextureFile(stirPicture(3));
      break;
    case kLastStir:
      // Effects are silenced before stirringEnds runs, because that method starts the star sound,
      // which would otherwise be cut off too.
      audio::SoundEngine::instance().stopAllEffects();
      if (m_stirSprite) m_stirSprite->setTextureFile(stirPicture(4));
      stirringEnds(ladle);
      break;
    default:
      break;
  }
}

// The ladle is locked first so that no further stirring comes from it, then leaves by the 1000
// units it came in. The switch changes its role and wakes up only when the ladle is gone.
void MakeScene::stirringEnds(ToolSprite* ladle) {
  ladle->cancelEvent(true);
  ParticleSystem* stars = ParticleSystem::create("particle/decorateParticle.plist");
  if (Node* stove = m_pContentLayer->childByTag(kStoveTag))
    stars->setPosition(toLocal(stove->toWorld(kPotMouth) + Vec2(0, 50)));
  stars->setRemoveWhenDone(true);
  addChild(stars, 300);
  AudioHelp::getInstance()->playEffect("all star .mp3");
  // The flag is cleared before the switch is unlocked, so the next press can only reach
  // turnFireOff.
  ladle->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(1000, 0)), Call::create([this] {
                                      m_switchLightsFire = false;
                                      m_switch->cancelEvent(false);
                                      showHand();
                                    })));
}

void MakeScene::onTouchMoveOutRect(ToolSprite* tool, Touch*) {
  // This puts back the resting picture; the next call of stir sets the dipped one again.
  if (tool->tag() == kLadleTag) tool->setTextureFile("images/make/ladle1.png");
}

void MakeScene::turnFireOff() {
  AudioHelp::getInstance()->stopLoofEffect();
  m_switch->setTextureFile("images/make/on.png");
  // The switch is not unlocked again here, so a second press cannot queue another scene change.
  m_switch->cancelEvent(true);
  m_fire->setVisible(false);
  ParticleSystem* cheer = ParticleSystem::create("particle/progressLost.plist");
  cheer->setParticleSpace(ParticleSpace::Emitter);
  cheer->setVisible(true);
  AdapterScreen::getInstance()->setExactPosition(cheer, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  cheer->setDuration(1.5f);
  addChild(cheer, 100);
  AudioHelp::getInstance()->playEffect("hurrah.mp3");
  // The 2 second wait outlasts the 1.5 second particle burst, so the cheering is seen before the
  // scene changes.
  ActionUtils::delayTimeAction(
      this, 2.0f, Call::create([] { SingleTon<SceneManager>::getInstance()->enterMakeBatterScene(); }));
}
