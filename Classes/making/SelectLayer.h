#pragma once

#include <vector>

#include "engine/core/RefVector.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "progress/PopGetGiftLayer.h"
#include "shell/BaseLayer.h"

class DravGridView;
class PlixSimpleAdapter;
namespace engine {
class MenuItem;
namespace ui {
class Button;
class TextAtlas;
}  // namespace ui
}  // namespace engine

// The flavour choice: thirty bottles in one sideways row. Tapping an available bottle picks
// its flavour; tapping a locked one opens the gift house, or, short of coins, the pop-up
// that points to the mini-games.
class SelectLayer : public BaseLayer {
 public:
  static constexpr int kBallTag = 333;
  static constexpr int kCardTag = 1000;
  static constexpr int kNextTag = 100;
  // The cheapest gift pack: with less the gift house is of no use.
  static constexpr int kGiftHouseCoins = 8;
  static constexpr int kStartOverDialog = 103;

  static SelectLayer* create();
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void onKeyReleasedCallBack(engine::KeyCode code, engine::Event* event) override;
  void onNegativeClick(void* userNumber) override;
  void onPositiveClick(void* userNumber) override;

  void initData();
  void initUI();
  void showTap();
  void hideTap();
  void chooseAction();
  void fontAction();
  void titleAction() {}
  bool checkFix(int index) const;
  bool checkSeveral(int index) const;
  void setChooseData(int index);
  void typeItemClick(int tag, engine::MenuItem* item, int index);
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);

  DravGridView* getGrid() const { return grid; }
  const engine::RefVector<engine::Sprite>& getBottles() const { return bottles; }
  engine::ui::Button* getNextButton() const { return nextButton; }
  engine::ui::TextAtlas* getCoinCounter() const { return coinCounter; }
  engine::Sprite* getTitle() const { return title; }
  int getLastTapped() const { return lastTapped; }

 private:
  void showCoinsMissing();
  void openGiftHouse();
  void giftHouseClosed(engine::Node* giftHouse, const std::vector<ItemInfo>& unlocked);
  void dropBadge(int index, engine::Node* badge);
  void showCoins();
  void enableGrid();

  engine::RefVector<engine::Sprite> bottles;
  DravGridView* grid = nullptr;
  PlixSimpleAdapter* adapter = nullptr;
  engine::ui::Button* nextButton = nullptr;
  engine::ui::TextAtlas* coinCounter = nullptr;
  int lastTapped = -1;
  engine::RefPtr<engine::ParticleSystem> sparkle;
  engine::Sprite* title = nullptr;
};
