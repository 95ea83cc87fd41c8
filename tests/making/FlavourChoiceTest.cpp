/*
 * Drives the flavour selection step with taps and simulated time: the opening scroll, picking a
 * bottle, locked flavours and the gift house, the back key and the next button. A pick lands in
 * two globals, the flavour number in g_waste_index and its ingredient names in g_vChooseTaste,
 * while a tap on a locked bottle changes neither. The row of bottles is disabled while it scrolls,
 * while balls fly and while a pop-up is open, so tests wait for it to be enabled before they tap
 * again. The helpers read layer, so enter has to run before them.
 */
#include "../progress/GameFixture.h"
#include "engine/render/menu/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetSearch.h"
#include "making/FlavourCatalogue.h"
#include "making/SelectLayer.h"
#include "making/SelectScene.h"
#include "progress/GiftLayer.h"
#include "shell/HomeScene.h"
#include "shell/PlixPopLayer.h"
#include "shell/SceneManager.h"
#include "widgets/DravGridView.h"
#include "widgets/PlixSimpleAdapter.h"

using engine::Vec2;

namespace {

// The home screen's play button, then the opening scroll of the row until it takes taps.
class FlavourChoiceTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Both globals outlive a test; without this reset a pick from an earlier test could pass for
    // one made here.
    g_waste_index = -1;
    g_vChooseTaste.clear();
  }
  void enter() {
    SingleTon<SceneManager>::getInstance()->enterSelectScene();
    host->frames(1);
    for (engine::Node* child : runningScene()->children())
      if (auto* found = dynamic_cast<SelectLayer*>(child)) layer = found;
    ASSERT_NE(layer, nullptr);
    // Longer than the opening scroll: the row is still locked after 2.3 s and open after 2.6 s.
    host->wait(2.6);
    // A failed ASSERT returns from this helper only, and the calling test runs on.
    ASSERT_TRUE(layer->getGrid()->isEnable());
  }
  engine::MenuItem* itemOf(int flavour) const { return layer->getGrid()->getItems().at(flavour); }
  // Scrolls the row so that the bottle is the first one seen, then taps it.
  void tapBottle(int flavour) {
    // Bottles stand 270 apart, so flavour 9 needs an offset of -2430. The offset is set without
    // animation, because the tap follows at once.
    layer->getGrid()->getScrollView()->setContentOffset(Vec2(-270.f * flavour, 0), false);
    tapNode(itemOf(flavour));
  }
  engine::Node* badgeOf(int flavour) const {
    // Null for a bottle without a badge, which the opening test uses to find the badged flavours.
    return layer->getBottles().at(flavour)->childByTag(PlixSimpleAdapter::kBadgeTag);
  }
  engine::Node* cardOf(int flavour) const {
    return layer->getBottles().at(flavour)->childByTag(SelectLayer::kCardTag);
  }
  GiftLayer* giftHouse() const {
    auto found = childrenOfType<GiftLayer>(layer);
    return found.empty() ? nullptr : found[0];
  }
  std::string coinText() const { return layer->getCoinCounter()->getString(); }
  SelectLayer* layer = nullptr;
};

TEST_F(FlavourChoiceTest, OpensWithTheRowLockedUntilItsScrollEnds) {
  // Enters by hand, because enter() would wait past the locked stretch that this test looks at.
  SingleTon<SceneManager>::getInstance()->enterSelectScene();
  host->frames(1);
  expectSceneIs<SelectScene>();
  host->wait(2.3);
  for (engine::Node* child : runningScene()->children())
    if (auto* found = dynamic_cast<SelectLayer*>(child)) layer = found;
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(layer->getGrid()->isEnable());
  EXPECT_FALSE(layer->getNextButton()->isVisible());
  ASSERT_NE(layer->getTitle(), nullptr);
  host->wait(0.3);
  EXPECT_TRUE(layer->getGrid()->isEnable());
  EXPECT_EQ(layer->getGrid()->getScrollView()->getContentOffset(), Vec2(0, 0));
  EXPECT_EQ(g_choose_mac_num, -1);
  // Flavour 28's label is named after all three names of its row, "none" included.
  bool labelFound = false;
  for (engine::Node* child : layer->getBottles().at(28)->children()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite && sprite->texture() &&
        sprite->texture()->path().find("images/select/vanilla_sour_apple_none_1.png") != std::string::npos) {
      labelFound = true;
      EXPECT_EQ(sprite->position(), Vec2(135, -11));
    }
  }
  // The position is checked only on a match, so without this flag a missing label would go
  // unnoticed.
  EXPECT_TRUE(labelFound);
  EXPECT_EQ(layer->getBottles().at(0)->childByTag(SelectLayer::kBallTag)->localZ(), 50);
  EXPECT_EQ(layer->getBottles().at(5)->childByTag(SelectLayer::kBallTag)->localZ(), 5);
  // The nine task flavours wear a badge on a fresh install.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(badgeOf(i) != nullptr, i >= 5 && i <= 13) << i;
}

TEST_F(FlavourChoiceTest, PickingAFlavourWritesTheSelectionAndShowsNext) {
  // Flavour 7 is among the badged flavours 5 to 13, so without this its tap would count as one on
  // a locked bottle.
  givePlayer(0, {"taste_7"});  // won earlier in the gift house
  enter();
  struct Pick {
    int flavour;
    std::vector<std::string> ingredients;
  } picks[] = {
      {28, {"vanilla", "sour_apple"}},
      {3, {"blackcurrant", "lemon", "grape"}},
      {21, {"mint_leaf", "lime"}},
      {7, {"grape"}},
  };
  // -1 means that no bottle was picked before, so the first round skips the check that the earlier
  // card has stopped moving and stands straight again.
  int previous = -1;
  for (const Pick& pick : picks) {
    SCOPED_TRACE(pick.flavour);
    tapBottle(pick.flavour);
    EXPECT_EQ(g_waste_index, pick.flavour);
    EXPECT_EQ(g_vChooseTaste, pick.ingredients);
    EXPECT_EQ(layer->getLastTapped(), pick.flavour);
    EXPECT_TRUE(layer->getNextButton()->isVisible());
    EXPECT_FALSE(layer->getGrid()->isEnable());
    EXPECT_GT(cardOf(pick.flavour)->runningActionCount(), 0u);
    if (previous >= 0) {
      EXPECT_EQ(cardOf(previous)->runningActionCount(), 0u);
      EXPECT_EQ(cardOf(previous)->rotation(), 0);
    }
    // 1.4 s and then 0.15 s more fall on either side of the 1.5 s at which the row opens. The
    // picks have one to three ingredients, so the lock lasts as long for a single ball as for
    // three.
    host->wait(1.4);  // the third ball leaves at 0.5 s and lands 1.0 s later
    EXPECT_FALSE(layer->getGrid()->isEnable());
    host->wait(0.15);
    EXPECT_TRUE(layer->getGrid()->isEnable());
    EXPECT_EQ(layer->getLastTapped(), -1);
    previous = pick.flavour;
  }
  EXPECT_EQ(countSounds("Sounds/choose.mp3"), 4);
  EXPECT_EQ(layer->getTitle(), nullptr);
}

TEST_F(FlavourChoiceTest, ALockedFlavourOpensTheGiftHouseOnlyWithEightCoins) {
  // 8 and 7 coins lie on either side of the limit. 8 coins are also just what pack 3 costs in a
  // later test.
  struct Case {
    int coins;
    bool giftHouse;
  } cases[] = {{8, true}, {7, false}, {0, false}, {100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    givePlayer(c.coins);
    enter();
    tapBottle(9);
    EXPECT_EQ(g_waste_index, -1);
    EXPECT_TRUE(g_vChooseTaste.empty());
    EXPECT_FALSE(layer->getGrid()->isEnable());
    EXPECT_EQ(giftHouse() != nullptr, c.giftHouse);
    // Just one of the two opens: the gift house, or the pop-up about coins.
    EXPECT_EQ(childrenOfType<PopDialogLayer>(layer).size(), c.giftHouse ? 0u : 1u);
    if (!c.giftHouse) {
      host->wait(5.1);  // the coins pop-up closes itself
      EXPECT_TRUE(childrenOfType<PopDialogLayer>(layer).empty());
      EXPECT_TRUE(layer->getGrid()->isEnable());
    }
  }
}

class FlavourGiftTest : public FlavourChoiceTest {
 protected:
  // Taps the locked flavour 9 to open the gift house, so the player needs at least 8 coins and
  // must not own flavour 9. The reward has to be accepted with its OK before the gift house is
  // closed.
  void buyAndClose(int pack) {
    tapBottle(9);
    GiftLayer* gift = giftHouse();
    ASSERT_NE(gift, nullptr);
    host->wait(2.5);
    tapNode(engine::ui::findByName(gift, "btn_buy" + std::to_string(pack)));
    host->wait(1.0);
    auto rewards = childrenOfType<PopGetGiftLayer>(gift);
    ASSERT_EQ(rewards.size(), 1u);
    tapNode(rewards[0]->getRewardBox()->childByTag(PopGetGiftLayer::kOkTag));
    host->frames(1);
    tapNode(engine::ui::findByName(gift, "btn_close"));
    host->frames(1);
    EXPECT_EQ(giftHouse(), nullptr);
  }
};

TEST_F(FlavourGiftTest, BuyingFlavoursUnlocksThemAndTheirBadgesFall) {
  givePlayer(12);
  enter();
  // Fetched before the purchase and still used after the fall: a fallen badge stays a child of its
  // bottle, only lower and fully faded.
  engine::Node* badge5 = badgeOf(5);
  engine::Node* badge7 = badgeOf(7);
  const Vec2 rest = badge5->position();
  buyAndClose(1);
  EXPECT_EQ(coinText(), "0");
  EXPECT_EQ(store().getInt("coinNum"), 0);
  EXPECT_FALSE(layer->getGrid()->isEnable());  // until the first badge has fallen
  // The first badge takes 4 x 0.15 + 0.5 = 1.1 s, so the row must be open again by 1.2 s.
  host->wait(1.2);                             // four jiggles of 0.15 s, then a 0.5 s drop
  EXPECT_TRUE(layer->getGrid()->isEnable());
  // Brings the total to 1.8 s, by which time badge 6 must have faded as well.
  host->wait(0.6);
  EXPECT_NEAR(badge5->positionY(), rest.y - 200, 0.5f);
  EXPECT_EQ(badge5->opacity(), 0);
  EXPECT_EQ(badgeOf(6)->opacity(), 0);
  EXPECT_EQ(badge7->position(), rest);  // still locked: untouched
  EXPECT_EQ(badge7->opacity(), 255);
  EXPECT_EQ(countSounds("Sounds/coins.mp3"), 2);
  // Flavour 5 was locked before the purchase, so a pick that reaches the globals proves that it is
  // now unlocked.
  tapBottle(5);
  EXPECT_EQ(g_waste_index, 5);
  EXPECT_EQ(g_vChooseTaste, (std::vector<std::string>{"grape", "watermelon"}));
}

TEST_F(FlavourGiftTest, OtherCategoriesWonNeverMoveAFlavoursBadge) {
  givePlayer(8);
  enter();
  const Vec2 rest = badgeOf(5)->position();
  // The sticker numbers are also the numbers of badged flavours, so mixing up the two categories
  // would make these badges fall.
  buyAndClose(3);  // stickers 5, 6 and 7
  // No flavour was won, so there is no falling badge to wait for and the row opens as soon as the
  // gift house closes.
  EXPECT_TRUE(layer->getGrid()->isEnable());
  host->wait(2.0);
  for (int i : {5, 6, 7}) {
    EXPECT_EQ(badgeOf(i)->position(), rest) << i;
    EXPECT_EQ(badgeOf(i)->opacity(), 255) << i;
  }
  EXPECT_EQ(countSounds("Sounds/coins.mp3"), 0);
  EXPECT_EQ(coinText(), "0");
}

TEST_F(FlavourGiftTest, LeavingWithoutABuyGivesTheRowBackAtOnce) {
  givePlayer(8);
  enter();
  tapBottle(9);
  ASSERT_NE(giftHouse(), nullptr);
  host->wait(2.5);
  tapNode(engine::ui::findByName(giftHouse(), "btn_close"));
  host->frames(1);
  EXPECT_EQ(giftHouse(), nullptr);
  EXPECT_TRUE(layer->getGrid()->isEnable());
  EXPECT_EQ(coinText(), "8");
}

TEST_F(FlavourChoiceTest, BackKeyAsksToStartOverAndYesGoesHome) {
  enter();
  host->keyBack();
  host->keyBack();  // a second press while the question is up opens no second one
  ASSERT_EQ(dialogsOf(layer).size(), 1u);
  host->wait(0.5);
  ASSERT_TRUE(static_cast<bool>(host->tapNode("dialog_no")));
  host->wait(0.5);
  EXPECT_TRUE(dialogsOf(layer).empty());
  expectSceneIs<SelectScene>();
  // Asks once more, to show that answering no leaves the back key working.
  host->keyBack();
  ASSERT_EQ(dialogsOf(layer).size(), 1u);
  host->wait(0.5);
  ASSERT_TRUE(static_cast<bool>(host->tapNode("dialog_yes")));
  host->wait(0.5);
  expectSceneIs<HomeScene>();
  // A count of 1 shows that the selection scene was not left on the stack.
  EXPECT_EQ(engine::Director::getInstance()->sceneCount(), 1u);
}

TEST_F(FlavourChoiceTest, NextNeedsAPickAndLeadsToTheCuttingStep) {
  enter();
  // Before a pick the button is hidden and a tap where it sits goes nowhere.
  engine::ui::Button* next = layer->getNextButton();
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->isVisible());
  // The tap is aimed at the hidden button's own place, and the two frames after it give a scene
  // change the time to show.
  tapNode(next);
  host->frames(2);
  EXPECT_NE(dynamic_cast<SelectLayer*>(runningScene()->children().front()), nullptr);
  EXPECT_EQ(g_waste_index, -1);

  tapBottle(0);
  EXPECT_TRUE(next->isVisible());
  // Outlasts the 1.5 s for which a pick keeps the row locked.
  host->wait(1.6);
  tapNode(layer->getNextButton());
  host->frames(2);
  EXPECT_EQ(engine::className(runningScene()->children().front()), "CutScene");
}

}  // namespace
