/*
 * Runs the chew-and-blow game: a gum ball drops in, taps on the mouth chew it through its
 * pictures, and holding the mouth then inflates it until it bursts. initUI builds the screen and
 * showBall starts a round; onTouchDown chews or blows depending on chewDone, and blowGum counts
 * timer ticks while the mouth is held. After the burst an eat-again button comes down, and
 * pressing it resets the counters through serveNewBall. chewCount, blowCount, chewDone and the
 * progress icons must be reset together, as they describe one ball. Buttons of the screen and of
 * the photo panel share touchEvent, which tells them apart by tag.
 */
#include "decoration/BlowGumScene.h"

#include <algorithm>
#include <cstdlib>

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "making/FlavourCatalogue.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/SceneManager.h"

using namespace engine;

// Outlives the scene and is refilled from the start by initUI. Entries at or past tasteCount may
// be left from an earlier visit and must not be used.
std::array<std::string, 3> wexOlt_waste;

namespace {

const char* const kTag = "bubble";
const char* const kLayout = "tovi_studio/eat.json";
const char* const kMouthIdle = "images/motion/blow1.png";
const char* const kChewTip = "tovi_studio/studio_ui/chewing_gum/btn_chewing_gum.png";
const char* const kHoldTip = "tovi_studio/studio_ui/chewing_gum/font_hold_blow.png";
// The layout is searched for img_1 to img_7, so this must match its icons.
constexpr int kProgressIconCount = 7;
constexpr int kChewsPerStage = 4;
// Lets showEatAgain find and stop a pulse that is still running.
constexpr int kPulseTag = 301;
constexpr float kTipTravel = 500;

void play(const char* sound) { AudioHelp::getInstance()->playEffect(sound); }

}  // namespace

Scene* BlowGumScene::createScene() {
  Scene* scene = Scene::create();
  // If the layer cannot be created, the caller still gets a scene, just an empty one.
  if (BlowGumScene* layer = create()) scene->addChild(layer);
  return scene;
}

BlowGumScene* BlowGumScene::create() { return createObject<BlowGumScene>(); }

bool BlowGumScene::init() {
  if (!GameBaseScene::init()) return false;
  initUI();
  return true;
}

void BlowGumScene::onEnter() { GameBaseScene::onEnter(); }
void BlowGumScene::onEnterTransitionDidFinish() { GameBaseScene::onEnterTransitionDidFinish(); }
void BlowGumScene::onExit() {
  GameBaseScene::onExit();
  // Left while the mouth is held (the back key's start over): the touch-up never comes, so the
  // loop would play on over the next screen and keep the loop slot from it.
  if (isScheduled(&BlowGumScene::blowGum)) stopBlowing();
}

void BlowGumScene::nextStep() {
  log("next");
  hideNextButton();
}

void BlowGumScene::initUI() {
  AdapterScreen* adapter = AdapterScreen::getInstance();
  const Vec2 centre(0.5f, 0.5f);
  // One handler serves all the buttons, so each needs its tag set or its press falls into the
  // default case and does nothing.
  const auto handler = [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); };

  bgSprite = Sprite::create("images/cut/bg.jpg");
  adapter->setExactPosition(bgSprite, 320, 480, centre, kBorderDesign, kBorderDesign);
  addToBGLayer(bgSprite, 0);

  rootLayout = ui::readLayout(kLayout);
  if (rootLayout) {
    addToUILayer(rootLayout, 10);
    nextButton = ui::findWidget<ui::Button>(rootLayout, "btn_next");
    photoButton = ui::findWidget<ui::Button>(rootLayout, "btn_photo");
  } else {
    logTagged(LogLevel::Error, kTag, "cannot load %s: no next or photo button", kLayout);
  }
  if (nextButton) {
    nextButton->setTag(kNextTag);
    // Stays hidden until blowGum reaches kDoneTick.
    nextButton->setVisible(false);
    nextButton->setTouchHandler(handler);
  }
  if (photoButton) {
    photoButton->setTag(kPhotoTag);
    photoButton->setTouchHandler(handler);
    ParticleSystem* sparkle = ParticleSystem::create("particle/knifeParticl.plist");
    sparkle->setParticleSpace(ParticleSpace::Emitter);
    sparkle->setVisible(true);
    sparkle->setContentSize(photoButton->contentSize());
    sparkle->setPosition(photoButton->contentSize().width / 2, photoButton->contentSize().height / 2);
    sparkle->setScale(0.5f);
    photoButton->addChild(sparkle, 4);
  }

  eatAgainButton = ui::Button::create("images/dec/eat again.png", "", "");
  eatAgainButton->setTag(kEatAgainTag);
  eatAgainButton->setTouchHandler(handler);
  adapter->setExactPosition(eatAgainButton, 320, 100, Vec2(0.5f, 1.0f), kBorderDesign, kBorderTop);
  addToUILayer(eatAgainButton, 20);
  // Parked 500 above its place. showEatAgain lowers it by 500 and a press raises it by 500, so the
  // three distances must stay equal or the button drifts with each round.
  eatAgainButton->setPositionY(eatAgainButton->positionY() + 500);

  for (int i = 1; i <= kProgressIconCount; ++i) {
    auto* icon = rootLayout ? ui::findWidget<ui::ImageView>(rootLayout, formatString("img_%d", i)) : nullptr;
    if (!icon) {
      logTagged(LogLevel::Error, kTag, "%s has no img_%d", kLayout, i);
      // A missing icon is skipped, so the list gets shorter and the remaining icons still light up
      // in order.
      continue;
    }
    icon->setTag(i);
    icon->setVisible(false);
    // The order of insertion is the order in which addImgShow reveals the icons.
    progressIcons.push_back(icon);
  }

  mouthTool = ToolSprite::create(kMouthIdle);
  // Everything below places itself by the mouth or depends on its touches, so without it there is
  // no ball and no photo panel.
  if (!mouthTool) return;
  adapter->setExactPosition(mouthTool, 250, 430, centre, kBorderLeft, kBorderDesign);
  addToContentLayer(mouthTool, 0);
  mouthTool->setDelegate(this);
  mouthTool->setIsMove(false);

  // Limits the copy to the array's three slots: with five chosen flavours the first three are used
  // and tasteCount becomes 3.
  const size_t names = std::min(g_vChooseTaste.size(), wexOlt_waste.size());
  if (g_vChooseTaste.size() > names)
    logTagged(LogLevel::Warn, kTag, "%zu ingredient names; the first %zu are served", g_vChooseTaste.size(),
              names);
  for (size_t i = 0; i < names; ++i) wexOlt_waste[i] = g_vChooseTaste[i];
  tasteCount = static_cast<int>(names);
  if (tasteCount == 0) {
    // Reached without a flavour choice: a ball of the first flavour rather than none at all.
    logTagged(LogLevel::Warn, kTag, "no flavour chosen; serving %s", tastPath[0].c_str());
    wexOlt_waste[0] = tastPath[0];
    // Must be at least 1, because showBall takes a random number modulo this count.
    tasteCount = 1;
  }
  showBall();
  initPhotoBg();

  windEffect = ParticleSystem::create("particle/wind.plist");
  windEffect->setParticleSpace(ParticleSpace::Emitter);
  windEffect->setPosition(mouthTool->position());
  windEffect->setScale(1.5f);
  mouthTool->addChild(windEffect, 4);
  windEffect->setVisible(false);
}

// Builds the path from the current ball's flavour and a stage number: flavour "mint" at stage 2
// gives images/motion/mint/motion2.png. showBall must have chosen ballTaste first.
std::string BlowGumScene::ballPicture(int stage) const {
  return formatString("images/motion/%s/motion%d.png", wexOlt_waste[static_cast<size_t>(ballTaste)].c_str(),
                      stage);
}

void BlowGumScene::showBall() {
  // Chosen anew for each ball, so the same flavour can come twice in a row.
  ballTaste = static_cast<int>(lrand48() % tasteCount);
  ballSprite = Sprite::create(ballPicture(1));
  ballSprite->setAnchor(Vec2(0.3f, 0.39f));
  addToContentLayer(ballSprite, 0);
  ballSprite->setPosition(mouthTool->positionX() + 100, mouthTool->positionY());
  // Starts 1000 above its resting place, the same distance that the drop below covers; change both
  // together.
  ballSprite->setPositionY(ballSprite->positionY() + 1000);
  // Once the ball has landed, the mouth is released from the cancelEvent(true) of an earlier
  // burst, and the chew tip and the hand appear.
  ActionUtils::dropOut(ballSprite, Vec2(0, -1000), 1.0f, Call::create([this] {
                         mouthTool->cancelEvent(false);
                         shoeTip();
                         showHand();
                       }));
}

// Chews while chewDone is false and starts blowing once it is true. The first press also takes the
// hand hint away.
void BlowGumScene::onTouchDown(ToolSprite*, Touch*) {
  if (handHint) {
    handHint->removeFromParent();
    handHint = nullptr;
  }
  if (!chewDone) {
    play("eating.mp3");
    ++chewCount;
    ballSprite->runAction(Sequence::create(ScaleTo::create(0.1f, 1.08f, 0.9f),
                                           ScaleTo::create(0.1f, 0.9f, 1.08f),
                                           ScaleTo::create(0.1f, 1.0f, 1.0f)));
    // Cycles through three mouth pictures: chew 1 shows blow3, chew 2 blow4, chew 3 blow2, and
    // chew 4 blow3 again.
    mouthTool->setTextureFile(formatString("images/motion/blow%d.png", chewCount % 3 + 2));
    if (chewCount % kChewsPerStage == 0) {
      // The picture changes on every fourth chew; for chew 8, 8 / 4 selects motion2.
      ballSprite->setTextureFile(ballPicture(chewCount / kChewsPerStage));
      // Tested inside the every-fourth-chew branch, so kChewsPerBall must be a multiple of
      // kChewsPerStage or chewing would never end.
      if (chewCount == kChewsPerBall) {
        mouthTool->setTextureFile(kMouthIdle);
        chewDone = true;
        hideTip();
        shoeHoldTip();
      }
      addImgShow();
    }
    // The press that finishes the chewing does not blow; the mouth has to be pressed again.
    return;
  }
  windEffect->setVisible(true);
  AudioHelp::getInstance()->playLoofEffect("chew.mp3");
  // blowGum now runs at this interval until stopBlowing unschedules it.
  schedule(&BlowGumScene::blowGum, kBlowInterval);
}

void BlowGumScene::onTouchUp(ToolSprite*, Touch*) {
  // chewDone is set during the press of the last chew, so the release of that press comes through
  // here too, before any blowing.
  if (chewDone) stopBlowing();
}

// Undoes the three things a blowing press starts: the wind, the timer and the looped sound. It is
// shared by the touch-up, the burst and leaving the screen.
void BlowGumScene::stopBlowing() {
  windEffect->setVisible(false);
  unschedule(&BlowGumScene::blowGum);
  AudioHelp::getInstance()->stopLoofEffect();
}

// Counts ticks across presses, so letting go pauses the blowing and the next press continues at
// the same size.
void BlowGumScene::blowGum(float) {
  ++blowCount;
  // The rest runs on each tenth tick, so kDoneTick and kBurstTick must be multiples of 10 to be
  // noticed.
  if (blowCount % 10 != 0) return;
  log("%d", blowCount);
  // The size follows the total count: tick 100 gives 1.0 + 0.005 * 100 = 1.5 times the normal
  // scale.
  ballSprite->runAction(ScaleTo::create(0.25f, static_cast<float>(1.0 + 0.005 * blowCount)));
  // The count just rises within a ball, so this happens once per ball. serveNewBall does not hide
  // the next button again.
  if (blowCount == kDoneTick) {
    addImgShow();
    if (nextButton) nextButton->setVisible(true);
    ParticleSystem* burst = ParticleSystem::create("particle/progressLost.plist");
    burst->setParticleSpace(ParticleSpace::Emitter);
    burst->setVisible(true);
    AdapterScreen::getInstance()->setExactPosition(burst, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                   kBorderDesign);
    burst->setDuration(1.5f);
    burst->setRemoveWhenDone(true);
    addChild(burst, 100);
    play("hurrah.mp3");
  }
  if (blowCount == kBurstTick) {
    // Has to come before wexOltBome, whose bursting sound would otherwise be cut off as well.
    audio::SoundEngine::instance().stopAllEffects();
    // The burst cancels the held touch, so its touch-up never comes: stop what it would have
    // stopped, and free the loop slot, or no later loop (the next blow, the cooking fire)
    // would ever sound again.
    stopBlowing();
    // Keeps the mouth from being used until the next ball has landed and showBall lifts this.
    mouthTool->cancelEvent(true);
    ballSprite->runAction(ScaleTo::create(0.0f, 1.0f));
    wexOltBome();
  }
}

void BlowGumScene::wexOltBome() {
  FrameAnimation* animation = FrameAnimation::create();
  for (int stage = 7; stage <= 9; ++stage) animation->addFrameFile(ballPicture(stage));
  animation->setFrameDelay(0.2f);
  play("peng.mp3");
  ballSprite->runAction(Sequence::create(Animate::create(animation), Delay::create(0.5f),
                                         Call::create([this] { onBubbleBurst(); })));
}

void BlowGumScene::onBubbleBurst() {
  play("failed.mp3");
  // Hidden but kept; serveNewBall removes it when the next ball is asked for.
  ballSprite->setVisible(false);
  showEatAgain();
  hideHoldTip();
}

void BlowGumScene::showEatAgain() {
  // The pulse of the previous round is still running, as pressing the button does not stop it.
  // Without this a second one would be added, and the scale is reset because the old one may stop
  // halfway.
  eatAgainButton->stopActionByTag(kPulseTag);
  eatAgainButton->setScale(1.0f);
  ActionUtils::moveBy(eatAgainButton, Vec2(0, -500), 1.0f, Call::create([this] { pulseEatAgainButton(); }));
  // Turns touch back on after touchEvent switched it off at the last press.
  eatAgainButton->setTouchEnabled(true);
}

void BlowGumScene::pulseEatAgainButton() {
  Action* pulse =
      RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1.0f)));
  pulse->setTag(kPulseTag);
  eatAgainButton->runAction(pulse);
}

void BlowGumScene::serveNewBall() {
  if (ballSprite) ballSprite->removeFromParent();
  ballSprite = nullptr;
  // Returns the touches to chewing; with the flag left set, the new ball could be blown up
  // unchewed.
  chewDone = false;
  chewCount = 0;
  blowCount = 0;
  // All icons must be hidden again, because addImgShow finds its place by looking for the first
  // hidden one.
  for (ui::ImageView* icon : progressIcons) icon->setVisible(false);
  showBall();
}

// Reveals one more icon per call and keeps no counter: visibility itself is the progress. When all
// are shown, or none was found, the call does nothing.
void BlowGumScene::addImgShow() {
  for (ui::ImageView* icon : progressIcons) {
    if (icon->isVisible()) continue;
    icon->setVisible(true);
    return;
  }
}

Sprite* BlowGumScene::dropTip(const char* picture) {
  Sprite* tip = Sprite::create(picture);
  // The start is matched to kTipTravel, the distance the tip falls here and rises again in
  // raiseTip.
  AdapterScreen::getInstance()->setExactPosition(tip, 320, -350, Vec2(0.5f, 1.0f), kBorderDesign, kBorderTop);
  addToContentLayer(tip, 20);
  ActionUtils::dropOut(tip, Vec2(0, -kTipTravel), 1.0f);
  return tip;
}

// The callback keeps a reference to the caller's pointer and uses it about a second later, so pass
// a member of the scene, never a local variable.
void BlowGumScene::raiseTip(Sprite*& tip) {
  Sprite* leaving = tip;
  ActionUtils::dropOut(leaving, Vec2(0, kTipTravel), 1.0f, Call::create([leaving, &tip] {
                         leaving->removeFromParent();
                         // Cleared when the tip has gone, not when it starts to leave, so the show
                         // methods add no second tip during the rise. The comparison spares a
                         // pointer that has since been given another tip.
                         if (tip == leaving) tip = nullptr;
                       }));
}

void BlowGumScene::shoeTip() {
  if (!chewTip) chewTip = dropTip(kChewTip);
}

void BlowGumScene::hideTip() {
  if (chewTip) raiseTip(chewTip);
}

void BlowGumScene::shoeHoldTip() {
  if (!holdTip) holdTip = dropTip(kHoldTip);
}

void BlowGumScene::hideHoldTip() {
  if (holdTip) raiseTip(holdTip);
}

void BlowGumScene::showHand() {
  // Does nothing while a hand is already shown; the next press on the mouth removes it and clears
  // the pointer.
  if (handHint) return;
  handHint = Sprite::create("tovi_studio/studio_ui/make/img_hand.png");
  handHint->setAnchor(Vec2(0.4f, 0.87f));
  handHint->setPosition(mouthTool->position());
  addToContentLayer(handHint, 50);
  // Moves 50 down and 50 up in turn, which adds up to zero, so the hand does not wander.
  handHint->runAction(RepeatForever::create(
      Sequence::create(MoveBy::create(0.5f, Vec2(0, -50)), MoveBy::create(0.5f, Vec2(0, 50)))));
}

void BlowGumScene::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  // Acts on the release alone, so a press and its moves trigger nothing.
  if (phase != ui::TouchPhase::Ended || !sender) return;
  switch (sender->tag()) {
    case kNextTag:
      SingleTon<SceneManager>::getInstance()->enterDecScene();
      break;
    case kPhotoTag:
      takePhoto();
      break;
    case kEatAgainTag:
      // Pressed again while it leaves, it would serve a second ball and rise out of reach.
      eatAgainButton->setTouchEnabled(false);
      // The new ball is served after the button has risen for a second, not at the press.
      ActionUtils::moveBy(eatAgainButton, Vec2(0, 500), 1.0f, Call::create([this] { serveNewBall(); }));
      break;
    // This tag and the discard tag belong to the photo panel's buttons, which get this handler in
    // initPhotoBg.
    case kSaveTag:
      photo.save();
      break;
    case kDiscardTag:
      photo.discard();
      break;
    default:
      break;
  }
}

// --- the photo ---------------------------------------------------------------------------

void BlowGumScene::initPhotoBg() {
  PhotoPanel::Setup setup;
  setup.screen = this;
  setup.uiLayer = uiLayer();
  // The background and content layers are captured. The UI layer is left out, which keeps the
  // buttons out of the picture.
  setup.captured = {bgLayer(), contentLayer()};
  setup.notice = this;
  setup.rootLayout = rootLayout;
  setup.saveTag = kSaveTag;
  setup.discardTag = kDiscardTag;
  setup.saveDelay = 0.02f;
  setup.buttons = [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); };
  // A failed build is logged and the game goes on without photos.
  if (!photo.build(std::move(setup))) logTagged(LogLevel::Error, kTag, "the photo button takes no photos");
}

void BlowGumScene::showPhotoBg() { photo.show(); }
void BlowGumScene::hidePhotoBg() { photo.hide(); }
void BlowGumScene::_saveToPhoto(float) { photo.saveNow(); }
void BlowGumScene::_addFavoriteCallback(bool saved) { photo.showResult(saved); }

void BlowGumScene::takePhoto() {
  // The hints sit in the content layer, which is captured, so they are hidden for the shot and
  // shown again below.
  Sprite* hints[] = {handHint, chewTip, holdTip};
  for (Sprite* hint : hints) {
    if (hint) hint->setVisible(false);
  }
  Sprite* logo = Sprite::create("images/home/logo.png");
  AdapterScreen::getInstance()->setExactPosition(logo, 40, 40, Vec2(1, 0), kBorderRight, kBorderBottom);
  // Placed in the captured content layer so that it appears in the photo; it must be added before
  // capture() and is removed right after.
  addToContentLayer(logo, 100);
  logo->setScale(0.6f);

  const bool taken = photo.capture();
  // The panel opens just for a successful capture, while the logo and hints are restored either
  // way.
  if (taken) showPhotoBg();
  logo->removeFromParent();
  for (Sprite* hint : hints) {
    if (hint) hint->setVisible(true);
  }
}
