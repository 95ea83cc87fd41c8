/*
 * Runs a queue of ingredients past a cutting tool, one fruit at a time. startStep copies the
 * chosen ingredients and opens the tool chooser; a pick comes back through chooseTool and
 * showKnife, which bring in the tool and arm the waiting fruit's drop area. Dropping the fruit
 * leads to touchFrutiEnd, which hands it to the tool, and the fruit's end callback leads to
 * cutEnd, which shows the next fruit or finishes. Fruit and tool may arrive in either order, so
 * waitingFruit and currentKnife link the two paths.
 */
#include "making/CutScene.h"

#include <tuple>

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "making/FlavourCatalogue.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/SceneManager.h"
#include "widgets/ActionHelper.h"
#include "widgets/FruitSprite.h"
#include "widgets/KnifeSprite.h"
#include "widgets/VipKnife.h"

using namespace engine;

namespace {

const char* const kLayout = "tovi_studio/cut_fruit.json";
const char* const kHandPicture = "tovi_studio/studio_ui/make/img_hand.png";
const char* const kBoardName = "_donw";
const char* const kMachineTopName = "_up";
const Vec2 kWaitingPlace(68, 250);
const Vec2 kCuttingPlace(300, 500);
const Vec2 kBoardPlace(347, 430);
const Vec2 kKnifePlace(371.5f, 472);
const Vec2 kMachinePlace(340, 550);
constexpr float kDropSquare = 240;
constexpr float kSlideTime = 1.0f;
constexpr float kElasticPeriod = 0.8f;
constexpr float kKnifeCutSpeed = 0.55f;
constexpr float kMachineCutSpeed = 0.8f;
// One above the machine's top part, which showKnife adds at 10, so a finished fruit slides away in
// front of the machine.
constexpr int kFruitOutOfMachineZ = 11;
constexpr int kLayoutZ = 6;
constexpr int kToolZ = 5;
constexpr int kHintHandZ = 18;
constexpr int kTitleZ = 20;
constexpr int kMachineHandZ = 20;
constexpr int kParticlesZ = 100;

Vec2 adapted(Vec2 designPoint) { return AdapterScreen::getInstance()->getExactPostion(designPoint); }

}  // namespace

Scene* CutScene::createScene() {
  Scene* scene = Scene::create();
  CutScene* layer = CutScene::create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

CutScene* CutScene::create() { return createObject<CutScene>(); }

// The layout has to be loaded here and not in init, because GameLayer::init looks up the buttons
// and the coin label in rootLayout.
CutScene::CutScene() {
  rootLayout = ui::readLayout(kLayout);
  if (rootLayout) addChild(rootLayout, kLayoutZ);
  // A name in neither this list nor the next makes showFruit give up the step, so a new ingredient
  // needs an entry here as well as its pictures.
  for (const char* name :
       {"apple", "banana", "blackcurrant", "chocolate", "cinnamon", "grape", "lemon", "melon", "peach",
        "raspberry", "sour_apple", "strawberry", "vanilla", "watermelon"})
    fruitZorders[name] = kEarlierPiecesOnTop;
  for (const char* name : {"fig", "kiwi_fruit", "lime", "mint_leaf", "orange", "pear", "pineapple"})
    fruitZorders[name] = kLaterPiecesOnTop;
}

CutScene::~CutScene() { releaseInput(); }

bool CutScene::init() {
  if (!GameLayer::init()) return false;
  if (!rootLayout)
    logAt(LogLevel::Error, "CutScene: layout %s is missing; the screen has no buttons", kLayout);
  Sprite* background = Sprite::create("images/cut/bg.jpg");
  if (!background) background = Sprite::create();
  AdapterScreen::getInstance()->setExactPosition(background, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  addChild(background, 0);
  return true;
}

void CutScene::onEnterTransitionDidFinish() {
  GameLayer::onEnterTransitionDidFinish();
  startStep();
}

void CutScene::onExit() {
  // A landing cut short by leaving must not leave the whole app deaf.
  releaseInput();
  GameLayer::onExit();
}

void CutScene::startStep() {
  // A copy, so taking names off the queue leaves the player's choice untouched. A lone ingredient
  // is queued twice: apple alone becomes apple, apple and is cut two times, while two or three
  // names stay as they are.
  fruitQueue = g_vChooseTaste;
  if (fruitQueue.size() == 1) fruitQueue.push_back(fruitQueue.front());
  scheduleOnce(
      [this](float) {
        showKnifeLayer();
        if (fruitQueue.empty()) {
          skipStep("no ingredient was chosen");
          return;
        }
        const std::string first = fruitQueue.front();
        fruitQueue.erase(fruitQueue.begin());
        showFruit(first);
      },
      0.01f, "CutScene.start");
}

std::vector<std::string> CutScene::picturesOf(const std::string& name) {
  std::vector<std::string> pictures{"images/cut/" + name + ".png"};
  const FileUtils& files = FileUtils::instance();
  for (int k = 1;; ++k) {
    std::string piece = String::format("images/cut/%s1_%d.png", name.c_str(), k)->str();
    // The first gap in the numbering ends the list: with pieces 1, 2 and 4 on disk, piece 4 is not
    // picked up.
    if (!files.exists(files.fullPath(piece))) break;
    pictures.push_back(std::move(piece));
  }
  return pictures;
}

std::vector<std::vector<Vec2>> CutScene::cutSegmentsFor(Size piece, int pictureCount) {
  std::vector<std::vector<Vec2>> segments;
  // The count includes the whole picture, so 4 pictures mean 3 parts and 2 cuts. With a piece 300
  // wide and 200 high the cuts lie at x = 100 and 200, and the first runs from (70, 158.5) to
  // (130, 41.5). Below 3 pictures the loop does not run, so a count of 1 never divides by its zero
  // parts.
  const float parts = static_cast<float>(pictureCount - 1);
  for (int k = 1; k <= pictureCount - 2; ++k) {
    const float x = static_cast<float>(k) * piece.width / parts;
    segments.push_back(
        {Vec2(x - 30, piece.height * 0.5f + 58.5f), Vec2(x + 30, piece.height * 0.5f - 58.5f)});
  }
  return segments;
}

void CutScene::showFruit(const std::string& name) {
  fruitsInPlay = 0;
  FruitSprite::lockDrag = false;
  const auto order = fruitZorders.find(name);
  if (order == fruitZorders.end()) {
    skipStep("ingredient \"" + name + "\" has no stacking order for its pieces");
    return;
  }
  const std::vector<std::string> pictures = picturesOf(name);
  // Three pictures are the least that give a cut: the whole one and two pieces. The first piece is
  // loaded to be measured for the cut lines and is not added to the layer.
  Sprite* firstPiece = pictures.size() >= 3 ? Sprite::create(pictures[1]) : nullptr;
  FruitSprite* fruit = firstPiece ? FruitSprite::create(pictures) : nullptr;
  if (!fruit) {
    skipStep("ingredient \"" + name + "\" has no whole picture or fewer than two piece pictures");
    return;
  }

  fruitsInPlay += 1;
  fruit->setFruitZorder(order->second);
  fruit->setOnBoardVec(kCuttingPlace);
  fruit->setName(name);
  fruit->touchEndedInsideCallback = [this](EventSprite* sprite, int tag, Touch* touch) {
    touchFrutiEnd(sprite, tag, touch);
  };
  waitingFruit = fruit;
  armDrop(fruit);
  addChild(fruit, 0);
  fruit->cutEndCallback = [this](FruitSprite* done) { cutEnd(done); };
  fruit->cutStepCallback = [this](FruitSprite*) {
    AudioHelp::getInstance()->playEffect(toolType == 0 ? "cut.mp3" : "advanced_cutter");
  };
  fruit->setCutPos(cutSegmentsFor(firstPiece->contentSize(), static_cast<int>(pictures.size())));
  ActionHelper::show(fruit, adapted(kWaitingPlace), ActionHelper::kLeft, nullptr, kSlideTime, kElasticPeriod);
}

void CutScene::armDrop(FruitSprite* fruit) {
  if (!fruit) return;
  if (!currentKnife) {
    // No tool to cut it yet: a drop anywhere sends the fruit back to wait.
    fruit->setRect(Rect());
    return;
  }
  const Vec2 centre = adapted(kBoardPlace);
  fruit->setRect(Rect(centre.x - kDropSquare / 2, centre.y - kDropSquare / 2, kDropSquare, kDropSquare));
}

void CutScene::chooseTool(ui::Widget*, int type) {
  removeMachineHand();
  toolType = type;
  showKnife(type);
}

void CutScene::nextClick() { SingleTon<SceneManager>::getInstance()->enterMakeScene(); }

void CutScene::iconClick() { hideTitle(); }

// The parts are looked up by name: the free tool has a board only, the machine also has a top, and
// whichever is absent is skipped. On the first pick there is nothing to send out.
void CutScene::slideOutTools() {
  if (currentKnife) {
    currentKnife->setEnable(false);
    ActionHelper::hide(currentKnife, ActionHelper::kRight, nullptr, true);
  }
  for (const char* name : {kBoardName, kMachineTopName}) {
    if (Node* part = childByName(name)) {
      part->setName("");  // the new tool's parts take the name while this one leaves
      ActionHelper::hide(part, ActionHelper::kRight, nullptr, true);
    }
  }
}

void CutScene::showKnife(int type) {
  showTitle();
  AudioHelp::getInstance()->playEffect("swish.mp3");
  scheduleOnce(&CutScene::showHand, 0.5f);
  knifeType = type;
  // Must come before the new parts are added: they carry the same names and the lookup could pick
  // them instead of the old ones. currentKnife also still points to the old tool here.
  slideOutTools();

  KnifeSprite* knife = nullptr;
  Vec2 target;
  if (type == 0) {
    Sprite* board = Sprite::create("images/cut/board_on.png");
    if (!board) board = Sprite::create();
    board->setName(kBoardName);
    addChild(board, 0);
    ActionHelper::show(board, adapted(kBoardPlace), ActionHelper::kRight, nullptr, kSlideTime,
                       kElasticPeriod);
    knife = KnifeSprite::create("images/cut/special_cutter.png");
    if (knife) {
      knife->setCutSpeed(kKnifeCutSpeed);
      knife->setAnchor(Vec2(3.f / 38.f, 131.f / 170.f));
    }
    target = adapted(kKnifePlace);
  } else {
    knife = VipKnife::create("images/cut/cut_machine2.png");
    if (knife) knife->setCutSpeed(kMachineCutSpeed);
    target = adapted(kMachinePlace);
    // The machine is drawn in two layers around its cutter: bottom at 1, cutter at kToolZ (5), top
    // at 10. The bottom takes the board's name, so slideOutTools clears either one the same way.
    for (auto [picture, z, name] : {std::tuple{"images/cut/cut_machine0.png", 1, kBoardName},
                                    std::tuple{"images/cut/cut_machine1.png", 10, kMachineTopName}}) {
      Sprite* part = Sprite::create(picture);
      if (!part) part = Sprite::create();
      part->setName(name);
      addChild(part, z);
      ActionHelper::show(part, target, ActionHelper::kLeft, nullptr, kSlideTime, kElasticPeriod);
    }
  }
  currentKnife = knife;
  if (!knife) {
    logAt(LogLevel::Error, "CutScene: the tool's picture is missing; no tool to cut with");
    return;
  }
  armDrop(waitingFruit);
  // Reached only once a tool exists, because the end of that tool's slide is what normally turns
  // input on again.
  blockInput();
  addChild(knife, kToolZ);
  ActionHelper::show(
      knife, target, ActionHelper::kLeft,
      [this, knife] {
        knife->setLine(Vec2());
        knife->setEndVec(Vec2());
        if (knife == currentKnife) releaseInput();
      },
      kSlideTime, kElasticPeriod);
}

void CutScene::blockInput() {
  inputBlocked = true;
  Director::getInstance()->getEventDispatcher()->setEnabled(false);
}

// The flag records that this scene did the blocking. When it is clear, repeated calls from onExit,
// the destructor or the slide callback do nothing, and a dispatcher disabled elsewhere stays as it
// is.
void CutScene::releaseInput() {
  if (!inputBlocked) return;
  inputBlocked = false;
  if (Director* director = Director::getInstance()) director->getEventDispatcher()->setEnabled(true);
}

void CutScene::showTitle() {
  if (titleSprite) return;
  titleSprite = Sprite::create("tovi_studio/studio_ui/cut_fruit/font_cut_fruit.png");
  if (!titleSprite) return;
  AdapterScreen::getInstance()->setExactPosition(titleSprite, 320, -350, Vec2(0.5f, 1), kBorderDesign,
                                                 kBorderTop);
  addChild(titleSprite, kTitleZ);
  ActionUtils::dropOut(titleSprite, Vec2(0, -500), 1.0f);
}

void CutScene::hideTitle() {
  if (!titleSprite) return;
  Sprite* leaving = titleSprite;
  // Cleared before the animation, so showTitle can bring in a fresh title while the old one is
  // still leaving.
  titleSprite = nullptr;
  ActionUtils::dropOut(leaving, Vec2(0, 500), 1.0f, RemoveSelf::create());
}

void CutScene::showHand(float) {
  if (hintHand) return;
  hintHand = Sprite::create(kHandPicture);
  if (!hintHand) return;
  const Vec2 from = adapted(kWaitingPlace);
  hintHand->setAnchor(Vec2(0.4f, 0.87f));
  hintHand->setPosition(from);
  addChild(hintHand, kHintHandZ);
  // A three-second loop: 1.5 s visible from the waiting place to the cutting place, then 1.5 s
  // back while hidden. It goes on until touchFrutiEnd removes the hand.
  hintHand->runAction(
      RepeatForever::create(Sequence::create(MoveTo::create(1.5f, adapted(kCuttingPlace)), Hide::create(),
                                             MoveTo::create(1.5f, from), Show::create())));
}

void CutScene::touchFrutiEnd(EventSprite* sprite, int, Touch*) {
  auto* fruit = dynamic_cast<FruitSprite*>(sprite);
  if (!fruit || !currentKnife) return;
  currentKnife->setCurrentFruit(fruit);
  // The chooser button stays hidden while a fruit is being cut, so the player cannot swap the tool
  // midway; cutEnd shows it again.
  if (chooseToolButton) chooseToolButton->setVisible(false);
  AudioHelp::getInstance()->playEffect("add.mp3");
  if (hintHand) {
    hintHand->removeFromParent();
    hintHand = nullptr;
  }
  if (toolType != 1) return;
  fruit->hideVector();
  if (machineHand) return;
  machineHand = Sprite::create(kHandPicture);
  if (!machineHand) return;
  machineHand->setAnchor(Vec2(0.41f, 0.88f));
  addChild(machineHand, kMachineHandZ);
  const Vec2 m = adapted(kMachinePlace);
  ActionHelper::runMoveHideAction(machineHand, m + Vec2(200, 0), m + Vec2(200, -200), 1.0f);
}

void CutScene::removeMachineHand() {
  if (!machineHand) return;
  machineHand->removeFromParent();
  machineHand = nullptr;
}

void CutScene::cutEnd(FruitSprite* fruit) {
  if (chooseToolButton) chooseToolButton->setVisible(true);
  // A fruit on its way out must not be armed again by a later showKnife, so the link is dropped;
  // armDrop accepts null.
  if (fruit == waitingFruit) waitingFruit = nullptr;
  if (knifeType == 1) reorderChild(fruit, kFruitOutOfMachineZ);
  ActionHelper::hide(fruit, ActionHelper::kRight, nullptr, true);
  fruitsInPlay -= 1;
  removeMachineHand();
  // showFruit set the count to 1, so it reaches 0 here and the queue moves on. With lemon, orange
  // and lime chosen, startStep shows lemon, the first two calls show orange and lime, and the
  // third finishes.
  if (fruitsInPlay != 0) return;
  if (fruitQueue.empty()) {
    finishStep();
    return;
  }
  // A copy is needed, as erase would shift another name into the place a reference points to.
  const std::string next = fruitQueue.front();
  fruitQueue.erase(fruitQueue.begin());
  showFruit(next);
}

void CutScene::finishStep() {
  if (stepOver) return;
  stepOver = true;
  if (chooseToolButton) chooseToolButton->setEnabled(false);
  if (ParticleSystem* burst = ParticleSystem::create("particle/progressLost.plist")) {
    burst->setParticleSpace(ParticleSpace::Emitter);
    burst->setDuration(1.5f);
    AdapterScreen::getInstance()->setExactPosition(burst, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                   kBorderDesign);
    addChild(burst, kParticlesZ);
  }
  AudioHelp::getInstance()->playEffect("hurrah.mp3");
  ActionUtils::delayTimeAction(
      this, kNextStepDelay, Call::create([] { SingleTon<SceneManager>::getInstance()->enterMakeScene(); }));
}

// Ends the whole step, not just the one ingredient: names still in the queue are not shown.
// stepOver is shared with finishStep, so the scene change is scheduled once.
void CutScene::skipStep(const std::string& why) {
  if (stepOver) return;
  stepOver = true;
  logAt(LogLevel::Error, "CutScene: %s; going on to the cooking step", why.c_str());
  if (chooseToolButton) chooseToolButton->setEnabled(false);
  ActionUtils::delayTimeAction(
      this, kNextStepDelay, Call::create([] { SingleTon<SceneManager>::getInstance()->enterMakeScene(); }));
}
