/*
 * Plays the decoration screen by taps, from its entry to the push of the last screen. A test opens
 * a category, picks an item from the strip and waits for it to land; a lid then shows in getLid
 * and g_lid_index, other items as children of the decorations layer. Locked items and the secret
 * choice depend on the coins given before entering. The strip is switched off while a lid flies or
 * a window for a locked item is open, so the tests check that it comes back on. Waits between
 * steps matter, since a tap needs its target at rest.
 */
#include "../road/RoadSegment.h"
#include "../shell/DialogProbe.h"
#include "DecorationFixture.h"
#include "engine/scene/Texture.h"
#include "progress/GiftLayer.h"
#include "shell/PlixPopLayer.h"

using engine::Vec2;

namespace {

using DecorationScreenTest = DecorationFixture;

// Takes null as well, so callers can pass a failed dynamic_cast straight in; a node without a
// picture gives an empty path.
std::string picturePath(const engine::Sprite* sprite) {
  return sprite && sprite->texture() ? sprite->texture()->path() : "";
}

// Looks through all descendants, but not at the node itself, for a picture whose path ends in
// coin.png. The length test comes first because size() - 8 is unsigned and would wrap on a shorter
// path.
bool hasCoinBadge(const engine::Node* node) {
  for (const engine::Node* child : node->children()) {
    const std::string path = picturePath(dynamic_cast<const engine::Sprite*>(child));
    if (path.size() >= 8 && path.compare(path.size() - 8, 8, "coin.png") == 0) return true;
    if (hasCoinBadge(child)) return true;
  }
  return false;
}

// Compares just the tail, so a folder in front of the picture's path makes no difference. The size
// test keeps the unsigned subtraction from wrapping.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(DecorationScreenTest, OpensWithAnEmptyBottleTheFlavourLabelAndTheButtonsSlidIn) {
  g_lid_index = 7;  // the previous candy's lid
  enter();
  ASSERT_NE(layer, nullptr);
  expectSceneIs<DecorationScene>();
  EXPECT_EQ(g_lid_index, -1);
  EXPECT_EQ(decorationLayer, layer->getDecorations());
  EXPECT_EQ(layer->getLid(), nullptr);
  EXPECT_TRUE(stickers().empty());
  EXPECT_FALSE(layer->isSubBoxOpen());
  bool labelFound = false;
  for (engine::Node* child : layer->getBottle()->children())
    if (endsWith(picturePath(dynamic_cast<engine::Sprite*>(child)), "images/select/apple.png")) {
      labelFound = true;
      EXPECT_EQ(child->position(), Vec2(185, 65));
    }
  EXPECT_TRUE(labelFound);
  // The category buttons rest at their markers, lid lowest.
  const std::vector<Vec2> places = {{575, 335}, {575, 465}, {575, 595}, {575, 725}};
  // The markers are 130 apart, from 335 for the lid up to 725. The buttons arrive by sliding,
  // hence the small tolerance, while the shared decBtnPos entries must match exactly.
  for (int c = 0; c < 4; ++c) {
    EXPECT_TRUE(layer->getTypeButtons().at(c)->position().nearlyEquals(places[c], 0.01f)) << c;
    EXPECT_EQ(decBtnPos[c], places[c]);
  }
  bool music = false;
  for (const auto& record : host->sounds())
    music |= record.operation == "playMusic" && record.path == "Sounds/decshare.mp3";
  EXPECT_TRUE(music);
}

// Each category opens the box with its own strip; the close button and a touch outside the
// box both bring the buttons back, and only the close button forgets the category.
TEST_F(DecorationScreenTest, EachCategoryOpensItsStripAndClosesTwoWays) {
  enter();
  // Categories 0 and 2 close with the button, 1 and 3 with a touch outside. Each round has to
  // bring the buttons back, because the next one starts by tapping one of them.
  for (int c = 0; c < 4; ++c) {
    openCategory(c);
    ASSERT_TRUE(layer->isSubBoxOpen()) << c;
    EXPECT_EQ(layer->getOpenCategory(), c);
    EXPECT_TRUE(layer->getStrip()->isVisible());
    EXPECT_EQ(layer->getStrip()->getDecType(), DEC_ITEM[c]);
    EXPECT_EQ(static_cast<int>(layer->getStrip()->getItems().size()), DEC_ITEM_Num[c]);
    // An open box sends the buttons off to the right, past x 1000; at rest they stand at 575.
    EXPECT_GT(layer->getTypeButtons().at(c)->positionX(), 1000);
    if (c % 2 == 0) {
      tapNode(host->findNode("box_close"));
      host->wait(0.8);
      EXPECT_EQ(layer->getOpenCategory(), -1);
    } else {
      host->tap(320, 700);
      host->wait(0.8);
      EXPECT_EQ(layer->getOpenCategory(), c);
      // A second touch outside, with the box down, does nothing.
      host->tap(320, 700);
      host->wait(0.8);
    }
    EXPECT_FALSE(layer->isSubBoxOpen());
    EXPECT_LT(layer->getTypeButtons().at(c)->positionX(), 600);
  }
}

TEST_F(DecorationScreenTest, ALidFliesOntoTheBottleAndASecondReplacesIt) {
  enter();
  openCategory(0);
  tapItem(2);
  // The strip is off while the lid is in flight, so a second pick cannot start before the first
  // has landed.
  EXPECT_FALSE(layer->getStrip()->isEnable());
  host->wait(0.6);
  ASSERT_NE(layer->getLid(), nullptr);
  EXPECT_TRUE(layer->getStrip()->isEnable());
  EXPECT_EQ(g_lid_index, 2);
  EXPECT_EQ(layer->getLid()->position(), Vec2(189, 454));
  EXPECT_TRUE(endsWith(picturePath(layer->getLid()), "images/dec/lid/lid2.png"));
  EXPECT_EQ(countSounds("Sounds/all star .mp3"), 1);
  // The box stays open after a pick, so the second lid is tapped without opening the category
  // again.
  tapItem(4);
  host->wait(0.6);
  EXPECT_EQ(g_lid_index, 4);
  EXPECT_TRUE(endsWith(picturePath(layer->getLid()), "images/dec/lid/lid4.png"));
  int lids = 0;
  for (engine::Node* child : layer->getBottle()->children()) lids += child == layer->getLid();
  EXPECT_EQ(lids, 1);
}

TEST_F(DecorationScreenTest, StickersCardsAndExtrasLandAboveTheBottleWithTheirScales) {
  enter();
  // The counter is global and may already have moved in this process, so the expected sides are
  // worked out from its value here.
  const int extrasBefore = extrasCount;
  struct Case {
    int category;
    int index;
    float scale;
  };
  for (const Case& item : {Case{1, 0, 1.0f}, Case{2, 3, 1.0f}, Case{3, 1, 0.8f}, Case{3, 2, 0.8f}}) {
    openCategory(item.category);
    tapItem(item.index);
    host->wait(0.6);
    // Children keep the order they were added in, so the newest one is last.
    FillMaterialModel* placed = stickers().back();
    EXPECT_EQ(placed->getMaterialPath(), decorationPicture(item.category, item.index));
    EXPECT_FLOAT_EQ(placed->scale(), item.scale);
    EXPECT_EQ(placed->positionY(), 480);
    EXPECT_EQ(placed->getMoveRect(), engine::Rect(0, 100, 640, 960));
    tapNode(host->findNode("box_close"));
    host->wait(0.8);
  }
  auto all = stickers();
  ASSERT_EQ(all.size(), 4u);
  // Extras alternate sides: odd counts land 200 right of the drawn x, even ones 200 left.
  for (int k = 2; k < 4; ++k) {
    // The first two entries are the sticker and the card, so the extras start at index 2. With a
    // count of 0 before, k = 2 gives 1, odd, so +200; k = 3 gives 2, even, so -200. Taking the
    // shift away must leave one of 280, 325, 370 or 415, the steps of 45 from which x is drawn.
    const float x = all[k]->positionX();
    const float shift = (extrasBefore + k - 1) % 2 == 1 ? 200.f : -200.f;
    const float drawn = x - shift;
    EXPECT_TRUE(drawn >= 280 && drawn <= 415 && static_cast<int>(drawn - 280) % 45 == 0) << x;
  }
  EXPECT_EQ(extrasCount, extrasBefore + 2);
}

TEST_F(DecorationScreenTest, ResetAsksFirstAndYesClearsLidAndStickers) {
  givePlayer(3);
  enter();
  openCategory(0);
  tapItem(1);
  host->wait(0.6);
  tapNode(host->findNode("box_close"));
  host->wait(0.8);
  openCategory(1);
  tapItem(0);
  host->wait(0.6);
  // No is answered first and yes second, and one reset sound after both rounds shows that just one
  // answer resets. The balance of 3 at the end shows that a reset costs nothing.
  for (const char* answer : {"dialog_no", "dialog_yes"}) {
    host->wait(0.6);
    tapNode(host->findNode("btn_reset"));
    host->frames(2);
    ASSERT_EQ(dialogsOf(layer->uiLayer()).size(), 1u);
    host->wait(0.5);
    ASSERT_TRUE(host->tapNode(answer)) << answer;
    host->wait(0.5);
  }
  EXPECT_EQ(layer->getLid(), nullptr);
  EXPECT_TRUE(stickers().empty());
  EXPECT_EQ(g_lid_index, -1);
  EXPECT_EQ(countSounds("Sounds/reset.mp3"), 1);
  EXPECT_EQ(CoinWallet::balance(), 3);
}

TEST_F(DecorationScreenTest, NoKeepsTheDecorationAndOtherAnswersDoNothing) {
  enter();
  openCategory(0);
  tapItem(1);
  host->wait(0.6);
  // An answer to any other question never resets.
  layer->onPositiveClick(reinterpret_cast<void*>(intptr_t{105}));
  layer->onPositiveClick(reinterpret_cast<void*>(intptr_t{103}));
  layer->onNegativeClick(reinterpret_cast<void*>(intptr_t{102}));
  EXPECT_NE(layer->getLid(), nullptr);
  EXPECT_EQ(g_lid_index, 1);
}

TEST_F(DecorationScreenTest, LockedStickerOpensTheGiftHouseWithEightCoinsAndABuyDropsItsBadge) {
  givePlayer(20);
  enter();
  openCategory(1);
  // Items 4 and 5 lie on either side of the border between open and locked stickers.
  EXPECT_FALSE(hasCoinBadge(itemOf(4)));
  EXPECT_TRUE(hasCoinBadge(itemOf(5)));
  tapItem(5);
  host->frames(2);
  std::vector<GiftLayer*> houses = childrenOfType<GiftLayer>(layer->uiLayer());
  ASSERT_EQ(houses.size(), 1u);
  EXPECT_FALSE(layer->getStrip()->isEnable());
  EXPECT_TRUE(stickers().empty());
  // A buy in the house unlocks the next stickers; closing it hands them back.
  TaskItemController::getInstance()->unlockItems("sticker", 3);
  // The callback is called directly with the three items unlocked above, in place of a purchase
  // through the house's own buttons. It must close the house, switch the strip on and drop the
  // badges of 5 to 7, while 8 keeps its own.
  houses[0]->closeCallback({{"sticker", 5}, {"sticker", 6}, {"sticker", 7}});
  host->frames(2);
  EXPECT_TRUE(childrenOfType<GiftLayer>(layer->uiLayer()).empty());
  EXPECT_TRUE(layer->getStrip()->isEnable());
  EXPECT_FALSE(hasCoinBadge(itemOf(5)));
  EXPECT_FALSE(hasCoinBadge(itemOf(7)));
  EXPECT_TRUE(hasCoinBadge(itemOf(8)));
  tapItem(5);
  host->wait(0.6);
  ASSERT_EQ(stickers().size(), 1u);
  EXPECT_EQ(stickers()[0]->getMaterialPath(), "images/dec/sticker/sticker5.png");
}

TEST_F(DecorationScreenTest, LockedItemWithFewCoinsShowsThePopUpAndEachCloseGivesTheStripBack) {
  givePlayer(7);
  enter();
  openCategory(3);
  // Seven coins are one short of the eight that open the gift house. The first round lets the
  // pop-up run out, the second presses its button; the second tap on item 9 works only if the
  // first close gave the strip back.
  for (int way = 0; way < 2; ++way) {
    tapItem(9);
    host->frames(2);
    // The log is counted over the whole run, so the second round needs at least two entries.
    EXPECT_TRUE(countLog("do task") >= way + 1);
    ASSERT_EQ(childrenOfType<PopDialogLayer>(layer).size(), 1u);
    EXPECT_FALSE(layer->getStrip()->isEnable());
    if (way == 0) {
      host->wait(5.2);  // it closes itself
      EXPECT_GE(countLog("remove"), 1);
    } else {
      host->wait(0.5);
      ASSERT_TRUE(host->tapNode("dialog_ok"));
      host->wait(0.5);
    }
    EXPECT_TRUE(childrenOfType<PopDialogLayer>(layer).empty()) << way;
    EXPECT_TRUE(layer->getStrip()->isEnable()) << way;
  }
  EXPECT_TRUE(stickers().empty());
  EXPECT_EQ(CoinWallet::balance(), 7);
}

TEST_F(DecorationScreenTest, SecretChoiceChargesEightFlushedAndAddsALidAndThreeItems) {
  givePlayer(8);
  enter();
  openCategory(1);
  tapItem(0);
  host->wait(0.6);
  tapNode(host->findNode("box_close"));
  host->wait(0.8);
  tapNode(host->findNode("btn_secret"));
  host->frames(1);
  // The charge is checked one frame after the tap, before the new items have landed.
  EXPECT_EQ(CoinWallet::balance(), 0);
  EXPECT_EQ(coinText(), "0");
  // Flushed at once: a fresh read of the file already has the new balance.
  EXPECT_NE(readFile(host->storage() + "/settings.json").find("\"coinNum\": 0"), std::string::npos)
      << readFile(host->storage() + "/settings.json");
  host->wait(0.6);
  EXPECT_GE(g_lid_index, 10);
  EXPECT_LE(g_lid_index, 28);
  auto all = stickers();
  ASSERT_EQ(all.size(), 4u);
  // Entry 0 is the sticker placed by hand, which the secret choice leaves in place. Entries 1 to 3
  // follow the category order, so k also picks the folder the path must start with, and entry 3 is
  // the extra with its 0.8 scale.
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(all[k]->getMaterialPath().find(std::string("images/dec/") + DEC_ITEM[k]), 0u);
    const Vec2 p = all[k]->position();
    EXPECT_TRUE(p.x >= 100 && p.x <= 590 && p.y >= 300 && p.y <= 790) << p.x << "," << p.y;
  }
  EXPECT_FLOAT_EQ(all[3]->scale(), 0.8f);
  EXPECT_EQ(countSounds("Sounds/buy_coins.mp3"), 1);
}

// One coin below the price: the notice opens on the screen's own layer, and coins, stickers and
// lid stay as they were.
TEST_F(DecorationScreenTest, SecretChoiceWithSevenCoinsShowsTheNoticeAndSpendsNothing) {
  givePlayer(7);
  enter();
  tapNode(host->findNode("btn_secret"));
  host->frames(2);
  ASSERT_EQ(dialogsOf(layer).size(), 1u);
  EXPECT_EQ(CoinWallet::balance(), 7);
  EXPECT_TRUE(stickers().empty());
  EXPECT_EQ(g_lid_index, -1);
}

// Both layers are searched, because this screen opens some dialogs on itself and others on its ui
// layer. Next pushes rather than replaces, so two scenes are on the stack and the decoration can
// be returned to.
TEST_F(DecorationScreenTest, BackKeyDoesNothingAndNextPushesTheLastScreen) {
  enter();
  host->keyBack();
  host->wait(0.5);
  EXPECT_TRUE(dialogsOf(layer).empty());
  EXPECT_TRUE(dialogsOf(layer->uiLayer()).empty());
  tapNode(host->findNode("btn_next"));
  EXPECT_TRUE(arrivedAt(*host, "EatScene"));
  EXPECT_EQ(engine::Director::getInstance()->sceneCount(), 2u) << "pushed over the decoration screen";
}

}  // namespace
