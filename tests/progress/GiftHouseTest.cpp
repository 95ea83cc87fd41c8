/*
 * Plays the gift house through its real buttons and checks what is charged, unlocked, announced
 * and handed back. A test sets the wallet with givePlayer, opens the layer and buys a pack, which
 * brings up either a reward pop-up or a notice dialog. Closing the house reports the won items
 * through closeCallback, which the fixture stores for comparison. The other helpers work on the
 * layer that open created, so it has to run first.
 */
#include "GameFixture.h"
#include "engine/render/label/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetSearch.h"
#include "progress/GiftLayer.h"
#include "progress/PopGetGiftLayer.h"

using engine::Vec2;

namespace {

// The values are the suffixes of the btn_buy buttons and lie one above the pack's index in
// itemPath.
enum Pack { kFlavours = 1, kMachines = 2, kStickers = 3, kCards = 4, kExtras = 5 };

const char* const kShortOfCoins =
    "Oops,you don't have enough coins.Let's play mini games to earn more later.";
const char* const kAllEarned = "Wow,you've already earned the most of this item.";

// A comparable copy of an item's name and number, so that whole lists, order included, can be
// checked with one EXPECT_EQ.
struct Won {
  std::string category;
  int index;
  bool operator==(const Won& other) const { return category == other.category && index == other.index; }
};

class GiftHouseTest : public GameFixture {
 protected:
  // Opens the gift house as its hosts do and lets its entry animation end.
  void open() {
    gift = GiftLayer::create(engine::Rgba8(255, 255, 255, 60));
    ASSERT_NE(gift, nullptr);
    gift->setAnchor(Vec2(0, 0));
    runningScene()->addChild(gift, 100);
    // Only records the call. Unlike the machine choice, it leaves the layer in the scene, so tests
    // can still inspect it after closing.
    gift->closeCallback = [this](std::vector<ItemInfo> unlocked) {
      ++closes;
      handedBack.clear();
      for (const ItemInfo& item : unlocked) handedBack.push_back({item.name, item.number});
    };
    // Covers the box's fall and the scroll of the packs, after which the first buy button can be
    // reached at about 2.3 s.
    host->wait(2.5);
  }
  void buy(int pack) {
    auto* button = engine::ui::findWidget<engine::ui::Button>(gift, "btn_buy" + std::to_string(pack));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->reachesAt(centreOf(button))) << "pack " << pack << " is scrolled out of view";
    tapNode(button);
    host->frames(2);
  }
  std::vector<PopGetGiftLayer*> rewards() const { return childrenOfType<PopGetGiftLayer>(gift); }
  // Gives an empty string for no dialog, but also for more than one, so the reward count is
  // checked beside it.
  std::string noticeText() const {
    std::vector<Dialog*> dialogs = dialogsOf(gift);
    return dialogs.size() == 1 ? dialogs[0]->getContentLable()->text() : std::string();
  }
  void closeReward() {
    ASSERT_EQ(rewards().size(), 1u);
    // The OK button moves with the falling box, and tapNode aims at where it is now, so the box
    // has to land first.
    host->wait(1.0);
    auto* ok = engine::ui::findByTag(rewards()[0], PopGetGiftLayer::kOkTag);
    ASSERT_NE(ok, nullptr);
    tapNode(ok);
    host->frames(2);
  }
  void closeHouse() {
    tapNode(engine::ui::findByName(gift, "btn_close"));
    host->frames(1);
  }
  GiftLayer* gift = nullptr;
  int closes = 0;
  std::vector<Won> handedBack;
};

TEST_F(GiftHouseTest, BuysChargeThePriceOnlyWhenSomethingIsUnlocked) {
  struct Case {
    const char* name;
    int coins;
    std::vector<std::string> unlocked;
    int pack;
    std::string notice;  // "" = a reward pop-up instead
    std::vector<int> won;
    int coinsAfter;
  } cases[] = {
      {"short of the flavour price", 11, {}, kFlavours, kShortOfCoins, {}, 11},
      {"stickers for 8", 11, {}, kStickers, "", {5, 6, 7}, 3},
      {"the last flavour at full price", 12, keysOf("taste", 5, 12), kFlavours, "", {13}, 0},
      {"machines for 12", 30, {}, kMachines, "", {1, 2}, 18},
      {"cards all earned", 100, keysOf("card", 5, 13), kCards, kAllEarned, {}, 100},
      {"short wallet beats all earned", 7, keysOf("sticker", 5, 13), kStickers, kShortOfCoins, {}, 7},
  };
  // All cases share one store and unlocks pile up, so their order matters: the stickers 5 to 7 won
  // in the second case are still owned in the last. A new case needs a category whose earlier
  // state it can accept.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    givePlayer(c.coins, c.unlocked);
    open();
    buy(c.pack);
    EXPECT_EQ(noticeText(), c.notice);
    EXPECT_EQ(rewards().size(), c.notice.empty() ? 1u : 0u);
    EXPECT_EQ(store().getInt("coinNum"), c.coinsAfter);
    // givePlayer left the store flushed, so a clean store here means the purchase wrote its own
    // changes to disk.
    EXPECT_FALSE(store().dirty());
    const std::string category = itemPath[static_cast<size_t>(c.pack - 1)];
    std::vector<Won> expected;
    for (int index : c.won) {
      EXPECT_TRUE(store().getBool(TaskItemController::itemKey(category, index))) << index;
      expected.push_back({category, index});
    }
    std::vector<Won> recorded;
    for (const ItemInfo& item : gift->getUnlockedItems()) recorded.push_back({item.name, item.number});
    EXPECT_EQ(recorded, expected);
    // Takes the old house away with its pop-ups, so the next case counts only its own.
    gift->removeFromParent();
    host->frames(1);
  }
}

TEST_F(GiftHouseTest, NoticeDialogsHaveTheirSizes) {
  givePlayer(0);
  open();
  buy(kCards);
  ASSERT_EQ(dialogsOf(gift).size(), 1u);
  EXPECT_EQ(dialogsOf(gift)[0]->getBox()->contentSize(), engine::Size(392, 322));
  EXPECT_EQ(dialogsOf(gift)[0]->localZ(), 9999);
  // With enough coins and cards 5 to 13 owned, the same button now leads to the other notice,
  // whose box is 20 lower.
  givePlayer(100, keysOf("card", 5, 13));
  gift->removeFromParent();
  open();
  buy(kCards);
  ASSERT_EQ(dialogsOf(gift).size(), 1u);
  EXPECT_EQ(dialogsOf(gift)[0]->getBox()->contentSize(), engine::Size(392, 302));
}

TEST_F(GiftHouseTest, ClosingHandsBackEveryWonItemWithItsCategory) {
  givePlayer(40);
  open();
  buy(kFlavours);
  closeReward();
  EXPECT_TRUE(rewards().empty());
  EXPECT_EQ(gift->parent(), runningScene());  // the house stays open for another buy
  buy(kStickers);
  closeReward();
  closeHouse();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(handedBack,
            (std::vector<Won>{{"taste", 5}, {"taste", 6}, {"sticker", 5}, {"sticker", 6}, {"sticker", 7}}));
  // 40 coins less 12 for the flavours and 8 for the stickers.
  EXPECT_EQ(store().getInt("coinNum"), 20);
  EXPECT_EQ(gift->parent(), runningScene());  // the host removes it
}

// The callback still fires when nothing was won, with an empty list.
TEST_F(GiftHouseTest, ClosingWithoutABuyHandsBackNothing) {
  givePlayer(40);
  open();
  closeHouse();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(handedBack.empty());
  EXPECT_EQ(store().getInt("coinNum"), 40);
}

TEST_F(GiftHouseTest, BoxDropsInAndThePacksScrollToTheTop) {
  givePlayer(0);
  gift = GiftLayer::create(engine::Rgba8(255, 255, 255, 60));
  runningScene()->addChild(gift, 100);
  engine::Node* box = engine::ui::findByName(gift, "gift_box");
  // Read before the first frame, while the box still has its layout position; once the animation
  // starts, this value can no longer be read from the node.
  const float restY = box->positionY();
  EXPECT_FALSE(box->isVisible());
  host->frames(1);
  EXPECT_TRUE(box->isVisible());
  EXPECT_GT(box->positionY(), restY + 500);  // it starts its fall 1000 above
  host->wait(1.0);
  EXPECT_NEAR(box->positionY(), restY, 1.0f);
  host->wait(1.3);
  auto* first = engine::ui::findWidget<engine::ui::Button>(gift, "btn_buy1");
  EXPECT_TRUE(first->reachesAt(centreOf(first)));
}

}  // namespace
