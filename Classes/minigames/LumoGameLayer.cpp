/*
 * Builds one playable board in a fixed order: the layout's cells are copied first, because the
 * shared base places its balls from them, and the title goes on last. Touches stay refused until
 * the title sequence, started when the enter transition ends, sets the flag that `mayTakeTouch`
 * reads. A solved board goes out through `onSolved` to the host's callback.
 */
#include "minigames/LumoGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "shell/AdapterScreen.h"

using namespace engine;

LumoGameLayer* LumoGameLayer::create(int layout, int boardIndex) {
  // The typed pointer selects the two-int `init`; the using declaration in the class makes the
  // name overloaded.
  bool (LumoGameLayer::*initBoard)(int, int) = &LumoGameLayer::init;
  return createObjectWith<LumoGameLayer>(initBoard, layout, boardIndex);
}

bool LumoGameLayer::init(int layout, int boardIndex) {
  if (!Layer::init()) return false;
  initVerts(layout);
  initView();
  initBall(ballCells, true);
  initLevel(boardIndex);
  return true;
}

void LumoGameLayer::initVerts(int layout) {
  layout_ = layout;
  // With an unknown layout number the balls still get cells on the board, where a default
  // `LumoCell` would be (-1, -1).
  for (LumoCell& cell : ballCells) cell = LumoCell{0, 0};
  if (const LumoLayout* cells = lumoLayout(layout)) {
    ballCells = *cells;
  } else {
    logAt(LogLevel::Error, "LumoGameLayer: there is no layout %d; the board has no pairs to join", layout);
  }
}

void LumoGameLayer::initLevel(int boardIndex) {
  levelTitle = Sprite::create(
      String::format("tovi_studio/studio_ui/mini_game/font_level%d.png", boardIndex + 1)->str());
  // An empty sprite stands in for a missing picture, because the title's actions are what set
  // `isStarted`.
  if (!levelTitle) levelTitle = Sprite::create();
  AdapterScreen::getInstance()->setExactPosition(levelTitle, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  levelTitle->setOpacity(0);
  addChild(levelTitle);
}

void LumoGameLayer::onEnter() { LumoBoardLayer::onEnter(); }

void LumoGameLayer::onEnterTransitionDidFinish() {
  LumoBoardLayer::onEnterTransitionDidFinish();
  showTitle();
}

void LumoGameLayer::onExit() { LumoBoardLayer::onExit(); }

// Touches wait until the title has flashed, once per board.
void LumoGameLayer::showTitle() {
  if (titleShown_) return;
  titleShown_ = true;
  levelTitle->runAction(Sequence::create(FadeIn::create(kTitleFadeIn), Delay::create(kTitleStay),
                                         FadeOut::create(kTitleFadeOut),
                                         Call::create([this] { isStarted = true; })));
}

void LumoGameLayer::gameOver() {
  if (solvedCallback) solvedCallback();
}

void LumoGameLayer::checkPosIsInBoxCenter(Vec2) { gameOver(); }

void LumoGameLayer::deleteMoveBack(int c) {
  if (c < 0 || c >= kLumoColours || board().path(c).size() < 2) return;
  mutableBoard().deleteMoveBack(c);
  for (Sprite* piece : paths[static_cast<size_t>(c)]) piece->removeFromParent();
  paths[static_cast<size_t>(c)].clear();
}
