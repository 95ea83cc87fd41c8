/*
 * Runs one session of three boards. `init` wires the buttons and enters the first board; each
 * board reports through its `solvedCallback` to `boardSolved`, which either cheers and swaps in
 * the next board after a delay or shows the win pop-up. Layout numbers are drawn without being put
 * back, so no layout comes twice in a session. Replay builds a new scene instead of resetting this
 * one.
 */
#include "minigames/LumoScene.h"

#include <cstdlib>

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transitions.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "minigames/GameResult.h"
#include "minigames/LumoGameLayer.h"
#include "minigames/PauseLayer.h"
#include "minigames/WinLayer.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"

using namespace engine;

namespace {

const Rgba8 kVeil{255, 255, 255, 100};

}  // namespace

Scene* LumoScene::scene() {
  Scene* scene = Scene::create();
  LumoScene* layer = create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

LumoScene* LumoScene::create() { return createObject<LumoScene>(); }

bool LumoScene::init() {
  if (!Layer::init()) return false;
  // Must be filled before `enterGame(0)` below, which draws its layout from this list.
  levelList = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  rootLayout = ui::readLayout("tovi_studio/mini_game.json");
  if (rootLayout) {
    addChild(rootLayout, kLayoutZ);
    // One handler serves both buttons; `touchEvent` tells them apart by the tags set here.
    auto handler = [this](ui::Widget* sender, ui::TouchPhase type) { touchEvent(sender, type); };
    if (ui::Widget* pause = ui::findWidget<ui::Widget>(rootLayout, "btn_pause")) {
      pause->setTag(kPauseTag);
      pause->setTouchHandler(handler);
    }
    if (ui::Widget* back = ui::findWidget<ui::Widget>(rootLayout, "btn_back")) {
      back->setTag(kBackTag);
      back->setTouchHandler(handler);
    }
    if (ui::Widget* bar = ui::findWidget<ui::Widget>(rootLayout, "progress_bar")) bar->setVisible(false);
  } else {
    logAt(LogLevel::Error,
          "LumoScene: tovi_studio/mini_game.json is missing; the puzzle has no pause or back");
  }
  enterGame(0);
  return true;
}

void LumoScene::onEnter() { Layer::onEnter(); }
void LumoScene::onEnterTransitionDidFinish() { Layer::onEnterTransitionDidFinish(); }
void LumoScene::onExit() { Layer::onExit(); }

int LumoScene::createRandLevelNum() {
  if (levelList.empty()) return -1;
  // With nine numbers left and a random value of 20, k is 20 % 9 = 2 and the number at index 2
  // leaves the list. The empty check above also keeps the divisor from being zero.
  const size_t k = static_cast<unsigned>(std::rand()) % levelList.size();
  const int layout = levelList[k];
  levelList.erase(levelList.begin() + static_cast<std::ptrdiff_t>(k));
  return layout;
}

void LumoScene::enterGame(int index) {
  const int layout = createRandLevelNum();
  board_ = LumoGameLayer::create(layout, index);
  if (!board_) {
    logAt(LogLevel::Error, "LumoScene: board %d could not be made", index + 1);
    return;
  }
  board_->setAnchor(Vec2(0, 0));
  addChild(board_);
  // The callback carries its own board, so `boardSolved` removes the board that was solved,
  // whatever `board_` points to by then.
  LumoGameLayer* board = board_;
  board_->solvedCallback = [this, board] { boardSolved(board); };
}

void LumoScene::boardSolved(LumoGameLayer* board) {
  // Indexes 0 and 1 go on to another board; index 2 ends the session, and the solved board stays
  // in place under the pop-up.
  if (boardIndex == kBoardCount - 1) {
    showWin();
    return;
  }
  // Raised at once although the next board is built 2.0 s later, so in between `boardIndex` is one
  // ahead of the board on screen.
  boardIndex += 1;
  cheer();
  ActionUtils::delayTimeAction(this, kNextBoardDelay, Call::create([this, board] {
                                 board->removeFromParent();
                                 if (board_ == board) board_ = nullptr;
                                 enterGame(boardIndex);
                               }));
}

void LumoScene::cheer() {
  if (ParticleSystem* burst = ParticleSystem::create("particle/progressLost.plist")) {
    burst->setParticleSpace(ParticleSpace::Emitter);
    burst->setAnchor(Vec2(0.5f, 0.5f));
    AdapterScreen::getInstance()->setExactPosition(burst, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                   kBorderDesign);
    burst->setDuration(1.5f);
    addChild(burst, kCheerZ);
  }
  AudioHelp::getInstance()->playEffect("hurrah.mp3");
}

void LumoScene::touchEvent(ui::Widget* sender, ui::TouchPhase type) {
  // Runs for every phase, before the check for `Ended`, and each phase starts its own 1.5 s delay.
  // After a quick tap the buttons therefore come back 1.5 s after the press, not after the
  // release.
  if (rootLayout) {
    rootLayout->setEnabled(false);
    ui::Widget* root = rootLayout;
    ActionUtils::delayTimeAction(this, kButtonLock, Call::create([root] { root->setEnabled(true); }));
  }
  if (type != ui::TouchPhase::Ended || !sender) return;
  switch (sender->tag()) {
    case kBackTag:
      Director::getInstance()->popScene();
      break;
    case kPauseTag:
      showPause();
      break;
    default:
      break;
  }
}

void LumoScene::showWin() {
  WinLayer* win = WinLayer::create(kVeil);
  if (!win) return;
  win->setAnchor(Vec2(0, 0));
  addChild(win, kWinZ);
  // Captures nothing and uses only static members, so it does not depend on this layer once the
  // scene has been popped.
  win->replayCallback = [] {
    Director* director = Director::getInstance();
    director->popScene();
    director->pushScene(TransitionSlideInFromRight::create(kReplaySlide, scene()));
  };
  win->nextCallback = [] {
    // Set before the pop, so that the result is in place when the scene below resumes.
    g_game_success = kPuzzleResult;
    Director::getInstance()->popScene();
  };
}

void LumoScene::showPause() {
  PauseLayer* pause = PauseLayer::create(kVeil);
  if (!pause) return;
  pause->setAnchor(Vec2(0, 0));
  addChild(pause, kPauseZ);
  pause->playCallback = [pause] { pause->removeFromParent(); };
  // Replacing leaves the scenes below untouched, so the new puzzle's back button still leads to
  // the same place.
  pause->replayCallback = [] {
    Director::getInstance()->replaceScene(TransitionSlideInFromRight::create(kReplaySlide, scene()));
  };
}
