/*
 * Runs the fruit-cutting screen: a tool popup over a dark veil, then a board, an ingredient and a
 * draggable tool that slide in. Every button is given a tag and reports to `touchEvent`, which
 * switches on that tag. The free choice closes the popup, empties `fruitHolder` and calls
 * `chooseKnife`, which takes the name from the shared list `g_vChooseTaste` and fills `fruit_pos`
 * from the tables before building the sprites. The scene is its tool's delegate: touch-down stores
 * where the tool stood, and touch-up sends it back there.
 */
#include "making/CutFruitScene.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "making/CutFruitTables.h"
#include "making/FlavourCatalogue.h"
#include "shell/AdapterScreen.h"
#include "shell/SceneManager.h"

using namespace engine;

namespace {

constexpr float kSlide = 500;
constexpr float kSlideTime = 0.5f;

template <size_t N>
int indexIn(const std::array<std::string, N>& names, const std::string& name) {
  // Gives the place of the first match, or -1 when the name is absent, so callers must test the
  // sign before using it as an index.
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

Vec2 adapted(Vec2 designPoint) { return AdapterScreen::getInstance()->getExactPostion(designPoint); }

}  // namespace

Scene* CutFruitScene::createScene() {
  Scene* scene = Scene::create();
  CutFruitScene* layer = CutFruitScene::create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

CutFruitScene* CutFruitScene::create() { return createObject<CutFruitScene>(); }

bool CutFruitScene::init() {
  if (!GameBaseScene::init()) return false;
  initUI();
  return true;
}

void CutFruitScene::onEnter() { GameBaseScene::onEnter(); }
void CutFruitScene::onEnterTransitionDidFinish() { GameBaseScene::onEnterTransitionDidFinish(); }
void CutFruitScene::onExit() { GameBaseScene::onExit(); }

void CutFruitScene::listenTo(ui::Button* button, int tag) {
  // A button missing from its layout arrives here as null and is passed over.
  if (!button) return;
  button->setTag(tag);
  button->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
}

void CutFruitScene::initUI() {
  background = Sprite::create("images/cut/bg.jpg");
  // An empty sprite stands in for a missing picture, so the placing and adding below have an
  // object to work on.
  if (!background) background = Sprite::create();
  AdapterScreen::getInstance()->setExactPosition(background, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  addToBGLayer(background, 0);

  layoutRoot = ui::readLayout("tovi_studio/cut_fruit.json");
  if (layoutRoot) {
    addToUILayer(layoutRoot, 0);
    nextButton = ui::findWidget<ui::Button>(layoutRoot, "btn_next");
    toolButton = ui::findWidget<ui::Button>(layoutRoot, "btn_choose_tool");
    listenTo(nextButton, kNextTag);
    listenTo(toolButton, kChooseToolTag);
  }

  // At z 10 the veil lies above the layout at z 0, and the popup is its child, so switching the
  // veil's visibility switches both. Nothing here hides it, so the screen opens with the tool
  // choice. Alpha 180 of 255 is about 70% black.
  veil = ColorLayer::create(Rgba8(0, 0, 0, 180));
  veil->setAnchor(Vec2(0, 0));
  addToUILayer(veil, 10);
  popupRoot = ui::readLayout("tovi_studio/popup_choose_tools.json");
  if (popupRoot) {
    veil->addChild(popupRoot);
    freeButton = ui::findWidget<ui::Button>(popupRoot, "btn_free");
    buyButton = ui::findWidget<ui::Button>(popupRoot, "btn_buy");
    listenTo(freeButton, kFreeTag);
    listenTo(buyButton, kBuyTag);
  }

  // All that `chooseKnife` brings in goes under this one node, so a single call can clear it.
  fruitHolder = Layer::create();
  fruitHolder->setAnchor(Vec2(0, 0));
  addToContentLayer(fruitHolder, 0);
}

void CutFruitScene::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  // Only the end of a touch counts; the phases before it do nothing.
  if (phase != ui::TouchPhase::Ended || !sender) return;
  switch (sender->tag()) {
    case kFreeTag:
      veil->setVisible(false);
      // The board, fruit and tool of an earlier choice go first, or choosing again would pile new
      // ones on top.
      fruitHolder->removeAllChildren();
      chooseKnife(0);
      break;
    case kBuyTag:
      veil->setVisible(false);
      break;
    case kChooseToolTag:
      veil->setVisible(true);
      break;
    case kNextTag:
      SingleTon<SceneManager>::getInstance()->enterSelectMacScene();
      break;
    default:
      break;
  }
}

// Brings in entry `i` of the chosen ingredients. With three entries 0 to 2 are valid; with an
// empty list even 0 is turned away with a warning.
void CutFruitScene::chooseKnife(int i) {
  if (i < 0 || i >= static_cast<int>(g_vChooseTaste.size())) {
    logAt(LogLevel::Warn, "CutFruitScene: no chosen ingredient %d to bring in", i);
    return;
  }
  const std::string& name = g_vChooseTaste[static_cast<size_t>(i)];
  checkFriute(name);

  Sprite* board = Sprite::create("images/cut/board_on.png");
  if (!board) board = Sprite::create();
  board->setPosition(adapted(Vec2(354.5f, 346)));
  fruitHolder->addChild(board);

  const std::string picture = "images/cut/" + name + ".png";
  Sprite* fruit = Sprite::create(picture);
  if (!fruit) fruit = Sprite::create();
  fruit->setPosition(adapted(Vec2(115, 598)));
  fruitHolder->addChild(fruit);
  // Each piece is placed at its resting point, then shifted 500 units aside, and `MoveBy` brings
  // it back. A resting x of 115 starts at -385 and ends at 115 after half a second. The distance
  // shifted and the distance moved must stay equal.
  fruit->setPositionX(fruit->positionX() - kSlide);

  ToolSprite* tool = ToolSprite::create(picture.c_str());
  if (tool) {
    tool->setDelegate(this);
    // The tool cannot be dragged while it slides in; the callback at the end of the board's slide
    // releases it.
    tool->setIsMove(false);
    tool->setPosition(adapted(Vec2(235, 598)));
    fruitHolder->addChild(tool);
    // The board must still be at its resting place here. Its shift to the right comes only after
    // this block.
    tool->addRectByNode(board);
    tool->setPositionX(tool->positionX() - kSlide);
    tool->runAction(MoveBy::create(kSlideTime, Vec2(kSlide, 0)));
  }
  board->setPositionX(board->positionX() + kSlide);

  fruit->runAction(MoveBy::create(kSlideTime, Vec2(kSlide, 0)));
  // The callback belongs to the board's action, not the tool's, so this reference keeps the tool
  // alive until it runs. It may be empty, hence the test inside.
  RefPtr<ToolSprite> movingTool(tool);
  board->runAction(
      Sequence::create(MoveBy::create(kSlideTime, Vec2(-kSlide, 0)), Call::create([movingTool, i] {
                         // Only the first ingredient's tool becomes movable.
                         if (movingTool && i == 0) movingTool->setIsMove(true);
                       })));
}

void CutFruitScene::checkFriute(const std::string& name) {
  // The tables are tried in the order four, three, two, and the first hit wins. The index found in
  // a name table picks the entry in the matching position table, so the two must be kept in the
  // same order. A name found nowhere leaves `fruit_pos` as it was.
  if (const int k = checkFriute4(name); k >= 0) {
    const auto& points = fruit_4_pos[static_cast<size_t>(k)];
    fruit_pos.assign(points.begin(), points.end());
  } else if (const int k3 = checkFriute3(name); k3 >= 0) {
    const auto& points = fruit_3_pos[static_cast<size_t>(k3)];
    fruit_pos.assign(points.begin(), points.end());
  } else if (const int k2 = checkFriute2(name); k2 >= 0) {
    fruit_pos.assign(1, fruit_2_pos[static_cast<size_t>(k2)]);
  } else if (name == "chocolate") {
    fruit_pos.assign(1, fruit_1_pos);
  }
}

int CutFruitScene::checkFriute4(const std::string& name) { return indexIn(fruit_4_name, name); }
int CutFruitScene::checkFriute3(const std::string& name) { return indexIn(fruit_3_name, name); }
int CutFruitScene::checkFriute2(const std::string& name) { return indexIn(fruit_2_name, name); }

// Taken afresh at each touch, so the tool returns to where this drag began.
void CutFruitScene::onTouchDown(ToolSprite* tool, Touch*) { toolStart = tool->position(); }

void CutFruitScene::onTouchUp(ToolSprite* tool, Touch*) {
  tool->cancelEvent(true);
  // The reference in the callback keeps the tool alive until the flight back ends, when the
  // `cancelEvent(true)` above is undone.
  RefPtr<ToolSprite> flying(tool);
  tool->runAction(Sequence::create(MoveTo::create(kSlideTime, toolStart),
                                   Call::create([flying] { flying->cancelEvent(false); })));
}

void CutFruitScene::nextStep() {
  log("next");
  hideNextButton();
}
