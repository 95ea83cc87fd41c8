/*
 * Sets up the cooking screen and paces it, while the pours report their end by raising a shared
 * counter, m_istep. Building parks five locked tools off stage; once the scene transition ends,
 * the first set slides in with a fruit plate and two timers start. One timer polls the counter: at
 * 3 it brings the second set, at 7 it wakes the fire switch. The other shakes a waiting tool when
 * the player is idle. chooseFruit must run before a plate is made, since plates read the words and
 * the count it leaves.
 */
#include "making/MakeScene.h"

#include <algorithm>

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetSearch.h"
#include "making/FlavourCatalogue.h"
#include "making/MakeStandIns.h"
#include "making/MakeTables.h"
#include "progress/CoinWallet.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/SceneManager.h"
#include "shell/StartOverQuestion.h"

using namespace engine;

namespace {

const char* const kLayout = "tovi_studio/choose_flavors.json";
const char* const kHandPicture = "images/oven/point.png";
const Vec2 kHandAnchor(0.11f, 0.8f);
// Points in the stove picture.
const Vec2 kStoveAt(316, 329);
const Vec2 kFireAt(212, 203);
const Vec2 kPotAt(212, 183);
const Vec2 kSwitchAt(215, 84);
const Vec2 kSwitchHandAt(254, 85);
const Vec2 kPotMouth(214, 239);
constexpr float kOffStage = 1000;
// Flavours of more than one ingredient whose word is not in the table stir with this one.
const char* const kMixWord = "mix";

// Moves by an offset, not to a point, so it lands right only if the node was first shifted by the
// opposite amount.
Action* slideIn(float dx, float duration) {
  return EaseElasticOut::create(MoveBy::create(duration, Vec2(dx, 0)), 1.0f);
}

}  // namespace

Scene* MakeScene::createScene() {
  MakeScene* layer = MakeScene::create();
  if (!layer) {
    logAt(LogLevel::Error, "MakeScene: the cooking step could not be built");
    return nullptr;
  }
  Scene* scene = Scene::create();
  scene->addChild(layer);
  return scene;
}

MakeScene* MakeScene::create() { return createObject<MakeScene>(); }

MakeScene::~MakeScene() = default;

bool MakeScene::init() {
  if (!GameBaseScene::init()) return false;
  initUI();
  return true;
}

void MakeScene::initUI() {
  AdapterScreen* adapter = AdapterScreen::getInstance();
  m_bgSprite = Sprite::create("images/make/bg.jpg");
  adapter->setExactPosition(m_bgSprite, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign, kBorderDesign);
  addToBGLayer(m_bgSprite, 0);

  m_layout = ui::readLayout(kLayout);
  if (m_layout) {
    addToUILayer(m_layout, 0);
    m_nextButton = ui::findWidget<ui::Button>(m_layout, "btn_next");
    if (m_nextButton) {
      m_nextButton->setTag(kNextTag);
      m_nextButton->setVisible(false);
      m_nextButton->setTouchHandler(
          [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
    }
    if (auto* coins = ui::findWidget<ui::TextAtlas>(m_layout, "number")) {
      coins->setString(String::format("%d", CoinWallet::balance())->str());
      coins->setPositionX(coins->positionX() - 10);
    }
  }

  Sprite* stove = Sprite::create("images/make/stove.png");
  stove->setPosition(adapter->getExactPostion(kStoveAt));
  stove->setTag(kStoveTag);
  addToContentLayer(stove, 10);
  // In content layer coordinates: 205 left to 175 right of the stove's position, and 70 to 270
  // above it. It is worked out once, so the stove must not move afterwards.
  m_potRect = Rect(stove->positionX() - 155 - 50, stove->positionY() + 120 - 50, 380, 200);

  m_fire = Sprite::create("images/make/fire0.png");
  m_fire->setAnchor(Vec2(0.5f, 0.3f));
  m_fire->setPosition(kFireAt);
  // Visibility doubles as the burning flag that onExit reads.
  m_fire->setVisible(false);
  stove->addChild(m_fire);

  m_pot = Sprite::create("images/make/pot_under.png");
  m_pot->setAnchor(Vec2(0.5f, 0));
  m_pot->setPosition(kPotAt);
  stove->addChild(m_pot);
  Sprite* rim = Sprite::create("images/make/pot_up.png");
  rim->setAnchor(Vec2(0, 0));
  // Far above the z of 0 and 2 used in the pot, so whatever falls in passes behind the rim.
  m_pot->addChild(rim, 1000);

  m_switch = makeToolOrStandIn("images/make/on.png");
  m_switch->setPosition(kSwitchAt);
  m_switch->setTag(kSwitchTag);
  m_switch->setDelegate(this);
  m_switch->setIsMove(false);
  // Stays locked until showHand opens it after the last ingredient.
  m_switch->cancelEvent(true);
  stove->addChild(m_switch);

  chooseFruit();

  // The order of these calls is the order of the hints: checkTouchThree shakes the first visible
  // tool of the current set. The last argument puts a tool below or above kToolSetLine.
  addIngredientTool("images/make/gum2.png", kGumTag, Vec2(320, 150), Vec2(0.5f, 1), kBorderDesign, kBorderTop,
                    -kOffStage, 10);
  addIngredientTool("images/make/sugar.png", kSugarTag, Vec2(0, 150), Vec2(1, 1), kBorderRight, kBorderTop,
                    -kOffStage, 10);
  addIngredientTool("images/make/chicle_base.png", kChicleBaseTag, Vec2(320, 150), Vec2(0.5f, 1),
                    kBorderDesign, kBorderTop, kOffStage, 20);
  addIngredientTool("images/make/water.png", kWaterTag, Vec2(0, 150), Vec2(0, 1), kBorderLeft, kBorderTop,
                    kOffStage, 20);
  addIngredientTool("images/make/rice_syrup.png", kRiceSyrupTag, Vec2(0, 150), Vec2(1, 1), kBorderRight,
                    kBorderTop, kOffStage, 20);

  auto* tilt = AccelerationListener::create([this](Acceleration* a, Event* e) { didAccelerate(a, e); });
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(tilt, this);
}

// Settles make_fruit, m_tasteCount and m_tastePath. It works on a copy of the chosen names, so
// trimming them to the pot's size leaves the player's choice whole.
void MakeScene::chooseFruit() {
  std::vector<std::string> names = g_vChooseTaste;
  if (names.empty()) {
    logAt(LogLevel::Warn, "MakeScene: no ingredients chosen; taking those of flavour %d", g_waste_index);
    names = ingredientsOf(g_waste_index);
  }
  if (names.size() > make_fruit.size()) {
    logAt(LogLevel::Warn, "MakeScene: %zu ingredients chosen; the pot takes the first %zu", names.size(),
          make_fruit.size());
    names.resize(make_fruit.size());
  }
  m_tasteCount = static_cast<int>(names.size());
  // Entries past m_tasteCount keep whatever they held, so readers must test the index against the
  // count first.
  for (size_t i = 0; i < names.size(); ++i) make_fruit[i] = names[i];

  if (m_tasteCount > 1) {
    const int entry = checkTasteNumIsMix(g_waste_index);
    m_tastePath = entry >= 0 ? makeTastePath[static_cast<size_t>(entry)] : kMixWord;
  } else if (m_tasteCount == 1) {
    m_tastePath = make_fruit[0];
  } else {
    // Nothing to show on the plate; the pot still stirs something.
    logAt(LogLevel::Warn, "MakeScene: no flavour at all; one empty plate and the mixed stir");
    m_tastePath = kMixWord;
  }
}

ToolSprite* MakeScene::addIngredientTool(const char* picture, int tag, Vec2 at, Vec2 anchor, int flagsX,
                                         int flagsY, float startOffsetX, int toolSet) {
  ToolSprite* tool = makeToolOrStandIn(picture);
  AdapterScreen::getInstance()->setExactPosition(tool, at.x, at.y, anchor, toBorderType(flagsX),
                                                 toBorderType(flagsY));
  tool->setPositionX(tool->positionX() + startOffsetX);
  tool->setTag(tag);
  tool->setDelegate(this);
  tool->addRect(m_potRect);
  tool->cancelEvent(true);
  tool->setUserValue(toolSet);
  addToContentLayer(tool, 0);
  m_hintTools.push_back(tool);
  return tool;
}

// Gives null both for an absent tag and for a node of another type. A poured tool is only hidden,
// so it is still found here.
ToolSprite* MakeScene::toolByTag(int tag) const {
  return dynamic_cast<ToolSprite*>(m_pContentLayer->childByTag(tag));
}

int MakeScene::checkTasteNumIsMix(int flavour) const {
  const auto found = std::find(makeTasteNum.begin(), makeTasteNum.end(), flavour);
  return found == makeTasteNum.end() ? -1 : static_cast<int>(found - makeTasteNum.begin());
}

void MakeScene::onEnter() { GameBaseScene::onEnter(); }

void MakeScene::onEnterTransitionDidFinish() {
  GameBaseScene::onEnterTransitionDidFinish();
  toolAdd();
  schedule(&MakeScene::checkStep, 0.5f);
  schedule(&MakeScene::checkTouchThree, 3.0f);
}

void MakeScene::onExit() {
  GameBaseScene::onExit();
  // A fire still burning when the step is left (start over) must not keep its loop, nor the
  // loop slot that the later screens' loops need.
  if (m_fire && m_fire->isVisible()) AudioHelp::getInstance()->stopLoofEffect();
}

// The gum's arrival stands for the whole first set, which works because the sugar and the plate
// slide for the same second.
void MakeScene::toolAdd() {
  AudioHelp::getInstance()->playEffect("slide.mp3");
  if (ToolSprite* gum = toolByTag(kGumTag))
    gum->runAction(Sequence::create(slideIn(kOffStage, 1.0f), Call::create([this] { firstSetArrived(); })));
  if (ToolSprite* sugar = toolByTag(kSugarTag)) sugar->runAction(slideIn(kOffStage, 1.0f));
  addFuritToStoven(0);
}

void MakeScene::firstSetArrived() {
  for (int tag : {kGumTag, kSugarTag})
    if (ToolSprite* tool = toolByTag(tag)) tool->cancelEvent(false);
  showHand1();
  addTitle(0);
}

// Brings in plate n and stores n as its user value, from which pourPlate and plateEnd learn which
// fruit it carries. With two flavours plateEnd asks for plate 1 after plate 0 and then stops; with
// none, plate 0 comes in bare.
void MakeScene::addFuritToStoven(int n) {
  ToolSprite* plate = makeToolOrStandIn("images/make/plate0.png");
  AdapterScreen::getInstance()->setExactPosition(plate, 0, 240, Vec2(0, 1), kBorderLeft, kBorderTop);
  addToContentLayer(plate, 0);
  plate->addRect(m_potRect);
  plate->setDelegate(this);
  plate->setTag(kPlateTag);
  plate->setUserValue(n);
  plate->setPositionX(plate->positionX() - kOffStage);
  plate->runAction(slideIn(kOffStage, 1.0f));
  if (n >= 0 && n < m_tasteCount) {
    Sprite* fruit = Sprite::create(
        String::format("images/make/plate_%s.png", make_fruit[static_cast<size_t>(n)].c_str())->str());
    fruit->setAnchor(Vec2(0, 0));
    plate->addChild(fruit);
  }
}

// Water and syrup land after 0.5 seconds and the chicle base after 1, so its callback is the one
// that unlocks all three.
void MakeScene::_toolAdd() {
  AudioHelp::getInstance()->playEffect("slide.mp3");
  if (ToolSprite* chicle = toolByTag(kChicleBaseTag))
    chicle->runAction(
        Sequence::create(slideIn(-kOffStage, 1.0f), Call::create([this] { secondSetArrived(); })));
  for (int tag : {kWaterTag, kRiceSyrupTag})
    if (ToolSprite* tool = toolByTag(tag)) tool->runAction(slideIn(-kOffStage, 0.5f));
}

void MakeScene::secondSetArrived() {
  for (int tag : {kChicleBaseTag, kWaterTag, kRiceSyrupTag})
    if (ToolSprite* tool = toolByTag(tag)) tool->cancelEvent(false);
}

// The plates together, the sugar and the gum add one each, giving 3; the jump to 4 keeps the next
// tick from sliding the second set in again. Its three tools bring the count to 7. The tests are
// for equality, so an ingredient that counted twice could step past them.
void MakeScene::checkStep(float) {
  log("m_istep----->%d", m_istep);
  if (m_istep == 3) {
    m_istep = 4;
    _toolAdd();
  }
  if (m_istep == 7) {
    m_istep = 8;
    unschedule(&MakeScene::checkStep);
    showHand();
  }
}

// The first tick after a touch only arms the hint and the next one shakes, so the wait is between
// 3 and 6 seconds. With ticks at 3, 6 and 9, a touch at 4 arms at 6 and shakes at 9.
void MakeScene::checkTouchThree(float) {
  if (!m_hintArmed) {
    m_hintArmed = true;
    return;
  }
  const bool firstSet = m_istep < 3;
  for (ToolSprite* tool : m_hintTools) {
    if (!tool->isVisible()) continue;
    if (firstSet && tool->userValue() < kToolSetLine) {
      ActionUtils::shakeNode(tool, 2.0f, 3);
      return;
    }
    if (!firstSet && tool->userValue() > kToolSetLine) {
      ActionUtils::shakeCup(tool, 2.0f, 3);
      return;
    }
  }
}

// The extra 50 is added in world space, before the conversion to the content layer where the hand
// moves. Zero when there is no stove.
Vec2 MakeScene::potMouth() const {
  Node* stove = m_pContentLayer->childByTag(kStoveTag);
  if (!stove) return Vec2::Zero;
  return m_pContentLayer->toLocal(stove->toWorld(kPotMouth) + Vec2(0, 50));
}

void MakeScene::showHand1() {
  Node* plate = m_pContentLayer->childByTag(kPlateTag);
  if (m_hand || !plate || !m_pContentLayer->childByTag(kStoveTag)) return;
  const Vec2 start = plate->position() + Vec2(50, -50);
  const Vec2 end = potMouth();
  m_hand = Sprite::create(kHandPicture);
  m_hand->setAnchor(kHandAnchor);
  m_hand->setPosition(start);
  addToContentLayer(m_hand, 100);
  m_hand->runAction(RepeatForever::create(Sequence::create(MoveTo::create(2.0f, end), Hide::create(),
                                                           MoveTo::create(2.0f, start), Show::create())));
}

// The switch is unlocked after the early return, so m_hand must be null by now; onTouchDown clears
// it when a tool is touched.
void MakeScene::showHand() {
  if (m_hand) return;
  Node* stove = m_pContentLayer->childByTag(kStoveTag);
  m_hand = Sprite::create(kHandPicture);
  m_hand->setAnchor(kHandAnchor);
  m_hand->setPosition(kSwitchHandAt);
  if (stove) {
    stove->addChild(m_hand, 100);
  } else {
    addToContentLayer(m_hand, 100);
  }
  m_switch->cancelEvent(false);
  MoveBy* push = MoveBy::create(0.5f, Vec2(-40, 0));
  ScaleBy* press = ScaleBy::create(0.25f, 0.8f, 1.0f);
  // The reverses run in opposite order, so every round ends at the starting place and size and the
  // hand does not drift.
  m_hand->runAction(RepeatForever::create(Sequence::create(push, press, press->reverse(), push->reverse())));
}

void MakeScene::addTitle(int which) {
  if (which == 0) {
    m_title = Sprite::create("tovi_studio/studio_ui/make/font_add_ingredients.png");
    AdapterScreen::getInstance()->setExactPosition(m_title, 320, -350, Vec2(0.5f, 1), kBorderDesign,
                                                   kBorderTop);
    addToContentLayer(m_title, 20);
    ActionUtils::dropOut(m_title, Vec2(0, -500), 1.0f);
  } else if (which == 1) {
    if (!m_title) {
      showLadie();
      return;
    }
    // The picture changes while the title is out of sight, and the ladle is called as the title
    // starts back down, not after it lands.
    ActionUtils::dropOut(m_title, Vec2(0, 500), 1.0f, Call::create([this] {
                           m_title->setTextureFile("tovi_studio/studio_ui/make/font_mix_ingredients.png");
                           ActionUtils::dropOut(m_title, Vec2(0, -500), 1.0f);
                           showLadie();
                         }));
  }
}

void MakeScene::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  if (phase != ui::TouchPhase::Ended) return;
  if (isNextButton(sender, kNextTag)) SingleTon<SceneManager>::getInstance()->enterMakeBatterScene();
}

void MakeScene::nextStep() {
  log("next");
  hideNextButton();
}

void MakeScene::didAccelerate(Acceleration* acceleration, Event*) {
  if (!acceleration) return;
  log("%f", acceleration->x);
  // An x reading of 0.5 becomes 100, on the scale of the pour limits and of the degrees a waiting
  // vessel turns. Unarmed readings are dropped, so a tilt zeroed by dropGum stays zero while the
  // hint rocks.
  if (m_tiltArmed) m_tilt = acceleration->x * 200;
}
