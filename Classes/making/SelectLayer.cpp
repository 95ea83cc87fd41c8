/*
 * Builds one bottle sprite for each entry of tastPath, shows them in a sideways grid and turns a
 * tap into the chosen flavour. The bottles are filled before the screen is laid out, because the
 * adapter and the cards are made from them, and a bottle's place in the vector is its flavour
 * index throughout. The grid's enabled state is the shared gate: it is off during the opening
 * scroll, and a tap on a bottle shuts it until the flying balls, a pop-up, the gift house or a
 * falling badge opens it again. The choice leaves through g_vChooseTaste and g_waste_index.
 */
#include "making/SelectLayer.h"

#include <cstdlib>

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/render/menu/MenuItem.h"
#include "engine/runtime/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetSearch.h"
#include "making/FlavourCatalogue.h"
#include "progress/CoinWallet.h"
#include "progress/GiftLayer.h"
#include "progress/LockedItemOffers.h"
#include "progress/TaskItemController.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/PlixPopLayer.h"
#include "shell/SceneManager.h"
#include "shell/StartOverQuestion.h"
#include "widgets/DravGridView.h"
#include "widgets/PlixSimpleAdapter.h"

using namespace engine;

namespace {

const char* const kLayout = "tovi_studio/choose_flavors.json";
const char* const kFlavourCategory = "taste";
// Where the row starts, where the opening scroll runs to, and back.
constexpr float kStartOffset = -520;
constexpr float kOpeningOffset = -1020;

// The position is in the parent's own coordinates, and z orders the child among its siblings. The
// child is returned so that the caller can tag it for a later lookup.
Sprite* childSprite(Sprite* parent, const std::string& path, Vec2 anchor, Vec2 position, int z) {
  Sprite* child = Sprite::create(path);
  child->setAnchor(anchor);
  child->setPosition(position);
  parent->addChild(child, z);
  return child;
}

// Half the content size is a point in the node's own space, so it suits a child's position or a
// toWorld call on that same node.
Vec2 centreOf(const Node* node) {
  return Vec2(node->contentSize().width / 2, node->contentSize().height / 2);
}

}  // namespace

SelectLayer* SelectLayer::create() { return createObject<SelectLayer>(); }

bool SelectLayer::init() {
  if (!BaseLayer::init()) return false;
  initData();
  initUI();
  lastTapped = -1;
  return true;
}

// The catalogue lookup gives a row number, so row 0 counts as a match and only a negative result
// means no match.
bool SelectLayer::checkFix(int index) const { return twoIngredientRow(index) >= 0; }

bool SelectLayer::checkSeveral(int index) const { return mixedRow(index) >= 0; }

// Stacks each bottle by z: shadow -1, flavour picture 5, glass front 10, label 20. The ball goes
// at 50, before the glass, or at 5, behind it, for flavours with several ingredients. Clearing
// first keeps vector places equal to flavour indexes if this runs again.
void SelectLayer::initData() {
  bottles.clear();
  const Vec2 centre(0.5f, 0.5f);
  const Vec2 corner(0, 0);
  for (int i = 0; i < static_cast<int>(tastPath.size()); ++i) {
    const char* name = tastPath[static_cast<size_t>(i)].c_str();
    Sprite* bottle = Sprite::create("images/select/glass_bottle0.png");
    childSprite(bottle, "images/select/glass_shadow.png", corner, Vec2(0, 0), -1);
    childSprite(bottle, String::format("images/select/%s.png", name)->str(), centre, Vec2(134, 115), 5);
    childSprite(bottle, "images/select/glass_bottle1.png", corner, Vec2(0, 0), 10);

    std::string labelPath;
    std::string ballPath;
    float labelX = 130;
    int ballZ = 50;  // a single flavour's ball lies in front of the glass
    // The two-ingredient table is asked first, then the mixed one; a flavour in neither uses its
    // own tastPath name for both label and ball.
    if (const int pair = twoIngredientRow(i); pair >= 0) {
      const auto& names = fixTast_s[static_cast<size_t>(pair)];
      labelPath = String::format("images/select/%s_%s_1.png", names[0].c_str(), names[1].c_str())->str();
      ballPath = String::format("images/select/one_%s_%s.png", names[0].c_str(), names[1].c_str())->str();
      labelX = 125;
      ballZ = 5;
    } else if (const int mix = mixedRow(i); mix >= 0) {
      const auto& names = severalTast_s[static_cast<size_t>(mix)];
      labelPath =
          String::format("images/select/%s_%s_%s_1.png", names[0].c_str(), names[1].c_str(), names[2].c_str())
              ->str();
      ballPath =
          String::format("images/select/one_%s.png", names[static_cast<size_t>(std::rand() % 2)].c_str())
              ->str();
      labelX = 135;
      ballZ = 5;
    } else {
      labelPath = String::format("images/select/%s_1.png", name)->str();
      ballPath = String::format("images/select/one_%s.png", name)->str();
    }
    childSprite(bottle, labelPath, centre, Vec2(labelX, -11), 20);
    // The tag lets typeItemClick find this ball later and reuse its texture for the flying copies.
    childSprite(bottle, ballPath, centre, centreOf(bottle), ballZ)->setTag(kBallTag);
    bottles.push_back(bottle);
  }
}

// The z values, not the order of adding, decide what covers what: background 0, grid 7, layout 10.
// The background must still be placed before the grid, whose height is read from it.
void SelectLayer::initUI() {
  ui::Widget* layout = ui::readLayout(kLayout);
  addChild(layout, 10);
  coinCounter = ui::findWidget<ui::TextAtlas>(layout, "number");
  if (coinCounter) {
    showCoins();
    coinCounter->setPositionX(coinCounter->positionX() - 10);
  }

  Sprite* background = Sprite::create("images/select/bg_choose.jpg");
  AdapterScreen::getInstance()->setExactPosition(background, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  addChild(background);

  grid = DravGridView::create(Size(Director::getInstance()->getVisibleSize().width, 621));
  grid->setDirection(DravGridView::Direction::Horizontal);
  grid->rows = 1;
  grid->hSpacing = 10;
  grid->marginTop = 200;
  grid->marginLeft = 100;
  grid->marginRight = 100;
  // Taps stay off until fontAction's delayed call to enableGrid.
  grid->setEnable(false);
  AdapterScreen::getInstance()->setExactPosition(grid, 0, 250, Vec2(0, 0), kBorderLeft, kBorderBottom);
  addChild(grid, 7);
  // The row sits at one height of the background picture on every screen shape.
  grid->setPositionY(toLocal(background->toWorld(Vec2(0, 328))).y);

  adapter = PlixSimpleAdapter::create(bottles);
  adapter->setItemType(0);
  grid->setAdapter(adapter);
  grid->setItemClickCall([this](int tag, MenuItem* item, int index) { typeItemClick(tag, item, index); });
  grid->getScrollView()->setBounce(true);
  grid->snapToStep = false;

  nextButton = ui::findWidget<ui::Button>(layout, "btn_next");
  if (nextButton) {
    nextButton->setTag(kNextTag);
    // Hidden until a flavour has been picked, so the player cannot move on without a choice.
    nextButton->setVisible(false);
    nextButton->setTouchHandler(
        [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
  }

  sparkle = ParticleSystem::create("particle/knifeParticl.plist");
  sparkle->setParticleSpace(ParticleSpace::Emitter);

  grid->getScrollView()->setContentOffset(Vec2(kStartOffset, 0), false);

  // Card files count from 0 like the flavours, so bottles[3] gets card3.png. The anchor lies at 3%
  // of the card's height, so the swing started in typeItemClick turns about its foot rather than
  // its middle.
  for (int i = 0; i < static_cast<int>(bottles.size()); ++i) {
    Sprite* bottle = bottles.at(static_cast<size_t>(i));
    Sprite* card = childSprite(bottle, String::format("images/select/flavor_card/card%d.png", i)->str(),
                               Vec2(0.48f, 0.03f), Vec2(127, 337), 0);
    card->setTag(kCardTag);
  }
}

void SelectLayer::onEnter() {
  BaseLayer::onEnter();
  // Lays the bottles out again, so the badges show the lock state of now.
  grid->refresh();
  // Does nothing if the title is still there, so entering again does not drop a second one.
  showTap();
}

// The opening scroll waits for the transition to end, so it is not spent while the scene is still
// coming in.
void SelectLayer::onEnterTransitionDidFinish() {
  BaseLayer::onEnterTransitionDidFinish();
  chooseAction();
  showCoins();
}

void SelectLayer::onExit() { BaseLayer::onExit(); }

void SelectLayer::showCoins() {
  if (coinCounter) coinCounter->setString(String::format("%d", CoinWallet::balance())->str());
}

void SelectLayer::enableGrid() { grid->setEnable(true); }

void SelectLayer::showTap() {
  if (title) return;
  title = Sprite::create("tovi_studio/studio_ui/choose_flavor/font_choose_a_flavor.png");
  AdapterScreen::getInstance()->setExactPosition(title, 320, -450, Vec2(0.5f, 1), kBorderDesign, kBorderTop);
  addToContentLayer(title, 20);
  ActionUtils::dropOut(title, Vec2(0, -500), 1.0f);
}

// The title pointer stays set until the move has ended, so showTap creates no second title
// meanwhile. The callback works on its own copy of the pointer and clears the member only if it
// still names that sprite.
void SelectLayer::hideTap() {
  if (!title) return;
  Sprite* leaving = title;
  ActionUtils::dropOut(leaving, Vec2(0, 500), 1.0f, Call::create([this, leaving] {
                         leaving->removeFromParent();
                         if (title == leaving) title = nullptr;
                       }));
}

// The scroll out takes 1.0 s and rests until 1.5 s. Then fontAction scrolls back in 0.5 s and
// enables the grid 1.0 s after its own start, so taps count from about 2.5 s on.
void SelectLayer::chooseAction() {
  grid->getScrollView()->animateContentOffset(Vec2(kOpeningOffset, 0), 1.0f);
  runAction(Sequence::create(Delay::create(1.5f), Call::create([this] { fontAction(); })));
}

void SelectLayer::fontAction() {
  grid->getScrollView()->animateContentOffset(Vec2(0, 0), 0.5f);
  runAction(Sequence::create(Delay::create(1.0f), Call::create([this] { enableGrid(); })));
}

void SelectLayer::setChooseData(int index) { g_vChooseTaste = ingredientsOf(index); }

void SelectLayer::typeItemClick(int, MenuItem* item, int index) {
  if (index < 0 || index >= static_cast<int>(bottles.size()) || !item) {
    logAt(LogLevel::Warn, "SelectLayer: no bottle %d", index);
    return;
  }
  // A locked bottle never reaches the choice below. With 7 coins the player gets the pop-up, with
  // 8 the gift house, and the grid stays off until that path calls enableGrid.
  if (!TaskItemController::getInstance()->isItemTaskUnLocked(kFlavourCategory, index)) {
    grid->setEnable(false);
    if (CoinWallet::balance() < kGiftHouseCoins) {
      showCoinsMissing();
    } else {
      openGiftHouse();
    }
    return;
  }

  // The swing repeats forever, so the earlier card must be stopped and set upright here; otherwise
  // two cards would swing at once.
  for (Sprite* bottle : bottles) {
    if (Node* card = bottle->childByTag(kCardTag)) {
      card->stopAllActions();
      card->setRotation(0);
    }
  }
  if (Node* card = bottles.at(static_cast<size_t>(index))->childByTag(kCardTag)) {
    card->runAction(
        RepeatForever::create(Sequence::create(RotateTo::create(1.5f, 10), RotateTo::create(1.5f, -10))));
  }
  grid->setEnable(false);
  setChooseData(index);
  g_waste_index = index;
  // lastTapped holds an index only while that bottle's balls are flying. Their last callback
  // resets it and enables the grid, so a repeat needs no second set.
  if (lastTapped == index) return;

  hideTap();
  lastTapped = index;
  auto* ball = dynamic_cast<Sprite*>(bottles.at(static_cast<size_t>(index))->childByTag(kBallTag));
  // Goes through world coordinates because the balls are children of this layer, not of the
  // scrolling item, and so do not move with the row.
  const Vec2 from = toLocal(item->toWorld(centreOf(item)));
  for (int k = 0; k < 3; ++k) {
    Sprite* flying = ball ? Sprite::create(ball->texture()) : Sprite::create();
    flying->setPosition(from);
    addChild(flying, 10);
    // The jump has no net displacement: each ball rises 300 and lands where it began. Starts are
    // 0.25 s apart, so the third runs from 0.5 s to 1.5 s and its end reopens the grid. The call
    // comes after RemoveSelf and therefore uses only the layer, not the ball.
    std::vector<Action*> steps = {Delay::create(0.25f * k), JumpBy::create(1.0f, Vec2(0, 0), 300, 1),
                                  RemoveSelf::create()};
    if (k == 2) {
      steps.push_back(Call::create([this] {
        lastTapped = -1;
        enableGrid();
      }));
    }
    flying->runAction(Sequence::create(steps));
  }

  // There is one emitter for all bottles. It must leave its old parent before it gets a new one,
  // and the RefPtr keeps it alive in between; false asks for removal without cleanup.
  sparkle->removeFromParent(false);
  sparkle->setVisible(true);
  sparkle->setPosition(centreOf(item));
  sparkle->setScale(1.5f);
  item->addChild(sparkle.get(), 4);
  AudioHelp::getInstance()->playEffect("choose.mp3");
  // The button hops only when it first appears; later choices leave it as it is.
  if (nextButton && !nextButton->isVisible()) {
    nextButton->setVisible(true);
    ActionUtils::jumpAction(nextButton, 3, nullptr, 0);
  }
}

void SelectLayer::showCoinsMissing() {
  log("do task");
  // A false result means that no pop-up will call back, so the grid is enabled here at once.
  if (!showCoinsPopUp(
          this, [this] { enableGrid(); }, "CLICK"))
    enableGrid();
}

void SelectLayer::openGiftHouse() {
  auto closed = [this](GiftLayer* house, const std::vector<ItemInfo>& unlocked) {
    giftHouseClosed(house, unlocked);
  };
  // The leading :: is needed because the member function of the same name hides the free function.
  if (!::openGiftHouse(this, closed)) enableGrid();
}

// Purchases may have changed the balance, so the counter is written again before the badges fall.
// Bottles without a badge child are skipped.
void SelectLayer::giftHouseClosed(Node* giftHouse, const std::vector<ItemInfo>& unlocked) {
  giftHouse->removeFromParent();
  showCoins();
  bool anyBadge = false;
  for (const ItemInfo& item : unlocked) {
    // Only flavours are bottles; machines and decorations share their index numbers.
    if (item.name != kFlavourCategory) continue;
    if (item.number < 0 || item.number >= static_cast<int>(bottles.size())) continue;
    Node* badge = bottles.at(static_cast<size_t>(item.number))->childByTag(PlixSimpleAdapter::kBadgeTag);
    if (!badge) continue;
    dropBadge(item.number, badge);
    anyBadge = true;
  }
  // With a badge falling, the grid comes back when it has fallen.
  if (!anyBadge) enableGrid();
}

// One jiggle takes 0.15 s and runs four times, then the fall takes 0.5 s, so the grid opens after
// about 1.1 s. The jiggle uses absolute targets and ends at p, so repeats do not drift and the
// fall starts from the badge's own place.
void SelectLayer::dropBadge(int index, Node* badge) {
  const Vec2 p = badge->position();
  Action* jiggle = Sequence::create(MoveTo::create(0.05f, p + Vec2(20, 20)),
                                    MoveTo::create(0.05f, p + Vec2(-20, 20)), MoveTo::create(0.05f, p));
  Sprite* bottle = bottles.at(static_cast<size_t>(index));
  Action* fallen = Call::create([this, badge, bottle] {
    Action* burst = Call::create([bottle] {
      ParticleSystem* stars = ParticleSystem::create("particle/decorateParticle.plist");
      stars->setParticleSpace(ParticleSpace::Emitter);
      stars->setRemoveWhenDone(true);
      stars->setPosition(centreOf(bottle));
      // At z 100 the stars lie above the ball at 50. The emitter belongs to the bottle and takes
      // itself out when done.
      bottle->addChild(stars, 100);
      AudioHelp::getInstance()->playEffect("coins.mp3");
    });
    ActionUtils::shakeCup(badge, 0, 3, burst);
    enableGrid();
  });
  badge->runAction(Sequence::create(Repeat::create(jiggle, 4),
                                    EaseSineIn::create(MoveBy::create(0.5f, Vec2(0, -200))), fallen,
                                    FadeOut::create(0.5f)));
}

void SelectLayer::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  if (phase != ui::TouchPhase::Ended || !dynamic_cast<ui::Button*>(sender) || sender->tag() != kNextTag)
    return;
  SingleTon<SceneManager>::getInstance()->enterCutFruit();
}

void SelectLayer::onKeyReleasedCallBack(KeyCode code, Event*) {
  if (code != KeyCode::Back || m_bIsShowDialog) return;
  // The flag is set before the dialog opens so that a second Back press cannot stack another. It
  // is cleared by either answer, or here if no dialog came up.
  m_bIsShowDialog = true;
  if (!showStartOverDialog(this, this, kStartOverDialog)) m_bIsShowDialog = false;
}

void SelectLayer::onNegativeClick(void*) { m_bIsShowDialog = false; }

void SelectLayer::onPositiveClick(void*) {
  m_bIsShowDialog = false;
  // Scenes pushed above the root are dropped first, so they do not remain beneath the home scene.
  Director::getInstance()->popToRootScene();
  SingleTon<SceneManager>::getInstance()->enterHomeScene();
}
