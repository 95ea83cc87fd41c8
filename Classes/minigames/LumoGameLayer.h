#pragma once

#include <functional>

#include "minigames/LumoBoardLayer.h"

// One board of the connect-the-balls puzzle on one of the nine layouts: its title flashes,
// then the player joins the five pairs; when every cell holds a piece the host's callback runs.
class LumoGameLayer : public LumoBoardLayer {
 public:
  static constexpr float kTitleFadeIn = 0.3f;
  static constexpr float kTitleStay = 0.5f;
  static constexpr float kTitleFadeOut = 0.1f;

  static LumoGameLayer* create(int layout, int boardIndex);
  using LumoBoardLayer::init;
  virtual bool init(int layout, int boardIndex);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // Runs `solvedCallback` if it is set.
  void gameOver();

  // Kept for the board's callers to come; nothing calls them.
  void addBoxFromBall(LumoCell cell, int c) {}
  void addFillBoxToVertex(LumoCell cell, int c) {}
  void checkPosIsInBoxCenter(engine::Vec2 point);
  void deleteMoveBack(int c);

  bool getIsStarted() const { return isStarted; }
  engine::Sprite* getLevelTitle() const { return levelTitle; }
  int getLayout() const { return layout_; }

  // Set by the host right after `create`; run once when the board is solved.
  std::function<void()> solvedCallback;

 protected:
  bool mayTakeTouch() const override { return isStarted; }
  void onSolved() override { gameOver(); }

 private:
  void initVerts(int layout);
  void initLevel(int boardIndex);
  void showTitle();

  bool isStarted = false;
  bool titleShown_ = false;
  engine::Sprite* levelTitle = nullptr;  // not owned: the board's title picture
  LumoLayout ballCells{};
  int layout_ = -1;
};
