/*
 * Builds the screen where a candy bottle is decorated and runs its buttons, its sliding item box
 * and its sticker layer. A category tap goes through touchEvent, which slides the category buttons
 * away and raises the box with that category's strip; the close button or a touch outside the box
 * reverses both moves. The slides are relative, so showing and hiding must alternate or things
 * drift off their places. touchArmed decides whether an outside touch is taken, and m_pIndex tells
 * the placing code which category a strip item belongs to. Stickers stay in a layer the screen
 * holds a reference to, so they outlive being lent out.
 */
#include "decoration/DecorationLayer.h"

#include "Depends/utils/Dialog.h"
#include "Depends/utils/Utils.h"
#include "decoration/DecorationShared.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/label/Label.h"
#include "engine/render/menu/Menu.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "making/FlavourCatalogue.h"
#include "progress/CoinWallet.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/CoinsDialog.h"
#include "shell/SceneManager.h"
#include "shell/StartOverQuestion.h"
#include "widgets/FillMaterialModel.h"
#include "widgets/UnitScrollView.h"

using namespace engine;

namespace {
const char* const kLayout = "tovi_studio/decoration.json";
// Both distances serve as a parking offset at build time and as the slide that undoes it, so
// changing one moves both ends together.
constexpr float kOffScreen = 1000;
constexpr float kBoxDrop = 500;

void placeExactly(Node* node, float x, float y, Vec2 anchor) {
  AdapterScreen::getInstance()->setExactPosition(node, x, y, anchor, kBorderDesign, kBorderDesign);
}

// Moves by an offset, not to a point: the opposite offset must follow to bring the node back, and
// a repeated call shifts it twice.
Action* elasticOutBy(float seconds, Vec2 offset) {
  return EaseElasticOut::create(MoveBy::create(seconds, offset), 1.0f);
}

// Children of another type are passed over, so the layer may hold more than stickers.
void setStickersEnabled(Node* layer, bool enable) {
  for (Node* child : layer->children())
    if (auto* sticker = dynamic_cast<FillMaterialModel*>(child)) sticker->setEnable(enable);
}

// The number travels in the pointer's own bits, such as 102 for the reset question, so it must
// never be dereferenced.
int userNumberOf(void* userData) { return static_cast<int>(reinterpret_cast<intptr_t>(userData)); }
}  // namespace

DecorationLayer* DecorationLayer::create() { return createObject<DecorationLayer>(); }

DecorationLayer::DecorationLayer() : ownDecorations(Layer::create()), ownNotEat(Layer::create()) {
  // The newest decoration screen is the one the strip's items go to and the last screen borrows.
  decorationLayer = ownDecorations.get();
  notEatLayer = ownNotEat.get();
  // -1 stands for no lid, as after a reset.
  g_lid_index = -1;
}

DecorationLayer::~DecorationLayer() {
  log("decorationLayer-----%d", ownDecorations ? static_cast<int>(ownDecorations->refCount()) : 0);
  // Only this screen's own layers are forgotten; a newer screen's stay shared.
  if (decorationLayer == ownDecorations.get()) decorationLayer = nullptr;
  if (notEatLayer == ownNotEat.get()) notEatLayer = nullptr;
  // Released only after the comparisons above; with the pointer already null they would not match,
  // and the shared pointer would go on naming this screen's layer.
  ownDecorations = nullptr;
  ownNotEat = nullptr;
  log("······················~DecorationLayer()");
}

bool DecorationLayer::init() {
  if (!BaseLayer::init()) return false;
  // initUI hands the sticker layer to the content layer straight away, so a layer that could not
  // be created has to stop the setup here.
  if (!ownDecorations || !ownNotEat) return false;
  initUI();
  m_pIndex = -1;
  touchArmed = false;
  return true;
}

void DecorationLayer::initUI() {
  // Order 5 keeps the stickers over the bottle, which joins the same content layer at order 1.
  addToContentLayer(ownDecorations.get(), 5);

  bgSprite = Utils::getUISprite("images/select/bg_choose.jpg");
  placeExactly(bgSprite, 320, 480, Vec2(0.5f, 0.5f));
  addToBackGroundLayer(bgSprite, 1);

  bottle = Sprite::create("images/dec/bottle0.png");
  placeExactly(bottle, 320, 480, Vec2(0.5f, 0.5f));
  addToContentLayer(bottle, 1);
  // The front picture sits at order 10 inside the bottle and the label is added without an order,
  // so the label shows between the back and the front.
  Sprite* front = Sprite::create("images/dec/bottle1.png");
  front->setAnchor(Vec2(0, 0));
  bottle->addChild(front, 10);
  // -1 means no flavour was chosen and leaves the bottle plain without a message; another index
  // outside decTastPath also gives no label, but is logged.
  if (g_waste_index >= 0 && g_waste_index < static_cast<int>(decTastPath.size())) {
    Sprite* label = Sprite::create(
        String::format("images/select/%s.png", decTastPath[static_cast<size_t>(g_waste_index)].c_str())
            ->str());
    label->setAnchor(Vec2(0.5f, 0));
    label->setPosition(185, 65);
    label->setScale(1.3f);
    bottle->addChild(label);
  } else if (g_waste_index != -1) {
    logAt(LogLevel::Warn, "DecorationLayer: no flavour %d; the bottle shows no label", g_waste_index);
  }

  rootLayout = ui::readLayout(kLayout);
  addToUILayer(rootLayout, 0);
  subNode = ui::findWidget<ui::Widget>(rootLayout, "decorate_sub");
  mainNode = ui::findWidget<ui::Widget>(rootLayout, "decorate_main");
  // The layout's own category group is hidden, yet it is still needed: placeCategoryButtons uses
  // it to turn marker positions into world positions.
  if (mainNode) mainNode->setVisible(false);
  Node* subBoxMarker = ui::findWidget<ui::Widget>(rootLayout, "sub_box");
  if (subBoxMarker) subBoxMarker->setVisible(true);
  auto onButton = [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); };
  resetButton = ui::findWidget<ui::Button>(rootLayout, "btn_reset");
  nextButton = ui::findWidget<ui::Button>(rootLayout, "btn_next");
  secretButton = ui::findWidget<ui::Button>(rootLayout, "btn_secret");
  // The tags are what touchEvent switches on. A button missing from the layout is logged and stays
  // null, which is why the secret button is tested again below.
  for (auto [button, tag] :
       {std::pair{resetButton, kResetTag}, {nextButton, kNextTag}, {secretButton, kSecretTag}}) {
    if (!button) {
      logAt(LogLevel::Error, "DecorationLayer: %s lacks the button with tag %d", kLayout, tag);
      continue;
    }
    button->setTag(tag);
    button->setTouchHandler(onButton);
  }

  if (secretButton) {
    // Growing by a tenth and then reversing brings the scale back to its start, so the endless
    // three-second cycle does not creep.
    Action* pulse = ScaleBy::create(1.5f, 1.1f);
    secretButton->runAction(RepeatForever::create(Sequence::create(pulse, pulse->reverse())));
    ParticleSystem* sparkle = ParticleSystem::create("particle/knifeParticl.plist");
    sparkle->setParticleSpace(ParticleSpace::Emitter);
    sparkle->setVisible(true);
    sparkle->setContentSize(secretButton->contentSize());
    sparkle->setPosition(secretButton->contentSize().width / 2, secretButton->contentSize().height / 2);
    sparkle->setScale(0.5f);
    secretButton->addChild(sparkle, 4);
  }

  coinLabel = ui::findWidget<ui::TextAtlas>(rootLayout, "number");
  if (coinLabel) {
    showCoins();
    coinLabel->setPositionX(coinLabel->positionX() - 10);
  }

  placeCategoryButtons();
  buildBox();

  // The buttons were parked 1000 points to the right; after 1.5 seconds this slide brings them
  // back, for instance from x 1200 to 200.
  scheduleOnce(
      [this](float) {
        for (ui::Button* button : typeButtons) button->runAction(elasticOutBy(0.5f, Vec2(-kOffScreen, 0)));
      },
      1.5f, "button");

  // The whole decision is made when the touch begins, so the move and end handlers have nothing to
  // do.
  TouchListener* outside = TouchListener::create();
  outside->onTouchBegan = [this](Touch* touch, Event*) { return onOutsideTouch(touch); };
  outside->onTouchMoved = [](Touch*, Event*) {};
  outside->onTouchEnded = [](Touch*, Event*) {};
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(outside, this);
}

// Marker btn_1 gives category 0 and btn_4 gives category 3. The tag equals the category, which
// touchEvent relies on. A missing marker skips its button, so a position in typeButtons is not a
// reliable category number; use the tag.
void DecorationLayer::placeCategoryButtons() {
  for (int c = 0; c < 4; ++c) {
    Node* marker = ui::findWidget<ui::Widget>(rootLayout, String::format("btn_%d", c + 1)->str());
    if (!marker || !mainNode) {
      logAt(LogLevel::Error, "DecorationLayer: %s lacks the marker btn_%d", kLayout, c + 1);
      continue;
    }
    ui::Button* button =
        ui::Button::create(String::format("tovi_studio/studio_ui/decoration/icon%d.png", c + 1)->str());
    const Vec2 place = mainNode->toWorld(marker->position()) + Vec2(0, 35);
    button->setPosition(place);
    addToUILayer(button, 30);
    button->setTag(c);
    button->setName("type_" + DEC_ITEM[static_cast<size_t>(c)]);  // scripts tap them by name
    // Stored before the shift off screen, because the secret set flies its pieces out from these
    // visible places.
    decBtnPos[static_cast<size_t>(c)] = place;
    button->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
    button->setPositionX(button->positionX() + kOffScreen);
    typeButtons.push_back(button);
  }
}

void DecorationLayer::buildBox() {
  subBox = Sprite::create("tovi_studio/studio_ui/decoration/sub_box.png");
  Node* marker = ui::findWidget<ui::Widget>(rootLayout, "sub_box");
  // Without the marker the box falls back to (10, 20). Either way this is its raised place, and
  // the line below that subtracts kBoxDrop parks it: y 20 becomes -480 until unitBgAction lifts it
  // by 500.
  subBox->setPosition(subNode && marker ? subNode->toWorld(marker->position()) : Vec2(10, 20));
  subBox->setAnchor(Vec2(0, 0));
  addToUILayer(subBox, 20);
  subBox->setPositionY(subBox->positionY() - kBoxDrop);

  // As children of the box, the close button and the strip ride along with its slides and need no
  // moves of their own.
  ui::Button* close = ui::Button::create("tovi_studio/studio_ui/decoration/btn_close.png");
  close->setPosition(590, 183);
  subBox->addChild(close);
  close->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
  close->setTag(kCloseTag);
  close->setName("box_close");

  unitScrollView = UnitScrollView::create(Size(574, 146));
  unitScrollView->setItemClickCall(
      [this](int tag, MenuItem* item, int index) { onUnitCallback(tag, item, index); });
  unitScrollView->setPosition(22, 20);
  unitScrollView->setAnchor(Vec2(0, 0));
  subBox->addChild(unitScrollView);
  unitScrollView->setDirection(DravGridView::Direction::Horizontal);
  unitScrollView->rows = 1;
  unitScrollView->hSpacing = 30;
  unitScrollView->marginLeft = 30;
  unitScrollView->marginTop = 10;
  unitScrollView->snapToStep = true;
}

void DecorationLayer::onEnter() {
  BaseLayer::onEnter();
  unitScrollView->setEnable(true);
  showCoins();
  // Back from the last screen, which took the stickers away to show them.
  if (!ownDecorations->parent()) {
    addToContentLayer(ownDecorations.get(), 5);
    setStickersEnabled(ownDecorations.get(), true);
    rootLayout->setSwallow(false);
  }
  // m_pIndex is -1 until a category is picked; otherwise the strip is filled again for the
  // category last stored there.
  if (m_pIndex != -1) unitScrollView->loadingUnitScrollViewWithType(m_pIndex);
  showCoins();
  AudioHelp::getInstance()->StopBackgroundMusic();
  AudioHelp::getInstance()->playBackgroundMusic("decshare.mp3");
}

void DecorationLayer::onEnterTransitionDidFinish() { BaseLayer::onEnterTransitionDidFinish(); }

void DecorationLayer::onExit() { BaseLayer::onExit(); }

void DecorationLayer::showCoins() {
  if (coinLabel) coinLabel->setString(String::format("%d", CoinWallet::balance())->str());
}

// The timer runs on this layer and not on the root layout, which is the node being disabled.
void DecorationLayer::disableRootFor(float seconds) {
  rootLayout->setEnabled(false);
  runAction(Sequence::create(Delay::create(seconds), Call::create([this] { rootLayout->setEnabled(true); })));
}

// Handles the layout's buttons, the category buttons and the box's close button. Only a finished
// touch acts. The category and close buttons are not in the root layout, so disabling that does
// not cover them; buttonAction blocks the category buttons itself.
void DecorationLayer::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  disableRootFor(0.5f);
  if (phase != ui::TouchPhase::Ended || !sender) return;
  const int tag = sender->tag();
  switch (tag) {
    case 0:
    case 1:
    case 2:
    case 3:
      m_pIndex = tag;
      buttonAction(false);
      unitBgAction(true, tag);
      break;
    case kCloseTag:
      // Hidden for 0.5 seconds, longer than the 0.25 second drop, so a second tap cannot lower the
      // box by another 500 points.
      sender->setVisible(false);
      sender->runAction(Sequence::create(Delay::create(0.5f), Show::create()));  // reshowCloseButton
      m_pIndex = -1;
      buttonAction(true);
      unitBgAction(false, -1);
      break;
    case kResetTag:
      showResetQuestion();
      break;
    case kNextTag:
      disableRootFor(0.5f);
      SingleTon<SceneManager>::getInstance()->enterEatScene();
      break;
    case kSecretTag:
      buySecret();
      break;
    default:
      break;
  }
}

void DecorationLayer::buySecret() {
  AudioHelp::getInstance()->playEffect("buy_coins.mp3");
  const int coins = CoinWallet::balance();
  // A balance of exactly 8 is enough and leaves 0; with 7 nothing is taken and the dialog opens.
  if (coins < kSecretPrice) {
    showCoinsMissingDialog();
    return;
  }
  // The price is stored before the label is refreshed, since showCoins reads the wallet again.
  CoinWallet::store(coins - kSecretPrice);
  showCoins();
  sercretChoose();
}

// Slides the category buttons in when show is true and out to the right when false. They are
// disabled for the first 0.05 seconds so that a quick second tap does not start another slide.
void DecorationLayer::buttonAction(bool show) {
  touchArmed = false;
  rootLayout->setEnabled(false);
  for (ui::Button* button : typeButtons) button->setEnabled(false);
  runAction(Sequence::create(Delay::create(0.05f), Call::create([this] {
                               rootLayout->setEnabled(true);
                               for (ui::Button* button : typeButtons) button->setEnabled(true);
                             })));
  for (ui::Button* button : typeButtons) {
    if (show) {
      button->runAction(elasticOutBy(0.25f, Vec2(-kOffScreen, 0)));
    } else {
      button->runAction(Sequence::create(elasticOutBy(0.25f, Vec2(kOffScreen, 0)),
                                         Call::create([this] { touchArmed = true; })));
    }
  }
}

// Raises or lowers the box. With show true, type is the category to load, and -1 raises the box
// without touching the strip; with show false, type is not used.
void DecorationLayer::unitBgAction(bool show, int type) {
  disableRootFor(0.6f);
  if (show) {
    subBoxOpen = true;
    if (type != -1) {
      unitScrollView->loadingUnitScrollViewWithType(type);
      // The strip starts 100 points along and glides back to its beginning, so a newly opened
      // category shows its first items.
      unitScrollView->getScrollView()->setContentOffset(Vec2(100, 0), false);
      unitScrollView->getScrollView()->animateContentOffset(Vec2(0, 0), 0.5f);
      unitScrollView->setVisible(true);
      // Arms the outside touch at once, after buttonAction cleared the flag in the same tap.
      touchArmed = true;
    }
    subBox->runAction(elasticOutBy(0.25f, Vec2(0, kBoxDrop)));
    return;
  }
  subBoxOpen = false;
  unitScrollView->setVisible(false);
  subBox->runAction(Sequence::create(EaseElasticIn::create(MoveBy::create(0.25f, Vec2(0, -kBoxDrop)), 1.0f),
                                     Call::create([this] { touchArmed = false; })));
}

bool DecorationLayer::onOutsideTouch(Touch* touch) {
  if (!touchArmed) return false;
  // Disarmed before anything moves, so a second touch during the slide is refused above and cannot
  // repeat the relative moves.
  touchArmed = false;
  // The bounding box is given in the parent's space, so the touch has to be converted to that
  // space before the test.
  const Vec2 at = subBox->parent()->toLocal(touch->getLocation());
  if (subBoxOpen && !subBox->boundingBox().contains(at)) {
    unitBgAction(false, -1);
    buttonAction(true);
  }
  return true;
}

void DecorationLayer::showResetQuestion() {
  showQuestionDialog(uiLayer(), this, kResetDialog, "Do you want to reset your food?");
}

void DecorationLayer::showCoinsMissingDialog() {
  showCoinsDialog(this, this);
}

// Declining changes nothing, whichever dialog asked.
void DecorationLayer::onNegativeClick(void*) {}

void DecorationLayer::onPositiveClick(void* userNumber) {
  // Each answer acts only for its own question.
  if (userNumberOf(userNumber) != kResetDialog) return;
  resetDecorations();
}

void DecorationLayer::resetDecorations() {
  AudioHelp::getInstance()->playEffect("reset.mp3");
  if (lidSprite) {
    lidSprite->removeFromParent();
    // The pointer must be cleared along with the sprite: onLidLanded creates a new lid only when
    // it is null, and would otherwise change the picture of a removed one.
    lidSprite = nullptr;
  }
  ownDecorations->removeAllChildren();
  ownNotEat->removeAllChildren();
  g_lid_index = -1;
}
