#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Depends/utils/DialogCallback.h"
#include "engine/ui/Widget.h"
#include "progress/PopGetGiftLayer.h"
#include "shell/PlixPopLayer.h"

namespace engine::ui {
class Button;
class ScrollView;
}  // namespace engine::ui

// The packs, by buy-button tag: category, price in coins and items unlocked per buy.
extern const std::array<std::string, 5> itemPath;
extern const std::array<int, 5> coin;
extern const std::array<int, 5> itemNum;

// The gift house: five packs, each unlocking the next locked items of one category for
// coins. It never removes itself; its host does, from the close callback.
class GiftLayer : public PlixPopLayer, public DialogCallback {
 public:
  static constexpr int kCloseTag = 100;
  static constexpr int kNoticeDialog = 105;
  // Every item won while the house was open, in unlock order, with its category.
  using CloseCallback = std::function<void(std::vector<ItemInfo> unlocked)>;

  static GiftLayer* create(const engine::Rgba8& color);
  using PlixPopLayer::init;
  bool init(const engine::Rgba8& color) override;
  void onNegativeClick(void* userData) override {}
  void onPositiveClick(void* userData) override {}

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  const std::vector<ItemInfo>& getUnlockedItems() const { return unlockedItems; }

  CloseCallback closeCallback;

 private:
  void buildLayout();
  void buy(int pack);
  void showNotice(engine::Size size, const char* text, bool roomForLongText);

  engine::ui::Widget* layoutRoot = nullptr;
  engine::ui::Button* closeButton = nullptr;
  engine::Node* giftBox = nullptr;
  engine::ui::ScrollView* giftScroll = nullptr;
  std::vector<ItemInfo> unlockedItems;
};
