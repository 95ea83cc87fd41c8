/*
 * Shows a shop of five packs and sells them for coins. buildLayout gives each button a tag,
 * touchEvent turns that tag into a close or a purchase, and buy checks the wallet, unlocks items
 * and then takes the price. Wins gather in unlockedItems over the whole visit and go to the host
 * through closeCallback. Refused purchases end in a notice dialog.
 */
#include "progress/GiftLayer.h"

#include <cstdlib>

#include "Depends/utils/Dialog.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/render/label/Label.h"
#include "engine/render/menu/Menu.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetSearch.h"
#include "progress/CoinWallet.h"
#include "progress/TaskItemController.h"
#include "shell/AdapterScreen.h"

using namespace engine;

// The three tables share one index and must keep the same length and order: pack 2 is "sticker",
// costs 8 coins and unlocks 3 items.
const std::array<std::string, 5> itemPath = {"taste", "mac", "sticker", "card", "extras"};
const std::array<int, 5> coin = {12, 12, 8, 8, 8};
const std::array<int, 5> itemNum = {2, 2, 3, 3, 3};

namespace {
const char* const kLayout = "tovi_studio/gift_house.json";
const char* const kShortOfCoins =
    "Oops,you don't have enough coins.Let's play mini games to earn more later.";
const char* const kAllEarned = "Wow,you've already earned the most of this item.";
}  // namespace

GiftLayer* GiftLayer::create(const Rgba8& color) {
  using ColourInit = bool (GiftLayer::*)(const Rgba8&);
  // init is overloaded, so the cast names the version that takes a colour.
  return createObjectWith<GiftLayer>(static_cast<ColourInit>(&GiftLayer::init), color);
}

bool GiftLayer::init(const Rgba8& color) {
  if (!PlixPopLayer::init(color)) return false;
  buildLayout();
  return true;
}

void GiftLayer::buildLayout() {
  layoutRoot = ui::readLayout(kLayout);
  addChild(layoutRoot, 10);
  giftBox = ui::findByName(layoutRoot, "gift_box");
  giftScroll = ui::findWidget<ui::ScrollView>(layoutRoot, "gift_scroll_sub");
  if (giftBox) giftBox->setVisible(false);
  auto handler = [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); };
  closeButton = ui::findWidget<ui::Button>(layoutRoot, "btn_close");
  if (closeButton) {
    closeButton->setTag(kCloseTag);
    closeButton->setTouchHandler(handler);
  }
  // One pack, picked at random each time the layout is built, gets the sparkle.
  const int sparkled = std::rand() % 5;
  for (int i = 0; i < 5; ++i) {
    auto* pack = ui::findWidget<ui::Button>(layoutRoot, String::format("btn_buy%d", i + 1)->str());
    if (!pack) {
      logAt(LogLevel::Warn, "%s: no pack button %d", kLayout, i + 1);
      // A missing button costs just its own pack; the others are still set up.
      continue;
    }
    // The tag doubles as the table index in buy(), so 0 to 4 must stay clear of kCloseTag.
    pack->setTag(i);
    pack->setTouchHandler(handler);
    if (i != sparkled) continue;
    ParticleSystem* sparkle = ParticleSystem::create("particle/knifeParticl.plist");
    sparkle->setParticleSpace(ParticleSpace::Emitter);
    sparkle->setVisible(true);
    const Size size = pack->contentSize();
    sparkle->setContentSize(size);
    // Half a pack height above the top edge: a pack 80 high puts the sparkle at y 120.
    sparkle->setPosition(Vec2(size.width / 2, 1.5f * size.height));
    sparkle->setScale(1.0f);
    pack->addChild(sparkle, 4);
  }
}

void GiftLayer::onEnter() {
  PlixPopLayer::onEnter();
  if (!giftBox) return;
  // The hidden box is lifted by 1000 in no time, shown, then dropped by 1000 with a bounce. The
  // two moves must cancel out for it to land where the layout put it. The list starts at its
  // bottom and rolls to the top after landing.
  giftBox->runAction(Sequence::create(MoveBy::create(0, Vec2(0, 1000)), Call::create([this] {
                                        giftBox->setVisible(true);
                                        if (giftScroll) giftScroll->scrollToBottom(0, false);
                                      }),
                                      EaseElasticOut::create(MoveBy::create(1.0f, Vec2(0, -1000)), 0.5f),
                                      Delay::create(0.2f), Call::create([this] {
                                        if (giftScroll) giftScroll->scrollToTop(1.0f, true);
                                      })));
}

void GiftLayer::onEnterTransitionDidFinish() { PlixPopLayer::onEnterTransitionDidFinish(); }

void GiftLayer::onExit() { PlixPopLayer::onExit(); }

void GiftLayer::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  if (phase != ui::TouchPhase::Ended || !sender) return;
  const int tag = sender->tag();
  if (tag == kCloseTag) {
    if (closeCallback) closeCallback(unlockedItems);
    // Nothing may follow the callback, since the host removes this layer from it.
    return;
  }
  if (tag >= 0 && tag < static_cast<int>(itemPath.size())) buy(tag);
}

void GiftLayer::buy(int pack) {
  const size_t i = static_cast<size_t>(pack);
  const int wallet = CoinWallet::balance();
  // The price is checked first, so a short wallet hears of coins even when all is earned.
  if (wallet < coin[i]) {
    showNotice(Size(392, 322), kShortOfCoins, true);
    return;
  }
  // Unlocking comes before payment, because its result decides whether anything is owed. An empty
  // result leaves the wallet as it was.
  const std::vector<TaskItemInfo> won =
      TaskItemController::getInstance()->unlockItems(itemPath[i], itemNum[i]);
  if (won.empty()) {
    showNotice(Size(392, 302), kAllEarned, false);
    return;
  }
  // A pack costs its full price even when fewer items than its count were left.
  CoinWallet::store(wallet - coin[i]);
  std::vector<ItemInfo> gifts;
  // Each item is noted twice: in gifts for this purchase's reward pop-up, and in unlockedItems for
  // the host.
  for (const TaskItemInfo& item : won) {
    gifts.push_back({item.category, item.index});
    unlockedItems.push_back({item.category, item.index});
  }
  PopGetGiftLayer* reward = PopGetGiftLayer::create(Rgba8{0, 0, 0, 180}, gifts);
  if (!reward) return;
  reward->setAnchor(Vec2(0, 0));
  addChild(reward, 100);
  reward->closeCallback = [reward] { reward->removeFromParent(); };
}

void GiftLayer::showNotice(Size size, const char* text, bool roomForLongText) {
  // The dialog id travels as user data: a number in pointer form, not an address to follow. Going
  // through intptr_t first gives it pointer width.
  Dialog* dialog = Dialog::create(size, reinterpret_cast<void*>(static_cast<intptr_t>(kNoticeDialog)), 1);
  if (!dialog) return;
  dialog->setContentText(text);
  dialog->setPositiveBtnText("");
  dialog->setNegativeBtnText("");
  if (roomForLongText) {
    if (Label* content = dialog->getContentLable()) {
      // The longer text moves down and gets 20 more height, and the buttons shift down to make
      // room.
      content->setPositionY(content->positionY() - 40);
      content->setDimensions(content->dimensions().width, content->dimensions().height + 20);
    }
    if (Menu* menu = dialog->getMenu()) menu->setPositionY(menu->positionY() - 25);
  }
  dialog->setCallback(this);
  AdapterScreen::getInstance()->setExactPosition(dialog, 0, 0, Vec2(0, 0), kBorderLeft, kBorderBottom);
  addChild(dialog, 9999);
}
