/*
 * Hosts one tilt level in a physics scene and decides what follows its result. The level reports
 * through two callbacks, which lead to the next level's scene, a win or fail pop-up, or the bubble
 * step. Moving on or replaying from a win replaces the running scene, so the scene below stays in
 * place and a later pop returns to it. The host also takes over the stepping of its own physics
 * world two seconds after creation.
 */
#include "minigames/RollingBallGameScene.h"

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "minigames/FailLayer.h"
#include "minigames/GameResult.h"
#include "minigames/PauseLayer.h"
#include "minigames/RollBallGameOne.h"
#include "minigames/RollBallGameThree.h"
#include "minigames/RollBallGameTwo.h"
#include "minigames/WinLayer.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/SceneManager.h"

using namespace engine;

bool g_isShow_level = false;
Scene* RollingBallGameScene::_scene = nullptr;

namespace {

const Rgba8 kVeil{255, 255, 255, 100};

Director* director() { return Director::getInstance(); }

// A pop-up of the tilt game over the host.
template <typename PopUp>
PopUp* addPopUp(Node* host, int z) {
  PopUp* popUp = PopUp::create(kVeil);
  if (!popUp) return nullptr;
  popUp->setAnchor(Vec2(0, 0));
  host->addChild(popUp, z);
  return popUp;
}

// Pops the running scene and pushes this level afresh above what lies below.
void replayFromBelow(int level) {
  // The pop must come first, so the finished game does not stay on the stack under the new one.
  director()->popScene();
  director()->pushScene(RollingBallGameScene::scene(level, false));
}

}  // namespace

Scene* RollingBallGameScene::scene(int level, bool fromMake) {
  Scene* made = physics::createSceneWithPhysics();
  _scene = made;
  // If the host cannot be made, the caller still gets a scene, just without a host in it.
  if (RollingBallGameScene* host = create(level, fromMake)) made->addChild(host, 0);
  return made;
}

RollingBallGameScene* RollingBallGameScene::create(int level, bool fromMake) {
  bool (RollingBallGameScene::*initWith)(int, bool) = &RollingBallGameScene::init;
  return createObjectWith<RollingBallGameScene>(initWith, level, fromMake);
}

// A level outside 0 to 2 still succeeds, giving a host with buttons but no level layer.
bool RollingBallGameScene::init(int level, bool fromMake) {
  if (!Layer::init()) return false;
  RollBallLevel* made = nullptr;
  switch (level) {
    case 0:
      // Must be set before the level is created, since level 1's init reads it. Levels 2 and 3
      // leave it as it was, and the button wiring below goes by that value.
      g_isShow_level = !fromMake;
      made = RollBallGameOne::create();
      break;
    case 1:
      made = RollBallGameTwo::create();
      break;
    case 2:
      made = RollBallGameThree::create();
      break;
    default:
      break;
  }
  if (made) {
    addChild(made, 0);
    levelLayer = made;
    // Setting the callbacks after creation is early enough: the level's end test is scheduled in
    // its onEnter, not while it is built.
    made->winCallback = [this, level, fromMake] { winLevel(level, fromMake); };
    made->failCallback = [this, level, fromMake] { failLevel(level, fromMake); };
  }

  rootLayout = ui::readLayout("tovi_studio/mini_game.json");
  if (rootLayout) {
    addChild(rootLayout, 50);
    const auto wire = [this](const char* name, int tag) {
      ui::Widget* button = ui::findWidget<ui::Widget>(rootLayout, name);
      if (!button) return;
      button->setTag(tag);
      button->setTouchHandler(
          [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
      if (!g_isShow_level) button->setVisible(false);
    };
    wire("btn_pause", kPauseTag);
    wire("btn_back", kBackTag);
    if (ui::Widget* bar = ui::findWidget<ui::Widget>(rootLayout, "progress_bar")) bar->setVisible(false);
  }
  scheduleOnce(&RollingBallGameScene::updateStart, kFixedStepAfter);
  return true;
}

void RollingBallGameScene::onEnter() { Layer::onEnter(); }

void RollingBallGameScene::onEnterTransitionDidFinish() { Layer::onEnterTransitionDidFinish(); }

void RollingBallGameScene::onExit() { Layer::onExit(); }

// Asks for the world of the scene this node is in; _scene may already point to a newer one.
physics::PhysicsWorld* RollingBallGameScene::ownWorld() const { return physics::physicsWorld(Node::scene()); }

// Automatic stepping goes off before the per-frame update begins, otherwise the world would
// advance twice per frame.
void RollingBallGameScene::updateStart(float) {
  if (physics::PhysicsWorld* world = ownWorld()) world->setAutoStep(false);
  scheduleUpdate();
}

// Simulated time depends on the frame count: at 60 frames a second, 60 * 0.05 makes 3 simulated
// seconds per real one.
void RollingBallGameScene::update(float) {
  // This host's own world: a scene switched in meanwhile keeps its own pace.
  if (physics::PhysicsWorld* world = ownWorld()) world->step(kFixedStep);
}

// Outside the candy road, levels 0 and 1 lead to the next level and level 2 ends the chain with
// the win pop-up.
void RollingBallGameScene::winLevel(int level, bool fromMake) {
  if (level == 0 && fromMake) {
    SingleTon<SceneManager>::getInstance()->enterBlowGumScene();
  } else if (level < 2) {
    celebrate(level + 1);
  } else {
    showWin();
  }
}

void RollingBallGameScene::failLevel(int level, bool fromMake) {
  FailLayer* fail = addPopUp<FailLayer>(this, kPopUpZ);
  if (!fail) return;
  // The candy road offers no way back here: the fail pop-up loses its back button, and replay
  // keeps `fromMake` true so that a later win still enters the bubble step.
  if (level == 0 && fromMake) {
    fail->hideBackBtn();
    fail->replayCallback = [] { director()->replaceScene(scene(0, true)); };
    return;
  }
  fail->replayCallback = [level] { replayFromBelow(level); };
  fail->backCallback = [] { director()->popScene(); };
}

// The burst emits for 1.5 s and the scene changes after 2 s. If the particle file cannot be
// loaded, the sound and the change still happen.
void RollingBallGameScene::celebrate(int nextLevel) {
  if (ParticleSystem* burst = ParticleSystem::create("particle/progressLost.plist")) {
    burst->setParticleSpace(ParticleSpace::Emitter);
    burst->setVisible(true);
    AdapterScreen::getInstance()->setExactPosition(burst, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                   kBorderDesign);
    burst->setDuration(1.5f);
    addChild(burst, kPopUpZ);
  }
  AudioHelp::getInstance()->playEffect("hurrah.mp3");
  ActionUtils::delayTimeAction(
      this, 2.0f, Call::create([nextLevel] { director()->replaceScene(scene(nextLevel, false)); }));
}

void RollingBallGameScene::showWin() {
  WinLayer* win = addPopUp<WinLayer>(this, kPopUpZ);
  if (!win) return;
  win->replayCallback = [] { director()->replaceScene(scene(0, false)); };
  win->nextCallback = [] {
    // Set before the pop, so the value is in place when the scene below returns.
    g_game_success = 1;
    director()->popScene();
  };
}

// Playing on removes the pop-up and turns the accelerometer back on; replay starts again from
// level 1, whichever level was paused.
void RollingBallGameScene::showPause() {
  PauseLayer* pause = addPopUp<PauseLayer>(this, kPauseZ);
  if (!pause) return;
  Device::setAccelerometerEnabled(false);
  pause->playCallback = [pause] {
    pause->removeFromParent();
    Device::setAccelerometerEnabled(true);
  };
  pause->replayCallback = [] { director()->replaceScene(scene(0, false)); };
}

// Every touch phase, not just the release, disables the layout for 1.5 s, but only a release acts.
// This keeps a second tap from popping or pausing twice.
void RollingBallGameScene::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  if (rootLayout) {
    rootLayout->setEnabled(false);
    ui::Widget* layout = rootLayout;
    ActionUtils::delayTimeAction(this, 1.5f, Call::create([layout] { layout->setEnabled(true); }));
  }
  if (!sender || phase != ui::TouchPhase::Ended) return;
  if (sender->tag() == kBackTag) {
    director()->popScene();
  } else if (sender->tag() == kPauseTag) {
    showPause();
  }
}
