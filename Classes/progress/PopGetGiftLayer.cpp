/*
 * Builds a reward box that waits above the design area, drops in once the scene transition has
 * finished, then starts repeating bursts and three cheer sounds on landing. The won items are
 * copied first, since the icons and the slot layout are worked out from them while the box is
 * built. Pressing OK only calls closeCallback; the layer does not remove itself, so its owner must
 * do that there.
 */
#include "progress/PopGetGiftLayer.h"

#include "Depends/utils/ActionUtils.h"
#include "Depends/utils/FlowerBurst.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/ui/Button.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"

using namespace engine;

namespace {

constexpr float kSlotY = 227;
constexpr float kCheerInterval = 1.7f;

}  // namespace

PopGetGiftLayer* PopGetGiftLayer::create(const Rgba8& color, const std::vector<ItemInfo>& items) {
  using ItemsInit = bool (PopGetGiftLayer::*)(const Rgba8&, const std::vector<ItemInfo>&);
  // init is overloaded here because the base versions are also brought in, so the cast is needed
  // to pick the one that takes items.
  return createObjectWith<PopGetGiftLayer>(static_cast<ItemsInit>(&PopGetGiftLayer::init), color, items);
}

bool PopGetGiftLayer::init(const Rgba8& color, const std::vector<ItemInfo>& wonItems) {
  if (!PlixPopLayer::init(color)) return false;
  // Must come before buildContent, which reads the member and not the argument.
  items = wonItems;
  buildContent();
  return true;
}

// Three naming schemes: taste 5 gives images/gift/taste5.png, mac 0 gives images/gift/mac1.png,
// and card 3 gives images/dec/icon/icon_card/icon_card3.png.
std::string PopGetGiftLayer::iconPath(const ItemInfo& item) {
  const char* name = item.name.c_str();
  if (item.name == "taste") return String::format("images/gift/%s%d.png", name, item.number)->str();
  // Machine pictures are numbered from 1.
  if (item.name == "mac") return String::format("images/gift/%s%d.png", name, item.number + 1)->str();
  return String::format("images/dec/icon/icon_%s/icon_%s%d.png", name, name, item.number)->str();
}

void PopGetGiftLayer::buildContent() {
  rewardBox = Sprite::create("images/gift/box.png");
  // Design y 1480 is far above a 960-high design area, so the box starts high up and
  // onEnterTransitionDidFinish drops it from there.
  AdapterScreen::getInstance()->setExactPosition(rewardBox, 320, 1480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  addChild(rewardBox);

  firstSlot = Sprite::create("images/gift/get_box.png");
  secondSlot = Sprite::create("images/gift/get_box.png");
  thirdSlot = Sprite::create("images/gift/get_box.png");
  const float w = firstSlot->contentSize().width;
  // Centres for three slots, 13 apart edge to edge: a slot 100 wide gives 104, 217 and 330. One or
  // two items are laid out again at the end of this method.
  const float slotX[3] = {w / 2 + 54, 3 * w / 2 + 67, 5 * w / 2 + 80};
  int k = 0;
  for (Sprite* slot : {firstSlot, secondSlot, thirdSlot}) {
    slot->setPosition(Vec2(slotX[k++], kSlotY));
    // Slots start hidden and are shown only once they receive an icon, so an empty item list
    // leaves a box without slots.
    slot->setVisible(false);
    rewardBox->addChild(slot);
    slotList.push_back(slot);
  }

  glowSprite = Sprite::create("images/gift/effect1.png");
  glowSprite->setAnchor(Vec2(0.5f, 0));
  glowSprite->setPosition(Vec2(269, 450));
  rewardBox->addChild(glowSprite);
  titleSprite = Sprite::create("images/gift/font.png");
  titleSprite->setAnchor(Vec2(0.5f, 0));
  titleSprite->setPosition(Vec2(269, 400));
  rewardBox->addChild(titleSprite);

  okButton = ui::Button::create("images/gift/btn_ok.png", "", "");
  okButton->setPosition(Vec2(269, 80));
  okButton->setTag(kOkTag);
  okButton->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
  rewardBox->addChild(okButton);

  for (const ItemInfo& item : items) log("%s--%d", item.name.c_str(), item.number);

  // One gift is of one category: the first item's.
  const std::string category = items.empty() ? std::string() : items.front().name;
  int visible = 0;
  // Stops at the shorter of the two lists, so items after the third get no picture.
  for (size_t position = 0; position < items.size() && position < slotList.size(); ++position) {
    ItemInfo shown = items[position];
    shown.name = category;
    Sprite* slot = slotList[position];
    Sprite* icon = Sprite::create(iconPath(shown));
    icon->setPosition(Vec2(slot->contentSize().width / 2, slot->contentSize().height / 2));
    slot->addChild(icon);
    slot->setVisible(true);
    ++visible;
  }
  if (visible == 1) {
    firstSlot->setPosition(Vec2(270, kSlotY));
  } else if (visible == 2) {
    // With two slots the gap widens to 63: for a width of 100 the centres are 154 and 317.
    firstSlot->setPosition(Vec2(w / 2 + 104, kSlotY));
    secondSlot->setPosition(Vec2(3 * w / 2 + 167, kSlotY));
  }
}

void PopGetGiftLayer::onEnter() { PlixPopLayer::onEnter(); }

void PopGetGiftLayer::onEnterTransitionDidFinish() {
  PlixPopLayer::onEnterTransitionDidFinish();
  // The landing callback hangs on the end of the drop, so bursts and sounds never start while the
  // box is still falling.
  ActionUtils::dropOut(rewardBox, Vec2(0, -1000), 0.5f, Call::create([this] { landed(); }));
}

void PopGetGiftLayer::onExit() { PlixPopLayer::onExit(); }

void PopGetGiftLayer::landed() {
  schedule(&PopGetGiftLayer::flowAction, 0.5f);
  for (int k = 0; k < 3; ++k) {
    // The three delays run side by side, so the sound plays at 0, 1.7 and 3.4 seconds after
    // landing.
    runAction(Sequence::create(Delay::create(k * kCheerInterval),
                               Call::create([] { AudioHelp::getInstance()->playEffect("flower.mp3"); })));
  }
}

void PopGetGiftLayer::flowAction(float) { addFlowerBurst(this, 2); }

void PopGetGiftLayer::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  // Reacts only to a finished press on the widget tagged kOkTag; other phases and a null sender
  // are ignored.
  if (phase != ui::TouchPhase::Ended || !sender || sender->tag() != kOkTag) return;
  if (closeCallback) closeCallback();
}
