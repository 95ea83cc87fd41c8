#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Depends/utils/DialogCallback.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "shell/PlixPopLayer.h"

namespace engine::ui {
class Button;
}

// One won item: its category and its index within the category.
struct ItemInfo {
  std::string name;
  int32_t number = 0;
};

// Shows what a gift-house buy unlocked: a box with up to three item pictures drops in while
// fireworks burst, until OK is pressed.
class PopGetGiftLayer : public PlixPopLayer, public DialogCallback {
 public:
  static constexpr int kOkTag = 100;

  static PopGetGiftLayer* create(const engine::Rgba8& color, const std::vector<ItemInfo>& items);
  using PlixPopLayer::init;
  virtual bool init(const engine::Rgba8& color, const std::vector<ItemInfo>& wonItems);
  void onNegativeClick(void* userData) override {}
  void onPositiveClick(void* userData) override {}

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  // One firework burst at a random point of the design area.
  void flowAction(float unused);
  // The picture of a won item.
  static std::string iconPath(const ItemInfo& item);

  engine::Sprite* getRewardBox() const { return rewardBox; }
  const std::vector<engine::Sprite*>& getSlots() const { return slotList; }

  std::function<void()> closeCallback;

 private:
  void buildContent();
  void landed();

  engine::Sprite* rewardBox = nullptr;
  engine::Sprite* firstSlot = nullptr;
  engine::Sprite* secondSlot = nullptr;
  engine::Sprite* thirdSlot = nullptr;
  engine::Sprite* titleSprite = nullptr;
  engine::Sprite* glowSprite = nullptr;
  engine::ui::Button* okButton = nullptr;
  std::vector<ItemInfo> items;
  std::vector<engine::Sprite*> slotList;
};
