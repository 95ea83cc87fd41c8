#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "minigames/LumoBoardLayer.h"

// The guided first game of the puzzle: one fixed board played by the board's rules, with a
// hint hand that walks a colour's solution. Until the second pair is joined only the shown
// colour can be drawn; then the board is free and a new hint follows 6.0 s after a drag ends.
// A full board hands over to the puzzle itself.
class LumoShowScene : public LumoBoardLayer {
 public:
  static constexpr int kHandZ = 20;
  static constexpr float kFirstHintDelay = 1.0f;
  static constexpr float kHandFadeIn = 0.5f;
  static constexpr float kHandRest = 0.5f;
  static constexpr float kHandStep = 0.25f;
  static constexpr float kIdleRepeat = 5.0f;
  static constexpr float kHintTimer = 5.0f;
  static constexpr float kSplitRows = 1.0f;

  static engine::Scene* scene();
  static LumoShowScene* create();
  bool init() override;
  void onEnter() override;

  void showHands(float dt);
  void handAction(float dt);
  void handNoTouch(float dt);
  void checkFiveMius(float dt);
  // The next colour to show, taken out of `hintPool`; -1 when none is left.
  int createHandBallType();
  void gameOver();

  // Kept beside the board's own; nothing calls them.
  void addBoxFromBall(LumoCell cell, int c) {}
  void addFillBoxToVertex(LumoCell cell, int c) {}
  void checkPosIsInBoxCenter(engine::Vec2 point) { gameOver(); }

  bool checkTagVerts(int tag) const override;

  engine::Sprite* getHandSprite() const { return handSprite; }
  int getHandBallType() const { return handBallType; }
  bool getHandDone() const { return handDone; }
  bool getFreePlay() const { return freePlay; }
  const std::vector<int>& getHintPool() const { return hintPool; }
  const std::vector<int>& getJoinedTypes() const { return joinedTypes; }

  // Never set in the tutorial, so `gameOver` calls nothing.
  std::function<void()> solvedCallback;

 protected:
  bool mayTakeTouch() const override { return handDone; }
  bool acceptTouch(LumoCell cell, int ball) override;
  void onJoined(int c) override;
  void onDragEnded() override;
  void onSolved() override;

 private:
  void nextHandStep();
  void removeHand();
  // Whether colour c joins its balls along the path the hand shows for it.
  bool isJoinedAsShown(int c) const;

  int handMoveIndex = 0;
  int handBallType = -1;
  engine::Sprite* handSprite = nullptr;  // not owned: the hint hand on the board picture
  std::vector<int> hintPool;
  std::vector<int> joinedTypes;
  bool handDone = false;
  bool freePlay = false;
};
