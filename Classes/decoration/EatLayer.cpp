/*
 * Builds the last screen around one bottle sprite and answers its buttons, touches and dialogs.
 * g_waste_index picks the label and the ball pictures, g_lid_index picks the lid, and the sticker
 * layer is borrowed for as long as the screen shows it. Layout and photo panel buttons share
 * touchEvent, which tells them apart by tag, while touches on the screen itself make the balls
 * jump. Taking a photo disables the layout, captures, plays a flash and then opens the panel.
 * Going back returns the stickers before the scene is popped.
 */
#include "decoration/EatLayer.h"

#include <cstdint>
#include <cstdlib>

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "making/FlavourCatalogue.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/BromSystemFunction.h"
#include "shell/SceneManager.h"
#include "shell/StartOverQuestion.h"

using namespace engine;

// These are references to the catalogue's own tables, not copies. Row k of an index table belongs
// to row k of the names table beside it, so the two must keep the same order.
const std::array<std::string, 30>& shareTastPath = tastPath;
const std::array<int, 3>& shareFixTast_i = fixTast_i;
const std::array<std::array<std::string, 2>, 3>& shareFixTast_s = fixTast_s;
const std::array<int, 6>& shareSeveralTast_i = severalTast_i;
const std::array<std::array<std::string, 3>, 6>& shareSeveralTast_s = severalTast_s;

namespace {

const char* const kTag = "eat";
const char* const kLayout = "tovi_studio/share_1.json";
const char* const kTipPicture = "tovi_studio/studio_ui/decoration/font.png";
const Vec2 kLabelPlace(185, 65);
const Vec2 kLidPlace(189, 454);
constexpr float kTipY = 877.51f;
constexpr int kFlashZ = 100;

// The user data is a small number stored in the pointer itself, so it is cast back and must not be
// dereferenced.
int userNumberOf(void* userData) { return static_cast<int>(reinterpret_cast<intptr_t>(userData)); }

std::string ballPicture(const std::string& name) {
  return String::format("images/select/one_%s.png", name.c_str())->str();
}

// Finds the row of a flavour in one of the index tables; -1 means the flavour is not in that
// table, and a row of 0 or more can be used on the matching names table.
template <size_t N>
int rowOf(const std::array<int, N>& flavours, int index) {
  for (size_t k = 0; k < N; ++k)
    if (flavours[k] == index) return static_cast<int>(k);
  return -1;
}

// Guards the lookups in the flavour names: with 30 names, 0 to 29 pass, while -1 and 30 do not.
bool isFlavour(int index) { return index >= 0 && index < static_cast<int>(shareTastPath.size()); }

}  // namespace

EatLayer* EatLayer::create() { return createObject<EatLayer>(); }

EatLayer::~EatLayer() = default;

// The order matters: initPhotoBg hands the panel the layout that initMenu loads, and its call to
// initBall needs the label that initUI hangs on the bottle.
bool EatLayer::init() {
  if (!BaseLayer::init()) return false;
  initUI();
  initMenu();
  initPhotoBg();
  return true;
}

void EatLayer::initUI() {
  AdapterScreen* adapter = AdapterScreen::getInstance();
  const Vec2 centre(0.5f, 0.5f);

  Sprite* background = Sprite::create("images/select/bg_choose.jpg");
  adapter->setExactPosition(background, 320, 480, centre, kBorderDesign, kBorderDesign);
  addToBackGroundLayer(background, 5);

  bottleSprite = Sprite::create("images/dec/bottle0.png");
  adapter->setExactPosition(bottleSprite, 320, 480, centre, kBorderDesign, kBorderDesign);
  addToContentLayer(bottleSprite, 1);
  // The bottle comes in two pictures: the front one is a child of the back one, pinned to its
  // lower left corner at z 10, so the label at z 0 shows through from behind it.
  Sprite* front = Sprite::create("images/dec/bottle1.png");
  front->setAnchor(Vec2(0, 0));
  bottleSprite->addChild(front, 10);

  if (isFlavour(g_waste_index)) {
    Sprite* label = Sprite::create(
        String::format("images/select/%s.png", shareTastPath[static_cast<size_t>(g_waste_index)].c_str())
            ->str());
    label->setAnchor(Vec2(0.5f, 0));
    label->setPosition(kLabelPlace);
    label->setScale(1.5f);
    // getLabel finds the label again by this tag, and initBall hangs the balls on it.
    label->setTag(kLabelTag);
    bottleSprite->addChild(label, 0);
  } else {
    // Reached without a flavour: the bottle shows no label and so no balls.
    logTagged(LogLevel::Warn, kTag, "no flavour %d; the bottle shows no label and no balls", g_waste_index);
  }

  // With -1 no lid was chosen and the bottle stays open; a lid whose picture cannot be loaded is
  // left out in the same way.
  if (g_lid_index != -1) {
    Sprite* lid = Sprite::create(decorationPicture(0, g_lid_index));
    if (lid) {
      lid->setPosition(kLidPlace);
      bottleSprite->addChild(lid, 10);
    }
  }

  // At z 5 the stickers are drawn over the bottle, which sits at z 1 of the same layer. Without
  // them the screen still works.
  if (!decorations.borrow(contentLayer(), 5))
    logTagged(LogLevel::Warn, kTag, "no decorations to show; the bottle stands bare");
}

void EatLayer::initMenu() {
  rootLayout = ui::readLayout(kLayout);
  if (!rootLayout) {
    // rootLayout stays null from here on, which is why the later steps test it, and the button
    // pointers, before use.
    logTagged(LogLevel::Error, kTag, "cannot load %s: the screen has no buttons", kLayout);
    return;
  }
  addToUILayer(rootLayout, 10);
  const auto handler = [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); };
  // Finds a button by its name in the layout and gives it the tag that touchEvent switches on. A
  // missing button is logged and returned as null, so the other buttons still work.
  auto giveButton = [&](const char* name, int tag) {
    auto* button = ui::findWidget<ui::Button>(rootLayout, name);
    if (!button) {
      logTagged(LogLevel::Error, kTag, "%s has no %s", kLayout, name);
      return button;
    }
    button->setTag(tag);
    button->setTouchHandler(handler);
    return button;
  };
  giveButton("btn_back", kBackTag);
  nextButton = giveButton("btn_next", kNextTag);
  photoButton = giveButton("btn_photo", kPhotoTag);
  moreButton = giveButton("btn_more", kMoreTag);
  giveButton("btn_home", kHomeTag);

  if (photoButton) {
    ParticleSystem* sparkle = ParticleSystem::create("particle/knifeParticl.plist");
    sparkle->setParticleSpace(ParticleSpace::Emitter);
    sparkle->setVisible(true);
    sparkle->setContentSize(photoButton->contentSize());
    sparkle->setPosition(photoButton->contentSize().width / 2, photoButton->contentSize().height / 2);
    sparkle->setScale(0.5f);
    photoButton->addChild(sparkle, 4);
    Action* pulse = ScaleBy::create(1.0f, 1.1f);
    // The second half undoes the first, so the button swells to 1.1 times its size and returns
    // within two seconds, and the endless loop never makes it drift.
    photoButton->runAction(RepeatForever::create(Sequence::create(pulse, pulse->reverse())));
  }
  // The resting height is kept because the button is made to jump later; touchEvent puts it back
  // to this value.
  if (nextButton) nextButtonY = nextButton->positionY();
}

void EatLayer::initPhotoBg() {
  PhotoPanel::Setup setup;
  setup.screen = this;
  setup.uiLayer = uiLayer();
  // Only the background and content layers are named for the capture; the buttons and the tip live
  // in the UI layer, which is not among them.
  setup.captured = {backGroundLayer(), contentLayer()};
  setup.notice = this;
  setup.rootLayout = rootLayout;
  setup.saveTag = kSaveTag;
  setup.discardTag = kDiscardTag;
  setup.saveDelay = 0.01f;
  setup.buttons = [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); };
  if (!photo.build(std::move(setup))) logTagged(LogLevel::Error, kTag, "the photo button takes no photos");

  initBall();

  TouchListener* listener = TouchListener::create();
  listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, this);
}

Sprite* EatLayer::getLabel() const {
  return bottleSprite ? dynamic_cast<Sprite*>(bottleSprite->childByTag(kLabelTag)) : nullptr;
}

bool EatLayer::checkFix(int index) { return rowOf(shareFixTast_i, index) >= 0; }

bool EatLayer::checkSeveral(int index) { return rowOf(shareSeveralTast_i, index) >= 0; }

void EatLayer::initBall() {
  // One random shift of 0 to 19 serves all three balls, so their spacing stays the same. With r =
  // 7, a two-ingredient flavour puts them at x 40, 89 and 206.
  const int r = static_cast<int>(lrand48() % 20);
  Sprite* label = getLabel();
  // The label is made only for a valid g_waste_index, so past this point the index is in range for
  // the names table.
  if (!label) return;  // no flavour: nothing for the balls to sit on

  std::array<std::string, 3> pictures;
  std::array<float, 3> xs;
  int z = 5;
  if (checkFix(g_waste_index)) {
    const auto& names = shareFixTast_s[static_cast<size_t>(rowOf(shareFixTast_i, g_waste_index))];
    const std::string both =
        String::format("images/select/one_%s_%s.png", names[0].c_str(), names[1].c_str())->str();
    pictures = {both, both, both};
    xs = {33.f, 82.f, 199.f};
  } else if (checkSeveral(g_waste_index)) {
    const auto& names = shareSeveralTast_s[static_cast<size_t>(rowOf(shareSeveralTast_i, g_waste_index))];
    // v is 0 or 1, so the third ball repeats one of the first two, picked at random, and the third
    // name in the row is not used.
    const size_t v = static_cast<size_t>(lrand48() % 2);
    pictures = {ballPicture(names[0]), ballPicture(names[1]), ballPicture(names[v])};
    xs = {33.f, 102.f, 199.f};
  } else {
    const std::string one = ballPicture(shareTastPath[static_cast<size_t>(g_waste_index)]);
    pictures = {one, one, one};
    xs = {43.f, 122.f, 179.f};
    z = 50;
  }
  const std::array<float, 3> ys = {72.f, 107.f, 105.f};
  for (size_t i = 0; i < 3; ++i) {
    Sprite* ball = Sprite::create(pictures[i]);
    // A ball without a picture is skipped; the others keep their places, and ballSprites holds
    // only balls that exist.
    if (!ball) continue;
    ball->setPosition(static_cast<float>(r) + xs[i], ys[i]);
    label->addChild(ball, z);
    ballSprites.push_back(ball);
  }
}

// Makes every ball jump, then ignores touches until kJumpLock has passed, so that new jumps are
// not piled on running ones. A touch during the lock returns false and is not claimed.
bool EatLayer::onTouchBegan(Touch*, Event*) {
  if (!touchArmed) return false;
  touchArmed = false;
  ActionUtils::delayTimeAction(this, kJumpLock, Call::create([this] { touchArmed = true; }));
  for (Sprite* ball : ballSprites) ActionUtils::jumpBall(ball, 2);
  return true;
}

void EatLayer::onEnter() { BaseLayer::onEnter(); }

void EatLayer::onExit() { BaseLayer::onExit(); }

// Runs each time the screen has finished entering, so the tip slides and the next button jumps
// again after a return from another scene.
void EatLayer::onEnterTransitionDidFinish() {
  BaseLayer::onEnterTransitionDidFinish();
  _showTip();
  if (nextButton) ActionUtils::jumpAction(nextButton, 2, nullptr, 0);
}

void EatLayer::_showTip() {
  // The sprite is made on the first call and reused afterwards; if the picture cannot be loaded,
  // the next entry tries again.
  if (!tipSprite) {
    tipSprite = Sprite::create(kTipPicture);
    if (!tipSprite) return;
    addToUILayer(tipSprite, 5);
  }
  showTip();
}

void EatLayer::showTip() {
  if (!tipSprite) return;
  // Back again before the last slide ended: this slide starts afresh.
  tipSprite->stopAllActions();
  AdapterScreen* adapter = AdapterScreen::getInstance();
  // The tip starts beyond the right edge, slides to the middle in 1.5 seconds, rests for 10 and
  // leaves to the left in another 1.5, 13 seconds in all.
  tipSprite->setPosition(m_visibleSize.width + 534.3f, kTipY);
  tipSprite->runAction(Sequence::create(
      MoveTo::create(1.5f, adapter->getExactPostion(Vec2(320.3f, kTipY))), Delay::create(10.0f),
      MoveTo::create(1.5f, adapter->getExactPostion(Vec2(-320.3f, kTipY)))));
}

void EatLayer::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  // A press sends several phases; acting only on the last one gives one action per tap.
  if (phase != ui::TouchPhase::Ended || !sender) return;
  switch (sender->tag()) {
    case kBackTag:
      goBack();
      break;
    case kHomeTag:
      AudioHelp::getInstance()->playSelectEffect();
      askToStartOver("Do you want to start over?");
      break;
    case kNextTag:
      if (nextButton) {
        // A jump stopped halfway would leave the button off its place, so its resting height is
        // restored before leaving.
        nextButton->stopAllActions();
        nextButton->setPositionY(nextButtonY);
      }
      SingleTon<SceneManager>::getInstance()->enterChooseGame();
      break;
    case kPhotoTag:
      takePhoto();
      break;
    case kMoreTag:
      if (moreButton) {
        // The button sleeps for 1.5 seconds, so quick repeated taps open the page once.
        moreButton->setTouchEnabled(false);
        ActionUtils::delayTimeAction(this, 1.5f, Call::create([this] { moreButton->setTouchEnabled(true); }));
      }
      AudioHelp::getInstance()->playSelectEffect();
      BromSystemFunction().showMoreGame();
      break;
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

void EatLayer::goBack() {
  AudioHelp::getInstance()->playEffect("previous page.mp3");
  // The stickers go back before the pop, so the decoration screen finds them free when it
  // enters the stage again.
  decorations.giveBack();
  if (rootLayout) rootLayout->setEnabled(false);  // one pop, however often the button is hit
  SingleTon<SceneManager>::getInstance()->popScene();
  deleteScratchPictures();
}

void EatLayer::deleteScratchPictures() const {
  // Only these fixed names, and only inside the writable folder: without one, nothing goes.
  const std::string& folder = files().writablePath();
  if (folder.empty()) return;
  for (const char* name : kScratchPictures) files().removeFile(folder + name);
}

void EatLayer::takePhoto() {
  // Disabled before the capture, so a second tap cannot start another photo while this one is
  // under way. Only the failure path below enables the layout again here.
  if (rootLayout) rootLayout->setEnabled(false);
  if (!photo.capture()) {
    // No picture to show: the buttons must not stay dead.
    if (rootLayout) rootLayout->setEnabled(true);
    return;
  }
  AudioHelp::getInstance()->playEffect("takephoto.mp3");
  ColorLayer* flash = ColorLayer::create(Rgba8(255, 255, 255, 140));
  addChild(flash, kFlashZ);
  // The steps run in order: the flash fades for half a second, the panel opens, and the flash then
  // removes itself.
  flash->runAction(
      Sequence::create(FadeOut::create(0.5f), Call::create([this] { showPhotoBg(); }), RemoveSelf::create()));
}

void EatLayer::showPhotoBg() { photo.show(); }
void EatLayer::hidePhotoBg() { photo.hide(); }
void EatLayer::_saveToPhoto(float) { photo.saveNow(); }
void EatLayer::_addFavoriteCallback(bool saved) { photo.showResult(saved); }

void EatLayer::askToStartOver(const char* question) {
  showQuestionDialog(uiLayer(), this, kStartOverDialog, question);
}

void EatLayer::onKeyReleasedCallBack(KeyCode code, Event*) {
  // While the flag is set, further presses of the back key do not stack a second question; either
  // answer clears it.
  if (code != KeyCode::Back || m_bIsShowDialog) return;
  m_bIsShowDialog = true;
  askToStartOver("Are you sure you want to start over?");
}

void EatLayer::onNegativeClick(void*) { m_bIsShowDialog = false; }

void EatLayer::onPositiveClick(void* userNumber) {
  m_bIsShowDialog = false;
  // The photo panel is also given this layer as its notice, so the number is checked and only the
  // start-over question leads back to the root scene.
  if (userNumberOf(userNumber) != kStartOverDialog) return;
  SingleTon<SceneManager>::getInstance()->popToRootScene();
}
