#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RefVector.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "progress/PopGetGiftLayer.h"
#include "shell/BaseLayer.h"

class UnitScrollView;
namespace engine {
class MenuItem;
}

// The decoration screen: the candy bottle with the chosen flavour's label, four category
// buttons that raise a box with a strip of that category's items, a secret button that
// places a random set for coins, a reset and a next button. The placed stickers live in the
// screen's own shared layer (see DecorationShared.h), which the last screen borrows.
class DecorationLayer : public BaseLayer {
 public:
  // Button tags; the four category buttons carry their category 0..3.
  static constexpr int kCloseTag = 4;
  static constexpr int kResetTag = 5;
  static constexpr int kNextTag = 6;
  static constexpr int kSecretTag = 7;
  static constexpr int kSecretPrice = 8;
  // The cheapest gift pack: with less the gift house is of no use.
  static constexpr int kGiftHouseCoins = 8;
  static constexpr int kResetDialog = 102;
  static constexpr int kCoinsDialog = 105;

  static DecorationLayer* create();
  DecorationLayer();
  ~DecorationLayer() override;
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  // The back key is ignored on this screen.
  void onKeyReleasedCallBack(engine::KeyCode, engine::Event*) override {}
  void onNegativeClick(void* userNumber) override;
  void onPositiveClick(void* userNumber) override;
  virtual void scrollViewTouchBegin(engine::Vec2 point) {}
  virtual void scrollViewWillScroll() {}

  void initUI();
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  void buttonAction(bool show);
  void unitBgAction(bool show, int type);
  void onUnitCallback(int tag, engine::MenuItem* item, int index);
  void sercretChoose();
  bool onOutsideTouch(engine::Touch* touch);

  UnitScrollView* getStrip() const { return unitScrollView; }
  engine::Sprite* getSubBox() const { return subBox; }
  engine::Sprite* getBottle() const { return bottle; }
  engine::Sprite* getLid() const { return lidSprite; }
  engine::ui::Widget* getRootLayout() const { return rootLayout; }
  engine::ui::TextAtlas* getCoinLabel() const { return coinLabel; }
  const engine::RefVector<engine::ui::Button>& getTypeButtons() const { return typeButtons; }
  // This screen's own sticker layer (the one `decorationLayer` points at while it is the newest).
  engine::Layer* getDecorations() const { return ownDecorations.get(); }
  int getOpenCategory() const { return m_pIndex; }
  bool isSubBoxOpen() const { return subBoxOpen; }
  bool isTouchArmed() const { return touchArmed; }

 private:
  void placeCategoryButtons();
  void buildBox();
  void disableRootFor(float seconds);
  void showCoins();
  void showResetQuestion();
  void showCoinsMissingDialog();
  void buySecret();
  void resetDecorations();

  // Placing (DecorationPlacing.cpp).
  void enableGrid();
  void openGiftHouse();
  void onGiftHouseClosed(engine::Node* giftHouse, const std::vector<ItemInfo>& unlocked);
  void showCoinsPopUp();
  void placeSticker(int category, int index, engine::Vec2 from);
  void flyLid(int index, engine::Vec2 from);
  void onLidLanded(int index);
  void flySticker(engine::Node* sticker, engine::Vec2 from, float finalScale);
  void starLanding(engine::Vec2 at);

  UnitScrollView* unitScrollView = nullptr;  // not owned: child of the box
  engine::Sprite* subBox = nullptr;          // not owned
  engine::Sprite* bgSprite = nullptr;        // not owned
  engine::Sprite* bottle = nullptr;          // not owned
  engine::Sprite* lidSprite = nullptr;       // not owned: child of the bottle
  engine::ui::Widget* rootLayout = nullptr;  // not owned
  engine::ui::Button* nextButton = nullptr;  // not owned
  engine::ui::Button* secretButton = nullptr;
  engine::ui::Button* resetButton = nullptr;
  engine::Node* subNode = nullptr;
  engine::Node* mainNode = nullptr;
  engine::ui::TextAtlas* coinLabel = nullptr;
  int m_pIndex = -1;
  bool touchArmed = false;
  engine::RefVector<engine::ui::Button> typeButtons;
  bool subBoxOpen = false;
  // The layers this screen made and owns; the shared pointers may point at a newer screen's.
  engine::RefPtr<engine::Layer> ownDecorations;
  engine::RefPtr<engine::Layer> ownNotEat;
};
