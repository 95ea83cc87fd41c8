#include <set>

#include "ChooserFixture.h"
#include "engine/render/label/Label.h"
#include "engine/runtime/Transitions.h"
#include "engine/ui/TextAtlas.h"
#include "minigames/LumoShowScene.h"
#include "minigames/RollingBallGameScene.h"
#include "progress/CoinWallet.h"
#include "progress/GiftLayer.h"
#include "progress/PopGetGiftLayer.h"
#include "shell/HomeLayer.h"

using engine::Vec2;

namespace {

class ChooserTest : public ChooserFixture {
 protected:
  // A game pushed over the chooser reports `code` and pops, as a won game does.
  void returnFromGameWith(int code) {
    // The empty scene needs frames of its own to take over from the chooser. The code is set while
    // it is on top, so that the chooser finds it on coming back. Popping first would bring the
    // chooser back with nothing to pay.
    director()->pushScene(engine::Scene::create());
    host->frames(2);
    g_game_success = code;
    director()->popScene();
    host->frames(1);
  }
  // Relies on the coins being the sprites that sit directly in the UI layer; a sprite added there
  // for another purpose would be counted as a coin.
  std::vector<engine::Sprite*> flyingCoins(ChooseMiniGame* chooser) const {
    std::vector<engine::Sprite*> coins;
    for (engine::Node* child : chooser->uiLayer()->children())
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) coins.push_back(sprite);
    return coins;
  }
};

TEST_F(ChooserTest, GamesFlyInAfterOnePointFiveSecondsAndTheLayoutWakesOneSecondLater) {
  ChooseMiniGame* chooser = enterChooser(false);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(director()->sceneCount(), 2u) << "pushed over home";
  ASSERT_EQ(chooser->getGameButtons().size(), 3u);
  EXPECT_FALSE(chooser->getRootLayout()->isEnabled());
  for (auto* button : chooser->getGameButtons()) EXPECT_FALSE(button->isVisible());
  EXPECT_FALSE(chooser->getTitle()->isVisible());
  EXPECT_EQ(countSounds("Sounds/swish.mp3"), 0);

  // Checks 0.05 s after the 1.5 s mark, and again 1.0 s later, just past the 2.5 s at which the
  // layout accepts touches.
  host->wait(1.55);
  EXPECT_EQ(countSounds("Sounds/swish.mp3"), 1);
  for (auto* button : chooser->getGameButtons()) EXPECT_TRUE(button->isVisible());
  EXPECT_TRUE(chooser->getTitle()->isVisible());
  EXPECT_FALSE(chooser->getRootLayout()->isEnabled());

  host->wait(1.0);
  EXPECT_TRUE(chooser->getRootLayout()->isEnabled());
  const auto shooting = gameButton(chooser, ChooseMiniGame::kShootingTag);
  const auto tilt = gameButton(chooser, ChooseMiniGame::kTiltTag);
  const auto puzzle = gameButton(chooser, ChooseMiniGame::kPuzzleTag);
  EXPECT_NEAR(shooting->positionX(), 329, 0.5f);
  EXPECT_NEAR(shooting->positionY(), 633, 0.5f);
  EXPECT_NEAR(tilt->positionX(), 167, 0.5f);
  EXPECT_NEAR(puzzle->positionX(), 481, 0.5f);
  // The title's top stands 70 above the shooting button's top, where it landed.
  host->wait(1.0);
  EXPECT_NEAR(chooser->getTitle()->positionY(), 633 + 140 + 70, 1.0f);
  EXPECT_TRUE(host->expectSound("Sounds/minigame.mp3"));
}

TEST_F(ChooserTest, TheHomeButtonPushesTheChooserInsideAOneSecondMoveFromTheBottom) {
  host->wait(9.5);  // the home intro has brought its buttons
  tapWorld(Vec2(110, 80));
  host->frames(1);
  // One frame after the tap the transition itself is still the running scene; the chooser can be
  // looked up once the one-second move has ended.
  EXPECT_NE(dynamic_cast<engine::TransitionMoveInFromBottom*>(runningScene()), nullptr);
  host->wait(1.05);
  EXPECT_NE(layerOf<ChooseMiniGame>(), nullptr);
  EXPECT_EQ(director()->sceneCount(), 2u);
}

struct ButtonCase {
  const char* name;
  int tag;
  // A std::function rather than a plain function pointer, because the "more games" case captures
  // the test object.
  std::function<bool()> arrived;
};

TEST_F(ChooserTest, EachButtonLeadsWhereItSays) {
  // The chooser stands over home, which makes two scenes. A pushed game therefore gives three,
  // going back gives one, and a button that opens no scene leaves two.
  const std::vector<ButtonCase> cases = {
      {"back pops to home", ChooseMiniGame::kBackTag,
       [] { return layerOf<HomeLayer>() != nullptr && director()->sceneCount() == 1u; }},
      {"shooting slides in from the right", ChooseMiniGame::kShootingTag,
       [] { return layerOf<ShotGameScene>() != nullptr && director()->sceneCount() == 3u; }},
      {"tilt levels pushed at once", ChooseMiniGame::kTiltTag,
       [] { return layerOf<RollingBallGameScene>() != nullptr && director()->sceneCount() == 3u; }},
      {"puzzle's first visit fades its tutorial in in tiles", ChooseMiniGame::kPuzzleTag,
       [] {
         // This transition is still running after the 0.6 s wait, so the tutorial is looked for in
         // its incoming scene. The false default means that the "lumo" flag passes only if it has
         // really been stored.
         auto* tiles = dynamic_cast<engine::TransitionTileFadeTopRight*>(runningScene());
         return tiles && !childrenOfType<LumoShowScene>(tiles->incoming()).empty() &&
                director()->sceneCount() == 3u && store().getBool("lumo", false);
       }},
      {"more games", ChooseMiniGame::kMoreTag,
       [this] {
         return layerOf<ChooseMiniGame>() != nullptr && countSounds("Sounds/all button_sound.mp3") == 1;
       }},
      {"coin shows where the coins go", ChooseMiniGame::kCoinTag,
       [] { return layerOf<ChooseMiniGame>() != nullptr && director()->sceneCount() == 2u; }},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework runs SetUp once per test, so each case restarts the game by hand. Otherwise
    // scenes, sounds and stored flags of one case would leak into the next, and the counts above
    // would no longer hold.
    TearDown();
    SetUp();
    ChooseMiniGame* chooser = enterChooser();
    ASSERT_NE(chooser, nullptr);
    engine::Node* button = engine::ui::findByTag(chooser, c.tag);
    ASSERT_NE(button, nullptr);
    tapNode(button);
    host->wait(0.6);  // the shooting game's slide-in ends
    EXPECT_TRUE(c.arrived());
  }
}

TEST_F(ChooserTest, ASecondPressWithinOnePointFiveSecondsIsIgnored) {
  ChooseMiniGame* chooser = enterChooser();
  tapNode(layoutButton(chooser, "btn_more"));
  EXPECT_FALSE(chooser->isTouchAllowed());
  host->wait(1.3);
  tapNode(layoutButton(chooser, "btn_back"));
  host->frames(2);
  EXPECT_EQ(layerOf<ChooseMiniGame>(), chooser) << "the back press came too early";
  // Now about 1.6 s have passed since the first press but only 0.3 s since the ignored one, so an
  // ignored press must not start the waiting time again.
  host->wait(0.3);
  EXPECT_TRUE(chooser->isTouchAllowed());
  tapNode(layoutButton(chooser, "btn_back"));
  host->frames(2);
  EXPECT_NE(layerOf<HomeLayer>(), nullptr);
}

TEST_F(ChooserTest, EveryTouchOfAButtonClearsThePendingWinEvenAnIgnoredOne) {
  ChooseMiniGame* chooser = enterChooser();
  tapNode(layoutButton(chooser, "btn_more"));
  // Set after the first tap, which would have cleared it as well. The coin button is then touched
  // inside the 1.5 s pause, where presses are ignored.
  g_game_success = 1;
  director()->queueTouchBegan(centreOf(layoutButton(chooser, "btn_coin")));
  host->frames(1);
  EXPECT_EQ(g_game_success, -1) << "a touch that only began";
  // Ends the open touch without a release, so the button is not pressed.
  director()->queueTouchCancelled();
  host->frames(1);
}

TEST_F(ChooserTest, TheGiftHouseSpendsCoinsAndItsCloseRefreshesTheLabelAndStopsTheHops) {
  givePlayer(20);
  ChooseMiniGame* chooser = enterChooser();
  EXPECT_EQ(chooser->getCoinLabel()->getString(), "20");
  host->wait(0.5);
  EXPECT_GT(chooser->getGiftButton()->runningActionCount(), 0u) << "it hops";
  tapNode(chooser->getGiftButton());
  EXPECT_EQ(countSounds("Sounds/buy_coins.mp3"), 1);
  auto houses = childrenOfType<GiftLayer>(chooser->uiLayer());
  ASSERT_EQ(houses.size(), 1u);
  EXPECT_EQ(houses[0]->localZ(), 100);
  // The hops stop as soon as the house opens, not when it closes.
  EXPECT_EQ(chooser->getGiftButton()->runningActionCount(), 0u);
  host->wait(2.5);
  auto* buy = engine::ui::findWidget<engine::ui::Button>(houses[0], "btn_buy1");
  ASSERT_NE(buy, nullptr);
  tapNode(buy);
  host->wait(1.5);
  // The test doesn't fix the price or the gift. It requires that something was spent and later
  // compares the label with this same balance.
  const int left = CoinWallet::balance();
  EXPECT_LT(left, 20);
  auto rewards = childrenOfType<PopGetGiftLayer>(houses[0]);
  ASSERT_EQ(rewards.size(), 1u);
  // The reward pop-up lies inside the house and is closed first, so that the close button can be
  // reached.
  tapNode(engine::ui::findByTag(rewards[0], PopGetGiftLayer::kOkTag));
  host->frames(2);
  tapNode(engine::ui::findByName(houses[0], "btn_close"));
  host->frames(2);
  EXPECT_TRUE(childrenOfType<GiftLayer>(chooser->uiLayer()).empty());
  EXPECT_EQ(chooser->getCoinLabel()->getString(), std::to_string(left));
}

struct RewardCase {
  int code;
  int coins;
  // Name of the layout node from which this game's coins set off.
  const char* marker;
};

TEST_F(ChooserTest, AWonGamePaysItsRewardCoinByCoinEachWrittenThrough) {
  for (const RewardCase& c :
       {RewardCase{0, 7, "btn_game1"}, RewardCase{1, 10, "btn_game2"}, RewardCase{2, 8, "btn_game3"}}) {
    SCOPED_TRACE(c.code);
    TearDown();
    SetUp();
    // Starting from 3 rather than 0 shows that the reward is added to the balance and doesn't
    // replace it.
    givePlayer(3);
    ChooseMiniGame* chooser = enterChooser();
    returnFromGameWith(c.code);
    // Later waits are measured from this moment, so rounding to whole frames doesn't add up from
    // coin to coin.
    const double start = host->now();
    EXPECT_FALSE(chooser->getRootLayout()->isEnabled()) << "the layout rests during the payout";
    const auto coins = flyingCoins(chooser);
    ASSERT_EQ(coins.size(), static_cast<size_t>(c.coins));
    const engine::Node* marker = engine::ui::findByName(chooser->getRootLayout(), c.marker);
    // A set drops duplicates, so its size proves that the depths differ. With seven coins they run
    // from 50 down to 50 - 6 = 44.
    std::set<int> zs;
    for (const engine::Sprite* coin : coins) {
      EXPECT_FLOAT_EQ(coin->positionX(), marker->positionX());  // the first one already hops
      EXPECT_GE(coin->positionY(), marker->positionY());
      zs.insert(coin->localZ());
    }
    EXPECT_EQ(zs.size(), static_cast<size_t>(c.coins)) << "earlier coins above later ones";
    EXPECT_EQ(*zs.rbegin(), 50);
    EXPECT_EQ(*zs.begin(), 50 - (c.coins - 1));
    // Coin i lands 1.0 s after it set off, 0.2 s after the one before, and is counted 0.83 s later.
    for (int i = 0; i < c.coins; ++i) {
      // Looks just before and just after each coin is counted. For coin 2 that is 2.20 s, when the
      // balance is still 3 + 2 = 5, and 2.26 s, when it must be 6.
      host->wait(start + 0.2 * i + 1.80 - host->now());
      EXPECT_EQ(CoinWallet::balance(), 3 + i) << "coin " << i << " is still wiggling";
      host->wait(start + 0.2 * i + 1.86 - host->now());
      EXPECT_EQ(CoinWallet::balance(), 3 + i + 1) << "coin " << i;
      // The stored value is read after each coin and not just at the end, so leaving halfway
      // through the payout keeps the coins counted so far.
      EXPECT_EQ(storedCoins(), 3 + i + 1) << "coin " << i << " is on disk";
      EXPECT_EQ(chooser->getCoinLabel()->getString(), std::to_string(3 + i + 1));
    }
    EXPECT_EQ(g_game_success, -1);
    EXPECT_FALSE(chooser->getRootLayout()->isEnabled());
    host->wait(0.75);
    EXPECT_TRUE(chooser->getRootLayout()->isEnabled()) << "0.7 s after the last coin";
    EXPECT_TRUE(flyingCoins(chooser).empty());
    // Coming back again pays nothing more.
    returnFromGameWith(-1);
    host->wait(3.0);
    EXPECT_EQ(CoinWallet::balance(), 3 + c.coins);
  }
}

TEST_F(ChooserTest, NothingIsPaidWithoutAPendingWin) {
  givePlayer(4);
  ChooseMiniGame* chooser = enterChooser();
  returnFromGameWith(-1);
  EXPECT_TRUE(flyingCoins(chooser).empty());
  // Without a reward the layout isn't put to rest, so the player can choose again at once.
  EXPECT_TRUE(chooser->getRootLayout()->isEnabled());
  host->wait(4.0);
  EXPECT_EQ(CoinWallet::balance(), 4);
  EXPECT_EQ(countSounds("Sounds/coins.mp3"), 0);
}

TEST_F(ChooserTest, TheBackKeyAsksToStartOver) {
  ChooseMiniGame* chooser = enterChooser();
  host->keyBack();
  const std::vector<Dialog*> dialogs = dialogsOf(chooser);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]->getContentLable()->text(), "Are you sure you want to start over?");
}

}  // namespace
