#pragma once

#include <array>

#include "engine/core/RefVector.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "shell/GameBaseScene.h"

namespace engine::ui {
class Button;
class TextAtlas;
}  // namespace engine::ui

// The mini-game chooser: the shooting game, the tilt levels and the puzzle, the coin count, the
// gift house and the more-games page. Each time it is back on stage after a game reported a
// win (`g_game_success`), it pays that game's reward, one flying coin at a time.
class ChooseMiniGame : public GameBaseScene {
 public:
  static constexpr int kBackTag = 100;
  static constexpr int kMoreTag = 200;
  static constexpr int kCoinTag = 300;
  static constexpr int kGiftTag = 400;
  static constexpr int kTiltTag = 1001;
  static constexpr int kPuzzleTag = 1002;
  static constexpr int kShootingTag = 1003;
  // A handled press locks every button for this long.
  static constexpr float kTouchLockSeconds = 1.5f;

  // Coins paid per result code 0 (shooting game), 1 (tilt levels) and 2 (puzzle).
  static const std::array<int, 3> kRewardCoins;

  static engine::Scene* createScene();
  static ChooseMiniGame* create();
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void nextStep() override;

  void initUI();
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  void btnAction();
  void checkAddCoin();

  engine::ui::Widget* getRootLayout() const { return rootLayout; }
  engine::ui::Button* getCoinButton() const { return coinButton; }
  engine::ui::Button* getGiftButton() const { return giftButton; }
  engine::ui::TextAtlas* getCoinLabel() const { return coinLabel; }
  engine::Sprite* getTitle() const { return titleSprite; }
  const engine::RefVector<engine::ui::Button>& getGameButtons() const { return gameButtons; }
  bool isTouchAllowed() const { return canTouch; }

 private:
  void findLayoutNodes();
  void makeGameButtons();
  void makeTitle();
  void startIdle();
  void openGiftHouse();
  void openPuzzle();
  void showCoins(int coins);
  void awardOneCoin(bool last);

  engine::Sprite* bgSprite = nullptr;                // not owned: the background layer's
  engine::ui::Widget* rootLayout = nullptr;          // not owned: the UI layer's
  engine::ui::Button* backButton = nullptr;          // not owned: the layout's
  engine::ui::Button* moreButton = nullptr;          // not owned: the layout's
  engine::ui::Button* coinButton = nullptr;          // not owned: the layout's
  engine::ui::Button* giftButton = nullptr;          // not owned: the layout's
  engine::ui::TextAtlas* coinLabel = nullptr;        // not owned: the layout's
  std::array<engine::ui::Widget*, 3> gameMarkers{};  // not owned: the layout's
  engine::Sprite* titleSprite = nullptr;             // not owned: the content layer's
  engine::RefVector<engine::ui::Button> gameButtons;
  bool canTouch = true;
};
