/*
 * Shows three game buttons with an entrance animation and pays coins for a result left in
 * g_game_success. init builds the nodes with the layout locked and the games hidden; a timer then
 * runs btnAction, whose closing callback calls startIdle to unlock the layout. Presses on layout
 * and game buttons meet in touchEvent, which switches on the sender's tag. When an enter
 * transition ends, checkAddCoin turns a pending result into flying coins, and awardOneCoin credits
 * them one by one as they land.
 */
#include "minigames/ChooseMiniGame.h"

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transitions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetSearch.h"
#include "minigames/GameResult.h"
#include "minigames/LumoEntry.h"
#include "minigames/RollingBallGameScene.h"
#include "minigames/ShotGameScene.h"
#include "progress/CoinWallet.h"
#include "progress/GiftLayer.h"
#include "progress/RewardCoinFlight.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/SceneManager.h"
#include "shell/ShellServices.h"

using namespace engine;

// Indexed by the result code itself, so checkAddCoin tests the code's range before it reads here.
const std::array<int, 3> ChooseMiniGame::kRewardCoins = {7, 10, 8};

namespace {

const char* const kTag = "ChooseMiniGame";
const char* const kLayout = "tovi_studio/choose_mini_game.json";

// btnAction and startIdle read the table at a button's index in gameButtons, so rows must keep the
// order in which the buttons are pushed.
struct GameButtonSpec {
  int tag;
  const char* picture;
  Vec2 designPosition;
  Vec2 entranceOffset;  // where it starts from, relative to its place
};

// In the order of `gameButtons`: shooting, tilt, puzzle.
const std::array<GameButtonSpec, 3> kGameButtonSpecs = {{
    {ChooseMiniGame::kShootingTag, "tovi_studio/studio_ui/mini_game/game1.png", {329, 633}, {0, 1000}},
    {ChooseMiniGame::kTiltTag, "tovi_studio/studio_ui/mini_game/game2.png", {167, 252}, {-500, -500}},
    {ChooseMiniGame::kPuzzleTag, "tovi_studio/studio_ui/mini_game/game3.png", {481, 252}, {500, -500}},
}};

AudioHelp* audio() { return AudioHelp::getInstance(); }

// In the node's own coordinates, for placing a child at its middle.
Vec2 centreOf(const Node* node) {
  return Vec2(node->contentSize().width / 2, node->contentSize().height / 2);
}

}  // namespace

// Null when either the scene or the layer could not be created.
Scene* ChooseMiniGame::createScene() {
  Scene* scene = Scene::create();
  ChooseMiniGame* layer = create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

ChooseMiniGame* ChooseMiniGame::create() { return createObject<ChooseMiniGame>(); }

bool ChooseMiniGame::init() {
  if (!GameBaseScene::init()) return false;
  initUI();
  return true;
}

// The order of steps counts: the layout's nodes must be found before the sparkle and the markers
// use them, and makeTitle measures from the first game button.
void ChooseMiniGame::initUI() {
  AdapterScreen* adapter = AdapterScreen::getInstance();
  bgSprite = Sprite::create("images/home/start_bg.jpg");
  adapter->setExactPosition(bgSprite, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign, kBorderDesign);
  addToBGLayer(bgSprite, 0);

  rootLayout = ui::readLayout(kLayout);
  if (rootLayout) {
    addToUILayer(rootLayout, 10);
    findLayoutNodes();
  } else {
    logTagged(LogLevel::Warn, kTag, "the layout %s could not be read; the chooser shows its games only",
              kLayout);
  }
  makeGameButtons();
  makeTitle();
  // Locked for the entrance; startIdle enables it again.
  if (rootLayout) rootLayout->setEnabled(false);

  if (giftButton) {
    if (ParticleSystem* sparkle = ParticleSystem::create("particle/knifeParticl.plist")) {
      sparkle->setParticleSpace(ParticleSpace::Emitter);
      sparkle->setVisible(true);
      sparkle->setContentSize(giftButton->contentSize());
      sparkle->setPosition(centreOf(giftButton));
      sparkle->setScale(0.5f);
      // As a child of the button, the sparkle moves along when startIdle makes the button jump.
      giftButton->addChild(sparkle, 4);
    }
  }
  // The markers stay hidden and serve as the starting points of the reward coins; the buttons from
  // makeGameButtons are what the player sees.
  for (ui::Widget* marker : gameMarkers)
    if (marker) marker->setVisible(false);
  // Runs once. With the one-second move in btnAction, the layout unlocks about 2.5 seconds after
  // this timer starts.
  scheduleOnce([this](float) { btnAction(); }, 1.5f, "btn");
}

// Needs a non-null rootLayout. A node that is not found stays null, which is why later uses test
// the pointers first.
void ChooseMiniGame::findLayoutNodes() {
  auto button = [this](const char* name, int tag) {
    auto* found = ui::findWidget<ui::Button>(rootLayout, name);
    if (!found) {
      logTagged(LogLevel::Warn, kTag, "the layout has no button %s", name);
      return found;
    }
    // touchEvent tells buttons apart by tag alone, so the tag is set here whatever the layout
    // holds.
    found->setTag(tag);
    found->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
    return found;
  };
  backButton = button("btn_back", kBackTag);
  moreButton = button("btn_more", kMoreTag);
  coinButton = button("btn_coin", kCoinTag);
  giftButton = button("btn_gift", kGiftTag);
  const char* const markerNames[3] = {"btn_game1", "btn_game2", "btn_game3"};
  // Markers are stored in result-code order: index 1 belongs to code 1, the tilt levels.
  for (size_t i = 0; i < gameMarkers.size(); ++i)
    gameMarkers[i] = ui::findWidget<ui::Widget>(rootLayout, markerNames[i]);
  coinLabel = ui::findWidget<ui::TextAtlas>(rootLayout, "number");
  if (coinLabel) {
    showCoins(CoinWallet::balance());
    coinLabel->setPositionX(coinLabel->positionX() - 10);
  }
}

void ChooseMiniGame::makeGameButtons() {
  for (const GameButtonSpec& spec : kGameButtonSpecs) {
    ui::Button* button = ui::Button::create(spec.picture, spec.picture, spec.picture);
    if (!button) continue;
    button->setPosition(AdapterScreen::getInstance()->getExactPostion(spec.designPosition));
    button->setTag(spec.tag);
    addToUILayer(button, 30);
    // Hidden until btnAction has moved the button to its starting point.
    button->setVisible(false);
    button->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
    gameButtons.push_back(button);
  }
}

void ChooseMiniGame::makeTitle() {
  titleSprite = Sprite::create("tovi_studio/studio_ui/mini_game/font.png");
  AdapterScreen::getInstance()->setExactPosition(titleSprite, 320, 150, Vec2(0.5f, 1.0f), kBorderDesign,
                                                 kBorderTop);
  addToContentLayer(titleSprite, 10);
  // With a first button present, the title rests 70 above that button's top edge. For a button at
  // y 600 and 200 high that is 600 + 100 + 70 = 770.
  if (!gameButtons.empty()) {
    const ui::Button* shooting = gameButtons.at(0);
    titleSprite->setPositionY(shooting->positionY() + shooting->contentSize().height / 2 + 70);
  }
  titleSprite->setVisible(false);
  // Waits 500 above its resting place; this must match the -500 that btnAction hands to dropOut.
  titleSprite->setPositionY(titleSprite->positionY() + 500);
}

// Also runs when a scene pushed over this one is popped, so the chooser's music comes back after a
// game.
void ChooseMiniGame::onEnter() {
  GameBaseScene::onEnter();
  audio()->StopBackgroundMusic();
  audio()->playBackgroundMusic("minigame.mp3");
}

// Checked here and not in onEnter, so that no coin flies while the transition is still moving the
// scene.
void ChooseMiniGame::onEnterTransitionDidFinish() {
  GameBaseScene::onEnterTransitionDidFinish();
  checkAddCoin();
}

void ChooseMiniGame::onExit() { GameBaseScene::onExit(); }

void ChooseMiniGame::nextStep() {
  log("next");
  hideNextButton();
}

void ChooseMiniGame::btnAction() {
  ActionUtils::dropOut(titleSprite, Vec2(0, -500), 1.0f);
  audio()->playEffect("swish.mp3");
  for (size_t i = 0; i < gameButtons.size(); ++i) {
    ui::Button* button = gameButtons.at(i);
    const Vec2 offset = kGameButtonSpecs[i].entranceOffset;
    // The puzzle button's sequence also reveals the title and calls startIdle, so both happen once
    // although three buttons move.
    const bool puzzle = kGameButtonSpecs[i].tag == kPuzzleTag;
    Sprite* title = titleSprite;
    button->stopAllActions();
    // The zero-length move puts the still hidden button at its offset, and the one-second move
    // undoes it. The tilt button jumps by (-500, -500), appears, and travels (500, 500) back to
    // its place.
    button->runAction(Sequence::create(MoveBy::create(0, offset), Call::create([button, puzzle, title] {
                                         button->setVisible(true);
                                         if (puzzle) title->setVisible(true);
                                       }),
                                       MoveBy::create(1.0f, Vec2(-offset.x, -offset.y)),
                                       Call::create([this, puzzle] {
                                         if (puzzle) startIdle();
                                       })));
  }
}

void ChooseMiniGame::startIdle() {
  if (rootLayout) rootLayout->setEnabled(true);
  for (size_t i = 0; i < gameButtons.size(); ++i) {
    ui::Button* button = gameButtons.at(i);
    if (kGameButtonSpecs[i].tag == kShootingTag) {
      button->runAction(
          RepeatForever::create(Sequence::create(ScaleTo::create(1.0f, 1.05f), ScaleTo::create(1.0f, 1.0f))));
    } else {
      // The resting place is captured once and both targets are absolute, so the endless repeat
      // cannot drift. A button resting at y 250 goes to 240, then swings between 260 and 240.
      const Vec2 at = button->position();
      button->runAction(RepeatForever::create(
          Sequence::create(MoveTo::create(1.0f, at - Vec2(0, 10)), MoveTo::create(1.0f, at + Vec2(0, 10)))));
    }
  }
  if (giftButton) ActionUtils::jumpAction(giftButton, 2, nullptr, 0);
}

void ChooseMiniGame::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  // Done for each phase and before the checks below, so an old result is gone before a game opens,
  // and returning without a new win pays nothing.
  g_game_success = -1;
  if (!sender || phase != ui::TouchPhase::Ended || !canTouch) return;
  // Locked before the action is chosen, so a quick second tap cannot push a second scene.
  canTouch = false;
  ActionUtils::delayTimeAction(this, kTouchLockSeconds, Call::create([this] { canTouch = true; }));
  switch (sender->tag()) {
    case kBackTag:
      SingleTon<SceneManager>::getInstance()->popScene();
      break;
    case kMoreTag:
      audio()->playSelectEffect();
      services::showMoreGame();
      break;
    case kGiftTag:
      openGiftHouse();
      break;
    case kTiltTag:
      SingleTon<SceneManager>::getInstance()->showScene(RollingBallGameScene::scene(0, false));
      break;
    case kPuzzleTag:
      openPuzzle();
      break;
    case kShootingTag:
      if (Scene* game = ShotGameScene::scene())
        Director::getInstance()->pushScene(TransitionSlideInFromRight::create(0.5f, game));
      break;
    default:  // the coin button only shows where the coins go
      break;
  }
}

void ChooseMiniGame::openGiftHouse() {
  audio()->playEffect("buy_coins.mp3");
  GiftLayer* house = GiftLayer::create(Rgba8(255, 255, 255, 60));
  if (house) {
    house->setAnchor(Vec2(0, 0));
    // Above the game buttons at 30 and the flying coins, which start at 50.
    addToUILayer(house, 100);
    house->closeCallback = [this, house](std::vector<ItemInfo>) {
      house->removeFromParent();
      // Read again from the wallet, as the balance may have changed while the gift house was open.
      showCoins(CoinWallet::balance());
    };
  }
  // Ends the jumping begun by startIdle.
  if (giftButton) giftButton->stopAllActions();
}

void ChooseMiniGame::openPuzzle() { LumoEntry::pushFromChooser(); }

// Changes the label only; storing the balance is left to awardOneCoin.
void ChooseMiniGame::showCoins(int coins) {
  if (coinLabel) coinLabel->setString(formatString("%d", coins));
}

void ChooseMiniGame::checkAddCoin() {
  if (g_game_success == -1) return;
  // Codes 0 to 2 are payable. Another value, such as 3 or -2, is cleared so that the next entry
  // does not report it again.
  if (g_game_success < 0 || g_game_success >= static_cast<int>(kRewardCoins.size())) {
    logTagged(LogLevel::Warn, kTag, "unknown result code %d; nothing paid", g_game_success);
    g_game_success = -1;
    return;
  }
  const size_t game = static_cast<size_t>(g_game_success);
  // Stays locked for the payout; awardOneCoin unlocks it after the last coin.
  if (rootLayout) rootLayout->setEnabled(false);
  const int count = kRewardCoins[game];
  const ui::Widget* marker = gameMarkers[game];
  // Without a marker the coins start from the game's button, which has the same index.
  const Vec2 from = marker ? marker->position() : gameButtons.at(game)->position();
  const Vec2 to = coinButton ? coinButton->position() : from;
  for (int i = 0; i < count; ++i) {
    Sprite* coin = Sprite::create(kRewardCoinPicture);
    coin->setPosition(from);
    // Earlier coins lie above later ones: ten coins take z 50 down to 41, all above the game
    // buttons at 30.
    addToUILayer(coin, 50 - i);
    const bool last = i == count - 1;
    // Coins are spaced 0.2 seconds apart; for the tilt levels' ten, the delays run from 0 to 1.8.
    flyRewardCoin(
        coin, 0.2f * static_cast<float>(i), to, [] { audio()->playEffect("coins.mp3"); },
        [this, coin, last] {
          awardOneCoin(last);
          coin->removeFromParent();
        });
  }
}

void ChooseMiniGame::awardOneCoin(bool last) {
  // The result stays pending until the first coin lands; later coins find it already cleared.
  g_game_success = -1;
  // The wallet is read afresh for each coin. From a balance of 20, a reward of 7 is stored as 21,
  // 22 and so on up to 27.
  const int coins = CoinWallet::balance() + 1;
  showCoins(coins);
  // Written through at once: a coin is never lost by a process that ends mid-payout.
  CoinWallet::store(coins);
  if (!last) return;
  auto celebrate = [this] {
    if (rootLayout) rootLayout->setEnabled(true);
    if (coinButton) {
      if (ParticleSystem* stars = ParticleSystem::create("particle/decorateParticle.plist")) {
        stars->setRemoveWhenDone(true);
        stars->setPosition(centreOf(coinButton));
        coinButton->addChild(stars, 30);
      }
    }
    audio()->playEffect("coins.mp3");
  };
  if (coinButton) {
    // The celebration is handed on as the action that goes with the shake. Without a coin button
    // it runs directly, so the layout is unlocked either way.
    ActionUtils::shakeCup(coinButton, 0, 3, Call::create(celebrate));
  } else {
    celebrate();
  }
}
