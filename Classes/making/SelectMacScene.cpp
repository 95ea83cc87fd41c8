/*
 * Builds one machine sprite for each slitPos entry and lets the player pick one from a sideways
 * strip. createScene wraps the layer in a physics scene, and init makes the machines before the
 * strip's adapter takes them. Each entry replays an opening scroll, and a timer enables the strip
 * as it ends. A tap on a locked machine disables the strip until the pop-up or gift house is done;
 * a tap on a free one leaves it enabled, stores the index in g_choose_mac_num and reveals the next
 * button, which replaces this scene with the pouring scene.
 */
#include "making/SelectMacScene.h"

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/physics/DebugDrawRequest.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/menu/SpriteMenuItem.h"
#include "engine/runtime/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetSearch.h"
#include "making/FlavourCatalogue.h"
#include "making/PushBallScene.h"
#include "progress/CoinWallet.h"
#include "progress/GiftLayer.h"
#include "progress/TaskItemController.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/PlixPopLayer.h"
#include "shell/StartOverQuestion.h"
#include "widgets/DravGridView.h"
#include "widgets/PlixSimpleAdapter.h"

using namespace engine;

// The number of entries also sets how many machines initData builds. Indexes count from 0 but
// picture files from 1, so entry 7, {153, 31}, belongs to machine8. The extern declaration in the
// header gives this const array external linkage; without it the array would be private to this
// source file.
const std::array<Vec2, 10> slitPos = {{{150, 160},
                                       {150, 160},
                                       {150, 128},
                                       {150, 272},
                                       {150, 127},
                                       {150, 162},
                                       {135, 147},
                                       {153, 31},
                                       {150, 410},
                                       {150, 133}}};

namespace {

const char* const kLayout = "tovi_studio/choose_flavors.json";
// Used both to ask for a machine's lock state and to pick the machines out of the gift house's
// list, so the two must stay the same word.
const char* const kMachineCategory = "mac";
const Vec2 kGravity(0, -1000);
// The strip starts this far along and runs back to its start while the screen opens.
const Vec2 kOpeningOffset(-2000, 0);
constexpr float kOpeningSeconds = 1.0f;
constexpr int kMachineItemType = 1;

Vec2 centreOf(const Node* node) {
  return Vec2(node->contentSize().width / 2, node->contentSize().height / 2);
}

// No z is passed, so parts added later are drawn over earlier ones and the order of calls matters.
Sprite* machinePart(Sprite* machine, const std::string& path, Vec2 anchor, Vec2 position) {
  Sprite* part = Sprite::create(path);
  part->setAnchor(anchor);
  part->setPosition(position);
  machine->addChild(part);
  return part;
}

}  // namespace

// Returns null if the scene or the layer cannot be made, and callers must check for it. A scene
// without a physics world is still returned, just without gravity or outlines.
Scene* SelectMacScene::createScene() {
  Scene* scene = physics::createSceneWithPhysics();
  if (!scene) return nullptr;
  physics::PhysicsWorld* world = physics::physicsWorld(scene);
  // The outlines are a developer's view, shown only when the host was asked for them.
  if (world && physics::isDebugDrawRequested()) world->setDebugDrawMask(physics::kDebugDrawAll);
  if (world) world->setGravity(kGravity);
  SelectMacScene* layer = create();
  if (!layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

SelectMacScene* SelectMacScene::create() { return createObject<SelectMacScene>(); }

bool SelectMacScene::init() {
  if (!GameBaseScene::init()) return false;
  initData();
  initUI();
  return true;
}

// The parts go on from back to front: sugar, closed cover, slit. The first two use corner anchors
// at the corner, so they line up with the machine's picture, while the slit is centred on its
// point from slitPos. Vector places equal machine indexes, which the tap handler and the badge
// code rely on.
void SelectMacScene::initData() {
  m_machines.clear();
  for (int i = 0; i < static_cast<int>(slitPos.size()); ++i) {
    const int n = i + 1;
    Sprite* machine = Sprite::create(String::format("images/select_mac/machine%d.png", n)->str());
    machinePart(machine, String::format("images/select_mac/machine%d_suger.png", n)->str(), Vec2(0, 0),
                Vec2(0, 0));
    machinePart(machine, String::format("images/select_mac/machine%d_close.png", n)->str(), Vec2(0, 0),
                Vec2(0, 0));
    machinePart(machine, String::format("images/select_mac/machine%d_slit.png", n)->str(), Vec2(0.5f, 0.5f),
                slitPos[static_cast<size_t>(i)]);
    m_machines.push_back(machine);
  }
}

// The background has to be placed before the strip, whose height is read from it. If the layout
// fails to load, the button and the coin label stay null, so every later use of them is guarded.
void SelectMacScene::initUI() {
  AdapterScreen* adapter = AdapterScreen::getInstance();
  m_bgSprite = Sprite::create("images/select/bg_choose.jpg");
  adapter->setExactPosition(m_bgSprite, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign, kBorderDesign);
  addToBGLayer(m_bgSprite, 0);

  m_layout = ui::readLayout(kLayout);
  if (m_layout) {
    addToUILayer(m_layout, 0);
    m_nextButton = ui::findWidget<ui::Button>(m_layout, "btn_next");
    m_coinLabel = ui::findWidget<ui::TextAtlas>(m_layout, "number");
  }
  if (m_nextButton) {
    m_nextButton->setTag(kNextTag);
    m_nextButton->setVisible(false);
    m_nextButton->setTouchHandler(
        [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
  }
  if (m_coinLabel) {
    showCoins();
    m_coinLabel->setPositionX(m_coinLabel->positionX() - 10);
  }

  m_gridView = DravGridView::create(Size(Director::getInstance()->getVisibleSize().width, 550));
  m_gridView->setDirection(DravGridView::Direction::Horizontal);
  m_gridView->rows = 1;
  m_gridView->hSpacing = -50;
  m_gridView->marginTop = 0;
  m_gridView->marginLeft = 100;
  m_gridView->marginRight = 100;
  // Only the x from this call lasts; the y is replaced just below by a height taken from the
  // background.
  adapter->setExactPosition(m_gridView, 0, 0, Vec2(0, 0), kBorderLeft, kBorderDesign);
  // Stays off until enableStrip runs at the end of the opening scroll.
  m_gridView->setEnable(false);
  // The strip stands at one height of the background picture on every screen shape.
  m_gridView->setPositionY(m_bgSprite->toWorld(Vec2(0, 378)).y);
  addToContentLayer(m_gridView, 0);

  m_adapter = PlixSimpleAdapter::create(m_machines);
  m_adapter->setItemType(kMachineItemType);
  m_gridView->setAdapter(m_adapter);
  m_gridView->setItemClickCall(
      [this](int tag, MenuItem* item, int index) { typeItemClick(tag, item, index); });
  m_gridView->getScrollView()->setBounce(true);
  m_gridView->snapToStep = false;

  m_choiceParticle = ParticleSystem::create("particle/knifeParticl.plist");
  if (m_choiceParticle) m_choiceParticle->setParticleSpace(ParticleSpace::Emitter);
}

// The strip jumps to -2000 without animation, then runs back to 0 in one second. The enabling
// timer uses the same constant, so changing kOpeningSeconds keeps the two together.
void SelectMacScene::onEnter() {
  GameBaseScene::onEnter();
  // Laid out again so the badges show the lock state of now.
  m_gridView->refresh();
  m_gridView->getScrollView()->setContentOffset(kOpeningOffset, false);
  m_gridView->getScrollView()->animateContentOffset(Vec2(0, 0), kOpeningSeconds);
  scheduleOnce([this](float) { enableStrip(); }, kOpeningSeconds, "view");
  showCoins();
  showTap();
}

void SelectMacScene::onEnterTransitionDidFinish() { GameBaseScene::onEnterTransitionDidFinish(); }

void SelectMacScene::onExit() { GameBaseScene::onExit(); }

void SelectMacScene::nextStep() {
  log("next");
  hideNextButton();
}

void SelectMacScene::showCoins() {
  if (m_coinLabel) m_coinLabel->setString(String::format("%d", CoinWallet::balance())->str());
}

void SelectMacScene::enableStrip() { m_gridView->setEnable(true); }

void SelectMacScene::showTap() {
  // m_title is not cleared in this class, so the title drops in once and entering the scene again
  // does not repeat it.
  if (m_title) return;
  m_title = Sprite::create("tovi_studio/studio_ui/make/font_choose_machine.png");
  AdapterScreen::getInstance()->setExactPosition(m_title, 270, -350, Vec2(0.5f, 1.0f), kBorderDesign,
                                                 kBorderTop);
  addToContentLayer(m_title, 20);
  ActionUtils::dropOut(m_title, Vec2(0, -500), 1.5f);
}

void SelectMacScene::typeItemClick(int, MenuItem* item, int index) {
  // The cast is needed for normalImage below, the picture that hops and carries the sparkle.
  // Another kind of item is refused together with an index out of range.
  auto* spriteItem = dynamic_cast<SpriteMenuItem*>(item);
  if (index < 0 || index >= static_cast<int>(m_machines.size()) || !spriteItem) {
    logAt(LogLevel::Warn, "SelectMacScene: no machine %d", index);
    return;
  }
  if (!TaskItemController::getInstance()->isItemTaskUnLocked(kMachineCategory, index)) {
    // Every way out of the two branches below has to call enableStrip, or the strip would stay
    // dead. A balance of exactly 8 already opens the gift house.
    m_gridView->setEnable(false);
    if (CoinWallet::balance() < kGiftHouseCoins) {
      showCoinsMissing();
    } else {
      openGiftHouse();
    }
    return;
  }

  // Whatever hopped before comes to rest on the strip.
  for (Sprite* machine : m_machines) {
    // Stopping a hop midway leaves the sprite at whatever height it had reached, so the y must be
    // put back as well.
    machine->stopAllActions();
    machine->setPositionY(m_machineBaseY);
  }
  // Tapping the chosen machine again only brings it to rest, with no new hop or sound. The index
  // starts at -1, so a first tap on machine 0 still gets through.
  if (index == m_selectedIndex) return;
  g_choose_mac_num = index;
  m_selectedIndex = index;

  Sprite* picture = spriteItem->normalImage();
  ActionUtils::jumpAction(picture, 3, nullptr, 0);
  if (m_choiceParticle) {
    // The single emitter moves from picture to picture. It has to be detached before addChild, and
    // m_choiceParticle keeps it alive while it has no parent.
    m_choiceParticle->removeFromParent(false);
    m_choiceParticle->setVisible(true);
    m_choiceParticle->setPosition(centreOf(picture));
    m_choiceParticle->setScale(1.5f);
    picture->addChild(m_choiceParticle.get(), 4);
  }
  AudioHelp::getInstance()->playEffect("choose.mp3");
  if (m_nextButton && !m_nextButton->isVisible()) {
    m_nextButton->setVisible(true);
    ActionUtils::jumpAction(m_nextButton, 1, nullptr, 0);
  }
}

// The caller has already disabled the strip, so a pop-up that cannot be made must enable it again
// at once. Otherwise that is left to the close callback or to the listener.
void SelectMacScene::showCoinsMissing() {
  log("do task");
  PopDialogLayer* pop = PopDialogLayer::create(Rgba8(0, 0, 0, 180));
  if (!pop) {
    enableStrip();
    return;
  }
  pop->setIsDialog(true);
  pop->setAnchor(Vec2(0, 0));
  addChild(pop, 100);
  pop->closeCallback = [this, pop] {
    pop->removeFromParent();
    enableStrip();
  };
  pop->setListener([this](PlixPopLayer* layer, PlixPopLayer::TouchEventType type) {
    // A finished touch removes the layer here, whereas an automatic close only enables the strip.
    // Other event types are ignored.
    if (type == PlixPopLayer::kEnded) {
      log("CLICK");
      layer->removeFromParent();
      enableStrip();
    } else if (type == PlixPopLayer::kAutoClosed) {
      log("remove");
      enableStrip();
    }
  });
}

// The gift house reports through closeCallback with the items it unlocked, and removing it is left
// to giftHouseClosed.
void SelectMacScene::openGiftHouse() {
  GiftLayer* gift = GiftLayer::create(Rgba8(255, 255, 255, 60));
  if (!gift) {
    enableStrip();
    return;
  }
  gift->setAnchor(Vec2(0, 0));
  addChild(gift, 100);
  gift->closeCallback = [this, gift](std::vector<ItemInfo> unlocked) { giftHouseClosed(gift, unlocked); };
}

// The strip is enabled straight away, without waiting for the badges to fall. The coin label is
// written again because the visit may have cost coins.
void SelectMacScene::giftHouseClosed(Node* giftHouse, const std::vector<ItemInfo>& unlocked) {
  enableStrip();
  giftHouse->removeFromParent();
  showCoins();
  for (const ItemInfo& item : unlocked) {
    // Flavours and decorations share the machines' index numbers; only machines count here.
    if (item.name != kMachineCategory) continue;
    if (item.number < 0) continue;
    if (item.number >= static_cast<int>(m_machines.size())) break;
    Sprite* machine = m_machines.at(static_cast<size_t>(item.number));
    if (Node* badge = machine->childByTag(PlixSimpleAdapter::kBadgeTag)) dropBadge(machine, badge);
  }
}

// Two rocks of 0.3 s and a fall of 0.5 s bring the badge to the rocked callback after about 1.1 s;
// the shake and the fade then start together. The rocking moves to absolute points around p, so
// the fall of 200 starts exactly from the badge's own place.
void SelectMacScene::dropBadge(Sprite* machine, Node* badge) {
  const Vec2 p = badge->position();
  Action* rocked = Call::create([this, badge, machine] {
    Action* burst = Call::create([machine] {
      ParticleSystem* stars = ParticleSystem::create("particle/decorateParticle.plist");
      // Without the particle file only the stars are left out; the coin sound still plays.
      if (stars) {
        stars->setRemoveWhenDone(true);
        stars->setPosition(centreOf(machine));
        machine->addChild(stars, 30);
      }
      AudioHelp::getInstance()->playEffect("coins.mp3");
    });
    ActionUtils::shakeCup(badge, 0.5f, 3, burst);
    enableStrip();
  });
  badge->runAction(Sequence::create(
      {MoveTo::create(0.1f, p + Vec2(20, 20)), MoveTo::create(0.1f, p + Vec2(-20, 20)),
       MoveTo::create(0.1f, p), MoveTo::create(0.1f, p + Vec2(20, 20)),
       MoveTo::create(0.1f, p + Vec2(-20, 20)), MoveTo::create(0.1f, p),
       EaseSineIn::create(MoveBy::create(0.5f, Vec2(0, -200))), rocked, FadeOut::create(0.5f)}));
}

void SelectMacScene::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  if (phase != ui::TouchPhase::Ended || !isNextButton(sender, kNextTag)) return;
  // replaceScene drops this scene instead of keeping it underneath, so there is no going back to
  // it by a pop. If the pouring scene cannot be made, the player stays here and can press the
  // button again.
  if (Scene* pouring = PushBallScene::createScene()) Director::getInstance()->replaceScene(pouring);
}
