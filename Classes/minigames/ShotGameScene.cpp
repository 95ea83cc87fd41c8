/*
 * Runs the candy shooting game: a timed intro brings in the first wave, then aiming is set up and
 * the per-frame update starts. The list of live candies drives play: while it holds any, update
 * tests for hits, and once it is empty the next wave is made. Hits light icons in the layout, and
 * the last icon ends the game with the win pop-up. The drift points must be filled before any wave
 * is made, because entrances and drifts pick their targets from them.
 */
#include "minigames/ShotGameScene.h"

#include <algorithm>
#include <cstdlib>

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transitions.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "minigames/GameResult.h"
#include "minigames/PauseLayer.h"
#include "minigames/WinLayer.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/SceneManager.h"

using namespace engine;

namespace {

const char* const kTag = "ShotGameScene";
const char* const kLayout = "tovi_studio/mini_game.json";
const char* const kTutorialKey = "shotGame";
constexpr int kDriftPointCount = 30;
constexpr float kFirstWaveDelay = 2.0f;
const Rgba8 kVeil{255, 255, 255, 100};

AudioHelp* audio() { return AudioHelp::getInstance(); }

// Gives 0 to choices - 1, and 0 when there is no choice, which avoids a division by zero.
int randomBelow(int choices) { return choices > 0 ? std::rand() % choices : 0; }

Sprite* designSprite(const char* picture, float x, float y) {
  Sprite* sprite = Sprite::create(picture);
  AdapterScreen::getInstance()->setExactPosition(sprite, x, y, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  return sprite;
}

}  // namespace

// Yields null if either the scene or its layer fails, so callers test the result before switching
// to it.
Scene* ShotGameScene::scene() {
  Scene* scene = Scene::create();
  ShotGameScene* layer = create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

ShotGameScene* ShotGameScene::create() { return createObject<ShotGameScene>(); }

// A game left without a win does not pass through addImgShow, so the listener is removed here too.
// After a win this is a second call, which removeSightListener has to tolerate.
ShotGameScene::~ShotGameScene() {
  removeSightListener();
  unscheduleUpdate();
  unschedule(&ShotGameScene::startAction);
}

bool ShotGameScene::init() {
  if (!Layer::init()) return false;
  initUI();
  visibleSize = Director::getInstance()->getVisibleSize();
  isTutorial = Settings::instance().getBool(kTutorialKey, true);

  addChild(designSprite("minigames/shot/bg.jpg", 320, 480), 0);
  introCandyA = designSprite("minigames/shot/color2.png", 250, 480);
  introCandyB = designSprite("minigames/shot/color4.png", 500, 480);
  addChild(introCandyA, 0);
  addChild(introCandyB, 0);
  audio()->playEffect("candy_roll.mp3");

  introCandyA->runAction(JumpBy::create(2.0f, Vec2(0, 0), 200, 3));
  // The second candy's action is the clock of the intro: first wave at 2 s, new colours at 2.5 s,
  // the drop at 3 s and shooting at 5.5 s. The first wave has to come before shooting, because
  // update would take an empty candy list for a cleared wave and draw targets from unfilled drift
  // points.
  introCandyB->runAction(Sequence::create(JumpBy::create(kFirstWaveDelay, Vec2(0, 0), 300, 3),
                                          Call::create([this] { startFirstWave(); }), Delay::create(0.5f),
                                          Call::create([this] { recolorIntroCandies(); }),
                                          Delay::create(0.5f), Call::create([this] { dropIntroCandies(); }),
                                          Delay::create(2.5f), Call::create([this] { startShooting(); })));
  return true;
}

// Missing parts do not stop the game: without the layout there are no buttons or icons, and
// without the bar showLayout goes straight to the captions.
void ShotGameScene::initUI() {
  gameLayout = ui::readLayout(kLayout);
  if (!gameLayout) {
    logTagged(LogLevel::Warn, kTag, "the layout %s could not be read; playing without its buttons", kLayout);
    return;
  }
  addChild(gameLayout, 50);
  auto handle = [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); };
  pauseButton = ui::findWidget<ui::Button>(gameLayout, "btn_pause");
  if (pauseButton) {
    pauseButton->setTag(kPauseTag);
    pauseButton->setTouchHandler(handle);
  }
  if (auto* backButton = ui::findWidget<ui::Button>(gameLayout, "btn_back")) {
    backButton->setTag(kBackTag);
    backButton->setTouchHandler(handle);
  }
  progressBar = ui::findWidget<ui::Widget>(gameLayout, "progress_bar");
  if (progressBar) progressBar->setVisible(false);
  for (int i = 1; i <= kHitsToWin; ++i) {
    auto* icon = ui::findWidget<ui::ImageView>(gameLayout, formatString("img_%d", i));
    if (!icon) {
      logTagged(LogLevel::Warn, kTag, "the layout has no img_%d", i);
      continue;
    }
    // Tags and list order both follow the picture numbers; addImgShow relies on that order to
    // light the icons from first to last.
    icon->setTag(i);
    icon->setVisible(false);
    progressIcons.push_back(icon);
  }
}

void ShotGameScene::onEnter() { Layer::onEnter(); }
void ShotGameScene::onEnterTransitionDidFinish() {}
void ShotGameScene::onExit() { Layer::onExit(); }

// --- intro -------------------------------------------------------------------------------

void ShotGameScene::startFirstWave() {
  // Runs once per game; later waves reuse the same thirty points.
  initDizzyPos();
  makeDizzySp(waveSize);
}

void ShotGameScene::recolorIntroCandies() {
  introCandyA->setTextureFile("minigames/shot/color1.png");
  introCandyB->setTextureFile("minigames/shot/color3.png");
}

// The fall of 2 s and the fade of 0.5 s fill the 2.5 s that the intro waits before shooting
// starts.
void ShotGameScene::dropIntroCandies() {
  const Vec2 bottomCentre(visibleSize.width / 2, 100);
  for (Sprite* candy : {introCandyA, introCandyB})
    candy->runAction(
        Sequence::create(EaseSineIn::create(MoveTo::create(2.0f, bottomCentre)), FadeOut::create(0.5f)));
}

// Sight and warhead are set up before update begins, as update goes straight into the collision
// test.
void ShotGameScene::startShooting() {
  initSightSp();
  initWarheadSp();
  scheduleUpdate();
  if (isTutorial) {
    showHandTitle(0);
  } else {
    // Aiming stays locked until goShow's caption has gone. With the bar that takes 1.0 + 1.2 + 1.0
    // = 3.2 s.
    canAim = false;
    showLayout();
  }
  schedule(&ShotGameScene::smileVoice, 8.0f);
}

// --- progress bar and captions -------------------------------------------------------------

void ShotGameScene::showLayout() {
  if (!progressBar) {
    readyShow();
    return;
  }
  // Shifted 500 to the left while hidden, then moved 500 back, so the bar ends exactly where the
  // layout placed it.
  progressBar->setPositionX(progressBar->positionX() - 500);
  progressBar->setVisible(true);
  progressBar->runAction(
      Sequence::create(MoveBy::create(1.0f, Vec2(500, 0)), Call::create([this] { readyShow(); })));
}

// Fades a picture in, holds it for `stay` seconds, fades it out and then runs `then`, which lets
// captions be chained. It lies above the candies at 0 and below the layout at 50.
void ShotGameScene::showCaption(const char* picture, const char* sound, float stay,
                                std::function<void()> then) {
  Sprite* caption = designSprite(picture, 320, 480);
  caption->setOpacity(0);
  addChild(caption, 20);
  audio()->playEffect(sound);
  caption->runAction(Sequence::create(FadeIn::create(0.1f), Delay::create(stay), FadeOut::create(0.1f),
                                      Call::create(std::move(then))));
}

void ShotGameScene::readyShow() {
  showCaption("tovi_studio/studio_ui/mini_game/font_ready.png", "ready.mp3", 1.0f, [this] { goShow(); });
}

void ShotGameScene::goShow() {
  showCaption("tovi_studio/studio_ui/mini_game/font_go.png", "go.mp3", 0.8f, [this] { canAim = true; });
}

// --- waves -----------------------------------------------------------------------------------

void ShotGameScene::initDizzyPos() {
  const int spanX = static_cast<int>(visibleSize.width - 60);
  const int spanY = static_cast<int>(visibleSize.height - 100);
  for (int i = 0; i < kDriftPointCount; ++i) {
    const int x = randomBelow(spanX) + 30;
    const int y = randomBelow(spanY) + 50;
    dizzyPos.emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
}

// Makes a wave of `count` candies, the first three entering from the left and the rest from the
// right: a wave of five splits three and two. Clearing the list does not take sprites off the
// layer.
void ShotGameScene::makeDizzySp(int count) {
  dizzySps.clear();
  for (int i = 0; i < count; ++i) {
    const int kind = randomBelow(2) + 1;
    Sprite* candy = Sprite::create(formatString("minigames/shot/dizzy%d.png", kind));
    candy->setPosition(i < 3 ? Vec2(10, visibleSize.height / 2)
                             : Vec2(visibleSize.width, visibleSize.height / 2));
    const Vec2 target = dizzyPos[static_cast<size_t>(randomBelow(kDriftPointCount))];
    Action* entrance = Sequence::create(MoveTo::create(2.0f, target),
                                        Call::create([] { audio()->playEffect("candy_enter.mp3"); }));
    // Entrance and drift carry different tags, so stopping one leaves the other and the untagged
    // frame animation running.
    entrance->setTag(kEntranceActionTag);
    candy->runAction(entrance);
    addChild(candy, 0, kind);
    dizzySps.push_back(candy);

    FrameAnimation* frames = FrameAnimation::create();
    for (int frame = 1; frame <= 4; ++frame)
      frames->addFrameFile(formatString("minigames/shot/%d/sugar_%d.png", kind, frame));
    frames->setFrameDelay(0.1f);
    candy->runAction(RepeatForever::create(Animate::create(frames)));
  }
  // Each wave drifts more often than the one before, by half a second per wave.
  driftInterval -= 0.5f;
  schedule(&ShotGameScene::startAction, driftInterval);
}

// Gives each candy that is not pinned a new target. With dt = 4 the move takes 2.5 s and the rest
// at most 0.9 s, so the drift ends before the next tick; kShortestDriftSeconds is the floor when
// dt is small.
void ShotGameScene::startAction(float dt) {
  const float moveSeconds = std::max(dt - 1.5f, kShortestDriftSeconds);
  for (Sprite* candy : dizzySps) {
    if (candy->userValue() == kPinned) continue;
    const Vec2 target = dizzyPos[static_cast<size_t>(randomBelow(kDriftPointCount))];
    const float rest = static_cast<float>(randomBelow(10)) * 0.1f;
    Action* drift = Sequence::create(MoveTo::create(moveSeconds, target), Delay::create(rest));
    drift->setTag(kDriftActionTag);
    // The previous drift is stopped first; two moves at once would pull the candy towards both
    // targets.
    candy->stopActionByTag(kDriftActionTag);
    candy->runAction(drift);
  }
}

void ShotGameScene::update(float) {
  if (!dizzySps.empty()) {
    checkCollision();
    return;
  }
  // Waves grow by one candy until kLargestWave, then keep that size.
  if (waveSize < kLargestWave) ++waveSize;
  makeDizzySp(waveSize);
}

void ShotGameScene::smileVoice(float) {
  if (!dizzySps.empty()) audio()->playEffect("candy_evil_smile.mp3");
}

// --- progress and the end ----------------------------------------------------------------------

void ShotGameScene::addImgShow() {
  for (ui::ImageView* icon : progressIcons) {
    if (icon->isVisible()) continue;
    icon->setVisible(true);
    break;
  }
  if (progressIcons.size() < static_cast<size_t>(kHitsToWin) || !progressIcons.back()->isVisible()) return;
  // The laughing timer and the aiming stop before the pop-up appears over the game.
  unschedule(&ShotGameScene::smileVoice);
  removeSightListener();
  showWinPopUp();
}

void ShotGameScene::showWinPopUp() {
  WinLayer* win = WinLayer::create(kVeil);
  if (!win) return;
  win->setAnchor(Vec2(0, 0));
  addChild(win, 100);
  win->replayCallback = [this] { replayShotGame(); };
  win->nextCallback = [this] { leaveWithReward(); };
}

// Pops this game and then pushes a new one. Nothing of this object is read after the pop, since
// scene() is static.
void ShotGameScene::replayShotGame() {
  SingleTon<SceneManager>::getInstance()->popScene();
  if (Scene* game = ShotGameScene::scene())
    Director::getInstance()->pushScene(TransitionSlideInFromRight::create(1.0f, game));
}

void ShotGameScene::leaveWithReward() {
  g_game_success = 0;
  SingleTon<SceneManager>::getInstance()->popScene();
}

// --- layout buttons --------------------------------------------------------------------------

void ShotGameScene::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  if (!sender) return;
  if (gameLayout) {
    gameLayout->setEnabled(false);
    ActionUtils::delayTimeAction(this, 1.5f, Call::create([this] { reenableGameLayout(); }));
  }
  if (phase != ui::TouchPhase::Ended) return;
  switch (sender->tag()) {
    case kBackTag:
      SingleTon<SceneManager>::getInstance()->popScene();
      break;
    case kPauseTag:
      showPausePopUp();
      break;
    default:
      break;
  }
}

void ShotGameScene::reenableGameLayout() {
  if (gameLayout) gameLayout->setEnabled(true);
}

// The director is paused last, once the pop-up is in place with both callbacks. Each of the two
// ways out must resume it.
void ShotGameScene::showPausePopUp() {
  PauseLayer* pause = PauseLayer::create(kVeil);
  if (!pause) return;
  pause->setAnchor(Vec2(0, 0));
  addChild(pause, 200);
  pausePopUp = pause;
  pause->replayCallback = [this] { restartShotGame(); };
  pause->playCallback = [this] { resumeShotGame(); };
  Director::getInstance()->pause();
}

void ShotGameScene::restartShotGame() {
  // Resumed first, so the slide to the new game does not begin under a paused director.
  Director::getInstance()->resume();
  if (Scene* game = ShotGameScene::scene())
    Director::getInstance()->replaceScene(TransitionSlideInFromRight::create(1.0f, game));
}

void ShotGameScene::resumeShotGame() {
  Director::getInstance()->resume();
  if (pausePopUp) pausePopUp->removeFromParent();
  // Cleared so the pointer does not outlast the removed pop-up.
  pausePopUp = nullptr;
}
