/*
 * Builds the home screen with its buttons hidden or parked off their places, then plays an opening
 * show that ends in endless idle motion. The show is a chain in which each step starts the next
 * from a closing action: pedestal, lid, flying balls, one bursting ball, lid again, then logo and
 * buttons. Sprite tags link the steps, since later ones pick their targets by tag or index. Button
 * touches arrive in a single handler that switches on the widget's tag and calls the shell
 * services.
 */
#include "shell/HomeLayer.h"

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/SettingLayer.h"
#include "shell/ShellServices.h"
#include "shell/StartOverQuestion.h"
#include "widgets/ParabolaTo.h"

using namespace engine;
using engine::ui::Button;
using engine::ui::TouchPhase;
using engine::ui::Widget;

// Positions inside the pedestal. The index is also the picture number, the sprite's tag and its
// place in m_machineBalls.
const Vec2 ballPos[12] = {{84, 472},  {157, 460}, {194, 416}, {253, 420}, {309, 430}, {350, 446},
                          {373, 502}, {324, 502}, {242, 496}, {163, 485}, {66, 518},  {148, 538}};
// Positions inside the mini-game button; entry n - 1 belongs to the ball with tag n.
const Vec2 miniGameBallPos[5] = {{10, 17}, {32, 91}, {67, 91}, {61, 11}, {73, 18}};

namespace {
AudioHelp* audio() { return SingleTon<AudioHelp>::getInstance(); }
// Must differ from the ball tags 1 to 5, because childByTag looks for this picture among the same
// children, and must not be below 4, because ShowLogo slides those children in.
constexpr int kMiniGamePictureTag = 333;
constexpr int kQuitDialog = 103;
}  // namespace

HomeLayer* HomeLayer::create() { return createObject<HomeLayer>(); }

HomeLayer::~HomeLayer() = default;

bool HomeLayer::init() {
  // The base init has already run BaseLayer::initUI and created the three layers; this call
  // resolves to HomeLayer's own initUI, which fills them.
  if (BaseLayer::init()) initUI();
  return true;
}

void HomeLayer::initUI() {
  AdapterScreen* adapter = AdapterScreen::getInstance();
  const auto onTouch = [this](Widget* sender, TouchPhase phase) { touchEvent(sender, phase); };

  m_pBackground = Sprite::create("images/home/start_bg.jpg");
  adapter->setExactPosition(m_pBackground, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign, kBorderDesign);
  addToBackGroundLayer(m_pBackground, 1);

  m_pLogo = ToolSprite::create("images/home/logo.png", nullptr);
  if (m_pLogo) {
    m_pLogo->setDelegate(this);
    m_pLogo->setIsMove(false);
    // The -1000 parks the logo away from its resting place, and the drop in ShowLogo covers the
    // same distance. At height 200 the value is 100 + 50 - 1000 = -850, against 150 at rest.
    adapter->setExactPosition(m_pLogo, 320, m_pLogo->contentSize().height / 2 + 50 - 1000, Vec2(0.5f, 0.5f),
                              kBorderDesign, kBorderTop);
    addChild(m_pLogo, 15);
  }

  m_pHomeLayout = ui::readLayout("tovi_studio/home.json");
  addChild(m_pHomeLayout, 10);
  // Ties each button's name in the layout to its tag and to the member that receives it. A name
  // that is not found is logged and skipped, which is why ShowLogo tests each pointer.
  struct Named {
    const char* name;
    int tag;
    Button** slot;
  } named[] = {{"btn_play", kPlay, &m_pPlayButton},
               {"btn_rate_us", kRate, &m_pRateButton},
               {"btn_more", kMore, &m_pMoreButton}};
  for (const Named& n : named) {
    Button* button = ui::findWidget<Button>(m_pHomeLayout, n.name);
    if (!button) {
      logAt(LogLevel::Error, "layout tovi_studio/home.json: no button %s", n.name);
      continue;
    }
    button->setTag(n.tag);
    // Stays hidden until ShowLogo brings the button in.
    button->setVisible(false);
    button->setTouchHandler(onTouch);
    *n.slot = button;
  }

  audio()->playBackgroundMusic("startbg.mp3");

  m_pPedestal = Sprite::create("images/home/pedestal.png");
  m_pPedestal->setPosition(adapter->getExactPostion(Vec2(384.5f, 328)));
  // Sugar, balls and lid are children of the pedestal, so they grow with it from nothing in
  // MaterialComing1.
  m_pPedestal->setScale(0);
  m_pBackground->addChild(m_pPedestal);

  Sprite* sugar = Sprite::create("images/home/sugar.png");
  sugar->setPosition(224, 352);
  m_pPedestal->addChild(sugar);
  for (int i = 0; i < 12; ++i) {
    Sprite* ball = Sprite::create(formatString("images/home/sugar%d.png", i));
    ball->setPosition(ballPos[i]);
    ball->setTag(i);
    m_pPedestal->addChild(ball);
    m_machineBalls.push_back(ball);
  }
  Sprite* lid = Sprite::create("images/home/lid.png");
  lid->setAnchor(Vec2(0.31f, 0.29f));
  lid->setPosition(214, 400);
  m_pPedestal->addChild(lid);
  m_pLidCover = Sprite::create("images/home/lid_cover.png");
  // The anchor is the pivot around which the cover later swings open and shut.
  m_pLidCover->setAnchor(Vec2(0.6f, 0.5f));
  m_pLidCover->setPosition(409, 312);
  lid->addChild(m_pLidCover);

  scheduleOnce(&HomeLayer::MaterialComing1, 1.0f);

  m_pMiniGameButton = Button::create("images/home/btn_mini_game.png", "", "");
  m_pMiniGameButton->setAnchor(Vec2(0, 0));
  // Parked 500 units left of its final x: ShowLogo moves it from -450 to 50.
  adapter->setExactPosition(m_pMiniGameButton, -450, 20, Vec2(0, 0), kBorderLeft, kBorderBottom);
  m_pMiniGameButton->setTag(kMiniGame);
  m_pMiniGameButton->setTouchEnabled(true);
  m_pMiniGameButton->setTouchHandler(onTouch);
  addChild(m_pMiniGameButton, 10);

  const Size buttonSize = m_pMiniGameButton->contentSize();
  // A second copy of the button's picture, centred on the button, so that ShowUIPlay can pulse it
  // without scaling the button and its balls.
  Sprite* picture = Sprite::create("images/home/btn_mini_game.png");
  picture->setAnchor(Vec2(0.5f, 0.5f));
  picture->setPosition(buttonSize.width / 2, buttonSize.height / 2);
  m_pMiniGameButton->addChild(picture, 0, kMiniGamePictureTag);
  for (int n = 1; n <= 5; ++n) {
    Sprite* ball = Sprite::create(formatString("images/home/wenxolt%d.png", n));
    ball->setPosition(miniGameBallPos[n - 1]);
    ball->setTag(n);
    m_pMiniGameButton->addChild(ball);
    // Balls 1 to 3 start 500 units to the left and roll in later; 4 and 5 start transparent and
    // fade in. ShowLogo splits them at the same tag, so the two places must change together.
    if (n <= 3) {
      ball->setPositionX(ball->positionX() - 500);
    } else {
      ball->setOpacity(0);
    }
  }
}

void HomeLayer::touchEvent(Widget* sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended || !sender) return;
  switch (sender->tag()) {
    case kPlay:
      // Blocks a second tap while the scene changes; onEnter enables the layout again when this
      // screen returns.
      m_pHomeLayout->setEnabled(false);
      services::enterFlavourChoice();
      log("startGame");
      audio()->playStartEffect();
      break;
    case kMore:
      log("MoreGame");
      audio()->playSelectEffect();
      services::showMoreGame();
      break;
    case kMiniGame: {
      audio()->playSelectEffect();
      // Disabled for one second so that a double tap does not push the chooser twice.
      m_pMiniGameButton->setEnabled(false);
      Button* button = m_pMiniGameButton;
      ActionUtils::delayTimeAction(this, 1.0f, Call::create([button] { button->setEnabled(true); }));
      services::pushMiniGameChooser();
      break;
    }
    case kRate: {
      // Disables the whole layout, not only the rate button, and restores it after one second.
      m_pHomeLayout->setEnabled(false);
      services::rateUs();
      Widget* layout = m_pHomeLayout;
      ActionUtils::delayTimeAction(this, 1.0f, Call::create([layout] { layout->setEnabled(true); }));
      break;
    }
    case kFavorite:
      log("Favorite");
      services::enterFavorites();
      break;
    case kSetting:
      log("Setting");
      if (SettingLayer* panel = SettingLayer::create()) panel->showInParent(this);
      break;
    case kPrivacy:
      log("eTagPrivacy");
      services::rateUs();
      break;
    default:
      break;
  }
}

void HomeLayer::onKeyReleasedCallBack(KeyCode code, Event*) {
  // One quit question at a time; onNegativeClick clears the flag so that the back key works again.
  if (code != KeyCode::Back || m_bIsShowDialog) return;
  m_bIsShowDialog = true;
  showQuestionDialog(this, this, kQuitDialog, "Are you sure you want to quite game?");
}

void HomeLayer::onNegativeClick(void*) { m_bIsShowDialog = false; }

void HomeLayer::onPositiveClick(void* userNumber) {
  // Only the quit question's number, 103, ends the game; answers carrying another number are
  // ignored.
  if (reinterpret_cast<intptr_t>(userNumber) != kQuitDialog) return;
  // The session is closed before the director is told to end.
  services::endSession();
  Director::getInstance()->end();
}

void HomeLayer::showAdsLaod(CustomEvent*) { Director::getInstance()->stopAnimation(); }
void HomeLayer::closeAdsLaod(CustomEvent*) { Director::getInstance()->startAnimation(); }

void HomeLayer::onEnter() {
  BaseLayer::onEnter();
  services::removeBanner();
  // Stopping first makes the tune start afresh on each entry, including a return from another
  // screen.
  audio()->StopBackgroundMusic();
  audio()->playBackgroundMusic("startbg.mp3");
  if (m_pHomeLayout) m_pHomeLayout->setEnabled(true);
}

void HomeLayer::onEnterTransitionDidFinish() { BaseLayer::onEnterTransitionDidFinish(); }
void HomeLayer::onExit() { BaseLayer::onExit(); }

void HomeLayer::onTouchDown(ToolSprite* tool, Touch*) {
  if (!tool) return;
  // Held for the whole 0.6 second wobble, three steps of 0.2 seconds, and released by the last
  // action. The final scale of 1 leaves the logo undistorted.
  tool->cancelEvent(true);
  tool->runAction(Sequence::create(ScaleTo::create(0.2f, 1.08f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.08f),
                                   ScaleTo::create(0.2f, 1.0f, 1.0f),
                                   Call::create([tool] { tool->cancelEvent(false); })));
}

void HomeLayer::MaterialComing1(float) {
  audio()->playEffect("Enter.mp3");
  // Growth and one full turn run together for 1.5 seconds; the lid opens once both are done.
  m_pPedestal->runAction(
      Sequence::create(Spawn::create(ScaleTo::create(1.5f, 1.0f), RotateBy::create(1.5f, 360)),
                       Call::create([this] { MaterialComing2(); })));
}

void HomeLayer::MaterialComing2() {
  // Opens the cover by 120 degrees; closeLid turns it back by the same angle.
  m_pLidCover->runAction(
      Sequence::create(RotateBy::create(1.0f, 120), Call::create([this] { MaterialComing3(); })));
}

void HomeLayer::MaterialComing3() {
  audio()->playEffect("lollipops.mp3");
  // Balls 0 to 4 stay in the machine. Of the other seven, 6 and 7 fly off to the upper right, 10
  // and 11 to the upper left, and 5, 8 and 9 jump and land where they started.
  for (size_t i = 5; i < m_machineBalls.size(); ++i) {
    Sprite* ball = m_machineBalls.at(i);
    const int tag = ball->tag();
    const Vec2 world = m_pPedestal->toWorld(ball->position());
    // The delay staggers the pair: ball 6 leaves at once, ball 7 after 0.35 seconds.
    if (tag == 6 || tag == 7) {
      ball->runAction(Sequence::create(Delay::create((tag - 6) * 0.35f),
                                       ParabolaTo::create(2.0f, world, world + Vec2(1000, 1000), 0, 60)));
    } else if (tag == 10 || tag == 11) {
      ball->runAction(ParabolaTo::create(1.0f, world, Vec2(world.x - 1000, world.y + 1000), 0, 60));
    } else {
      // A zero offset makes the jump end at its starting point. Ball 9 waits 0.9 seconds, rises
      // 500 - 180 = 320 units and lands at 1.9 seconds.
      std::vector<Action*> steps = {Delay::create(i * 0.1f), EaseSineOut::create(JumpBy::create(
                                                                 1.0f, Vec2::Zero, 500.f - 20.f * tag, 1))};
      // Ball 9 is the last of the jumpers to land, and it alone continues the show, so ballLanded
      // runs once.
      if (tag == 9) steps.push_back(Call::create([this] { ballLanded(); }));
      ball->runAction(Sequence::create(steps));
    }
  }
}

void HomeLayer::ballLanded() {
  audio()->playEffect("chew.mp3");
  // Picks ball 1, which has not moved so far, lifts it by 400 units and then bursts it.
  Sprite* second = m_machineBalls.at(1);
  second->runAction(Sequence::create(MoveBy::create(1.0f, Vec2(0, 400)),
                                     Call::create([this, second] { ballBomb(second); })));
}

void HomeLayer::ballBomb(Sprite* ball) {
  // Plays once after 0.6 seconds, as the fourth burst picture appears: four pictures at 0.2
  // seconds each start at 0, 0.2, 0.4 and 0.6.
  schedule([](float) { audio()->playEffect("peng.mp3"); }, 0, 0, 0.6f, "bome");
  ball->setTextureFile("images/home/sugar_1.png");
  FrameAnimation* burst = FrameAnimation::create();
  for (int k = 1; k <= 4; ++k) burst->addFrameFile(formatString("images/home/sugar_%d.png", k));
  burst->setFrameDelay(0.2f);
  ball->runAction(Sequence::create(Animate::create(burst), RemoveSelf::create(true),
                                   Call::create([this] { closeLid(); })));
}

void HomeLayer::closeLid() {
  m_pLidCover->runAction(
      Sequence::create(RotateBy::create(1.0f, -120), Call::create([this] { ShowLogo(); })));
}

// Brings the logo and all the buttons in at the same time. Each starts displaced or at scale zero
// and ends where the layout or initUI meant it to be.
void HomeLayer::ShowLogo() {
  if (m_pPlayButton) {
    m_pPlayButton->setScale(0);
    m_pPlayButton->setVisible(true);
    m_pPlayButton->runAction(
        Sequence::create(EaseSineOut::create(ScaleTo::create(1.0f, 1.0f)), ScaleTo::create(0.2f, 1.08f, 0.9f),
                         ScaleTo::create(0.2f, 0.9f, 1.08f), ScaleTo::create(0.2f, 1.0f, 1.0f)));
  }
  if (m_pRateButton) {
    // Shifted by 200, 200 and moved back by the same amount, so the layout's own position is kept.
    // The more button does the same from below.
    m_pRateButton->setPosition(m_pRateButton->position() + Vec2(200, 200));
    m_pRateButton->setVisible(true);
    m_pRateButton->runAction(MoveBy::create(1.0f, Vec2(-200, -200)));
  }
  if (m_pMoreButton) {
    m_pMoreButton->setPosition(m_pMoreButton->position() + Vec2(200, -200));
    m_pMoreButton->setVisible(true);
    m_pMoreButton->runAction(MoveBy::create(1.0f, Vec2(-200, 200)));
  }
  audio()->playEffect("swish.mp3");
  // The idle motion hangs on the end of this drop, so it begins when the logo has arrived.
  if (m_pLogo) ActionUtils::dropOut(m_pLogo, Vec2(0, -1000), 1.0f, Call::create([this] { ShowUIPlay(); }));
  Button* button = m_pMiniGameButton;
  ActionUtils::moveByElasticOut(
      button, Vec2(500, 0), 1.0f, Call::create([button] {
        // Copy first: the children's actions may not change the list, but stay safe.
        const std::vector<Node*> children = button->children();
        for (Node* child : children) {
          // Balls 1 to 3 roll in with two full turns, undoing their 500 unit offset. Balls 4 and 5
          // and the picture with tag 333 go to the fade instead.
          if (child->tag() < 4 && child->tag() != -1) {
            child->runAction(Spawn::create(MoveBy::create(0.5f, Vec2(500, 0)), RotateBy::create(0.5f, 720)));
          } else {
            child->runAction(FadeIn::create(0.5f));
          }
        }
      }));
}

// Starts the endless motions. Each pairs an action with its reverse, so every round ends where it
// began; a repeated ScaleBy alone would multiply by 1.1 again and again.
void HomeLayer::ShowUIPlay() {
  if (m_pPlayButton) {
    ScaleBy* pulse = ScaleBy::create(0.8f, 1.1f);
    m_pPlayButton->runAction(RepeatForever::create(Sequence::create(pulse, pulse->reverse())));
  }
  if (Node* picture = m_pMiniGameButton->childByTag(kMiniGamePictureTag)) {
    ScaleBy* pulse = ScaleBy::create(1.8f, 1.3f);
    picture->runAction(RepeatForever::create(Sequence::create(pulse, pulse->reverse())));
  }
  if (m_pLogo) {
    MoveBy* bob = MoveBy::create(1.0f, Vec2(0, 20));
    m_pLogo->runAction(RepeatForever::create(Sequence::create(bob, bob->reverse())));
  }
  // The first round of hopping balls starts one second later, and ballAction then keeps itself
  // going.
  scheduleOnce(&HomeLayer::ballAction, 1.0f);
}

void HomeLayer::ballAction(float) {
  // Without the picture the round is skipped and nothing is scheduled, which ends the cycle.
  if (!m_pMiniGameButton->childByTag(kMiniGamePictureTag)) return;
  for (int n = 1; n <= 3; ++n) {
    Sprite* ball = Sprite::create(formatString("images/home/wenxolt%d.png", n));
    ball->setPosition(40, 58);
    // Stays hidden until Show runs after the delay, so the three balls appear in turn at 0.25, 0.5
    // and 0.75 seconds.
    ball->setVisible(false);
    m_pMiniGameButton->addChild(ball, 10);
    // Only ball 2 schedules the next round, so rounds do not multiply. It finishes at 0.5 + 1 =
    // 1.5 seconds, and the next round starts at about 2.5, after ball 3 has gone at 1.75.
    Action* again = n == 2 ? Call::create([this] { scheduleOnce(&HomeLayer::ballAction, 1.0f); }) : nullptr;
    std::vector<Action*> steps = {Delay::create(n * 0.25f), Show::create(),
                                  JumpBy::create(1.0f, Vec2::Zero, 100, 1), RemoveSelf::create(true)};
    if (again) steps.push_back(again);
    ball->runAction(Sequence::create(steps));
  }
}
