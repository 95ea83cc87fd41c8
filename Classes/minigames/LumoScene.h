#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

class LumoGameLayer;

// The connect-the-balls puzzle: three boards on three different random layouts, a cheer
// between them, and the win pop-up after the third, whose next reports the win to the
// mini-game chooser. A pause button opens the pause pop-up; a back button leaves unpaid.
class LumoScene : public engine::Layer {
 public:
  static constexpr int kPauseTag = 200;
  static constexpr int kBackTag = 300;
  static constexpr int kLayoutZ = 50;
  static constexpr int kCheerZ = 100;
  static constexpr int kWinZ = 100;
  static constexpr int kPauseZ = 200;
  static constexpr int kBoardCount = 3;
  static constexpr float kNextBoardDelay = 2.0f;
  static constexpr float kButtonLock = 1.5f;
  static constexpr float kReplaySlide = 1.0f;
  static constexpr int kPuzzleResult = 2;

  static engine::Scene* scene();
  static LumoScene* create();
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // Builds and shows the board with that index (0 to 2).
  void enterGame(int boardIndex);
  // Takes a random layout number out of `levelList`; -1 when none is left.
  int createRandLevelNum();
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase type);

  LumoGameLayer* getBoard() const { return board_; }
  int getBoardIndex() const { return boardIndex; }
  const std::vector<int>& getLevelList() const { return levelList; }
  engine::ui::Widget* getRootLayout() const { return rootLayout; }

 private:
  void boardSolved(LumoGameLayer* board);
  void cheer();
  void showWin();
  void showPause();

  std::vector<int> levelList;
  int boardIndex = 0;
  engine::ui::Widget* rootLayout = nullptr;  // not owned: the buttons' layout
  LumoGameLayer* board_ = nullptr;           // not owned: the board being played
};
