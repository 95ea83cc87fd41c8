/*
 * Runs one play-through from rolled dough to paid coin, as a chain of steps in which each one
 * starts the next from a finished action or a callback. Finger moves are counted in onTouchMoved:
 * enough of them end the rolling, which brings the knife and the cuttable slab, and the end of the
 * cut brings the glass and five pieces. Each piece is then dropped on the board, rubbed into a
 * ball and thrown into the glass, and the fifth landing leads on to the coin and the machine
 * choice. The handlers share m_touchEnabled, m_wholeDough, m_moveCount and m_pieceTag, which say
 * whether touches count and whether they work the dough or the piece on the board.
 */
#include "making/MakeBatterScene.h"

#include <cmath>
#include <cstdlib>

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetSearch.h"
#include "making/FlavourCatalogue.h"
#include "making/MakeBatterTables.h"
#include "minigames/GameResult.h"
#include "progress/CoinWallet.h"
#include "progress/RewardCoinFlight.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/SceneManager.h"
#include "widgets/FruitSprite.h"
#include "widgets/SalaSprite.h"
#include "widgets/KnifeSprite.h"
#include "widgets/ParabolaTo.h"

using namespace engine;

bool MakeBatterScene::firstPieceHint = true;

namespace {

const char* const kLayout = "tovi_studio/choose_flavors.json";
const char* const kHandPicture = "images/make/point.png";
// Where the board and the dough start, off the left edge, and where they slide in to.
const Vec2 kOffBoard(-616, 524);
const Vec2 kSlideIn(1000, 0);
// Background point to which both the board and the cut slab move when the glass comes in.
const Vec2 kBoardAside(363, 414);
constexpr float kGlassY = 619;
// The landing points in the glass: x from 90 to 139, at the neck's height.
constexpr int kLandingSpan = 50;
constexpr float kLandingLeft = 90;
constexpr float kLandingHeight = 312;
// Counting moves needed for the whole dough. Its picture changes each 40 moves, so moves 40, 80
// and 120 show batter1, batter2 and batter3, and move 121 ends the rolling.
constexpr int kDoughMoves = 120;
constexpr int kFrameMoves = 40;
constexpr int kBallMoves = 30;
// The counter is set this far below zero once a stage is done, so that moves still coming in
// cannot reach the stage's limit a second time.
constexpr int kParked = -1000;
constexpr int kBallsInGlass = 5;
// A move counts when it exceeds this on at least one axis: (0, 6) counts, (4, 4) does not.
constexpr float kCountingMove = 5;

std::string format(const char* pattern, const std::string& word) {
  return String::format(pattern, word.c_str())->str();
}

Vec2 halfOf(const Node* node) { return Vec2(node->contentSize().width / 2, node->contentSize().height / 2); }

}  // namespace

// The scene is returned even when the layer fails to build; it then holds no dough layer and the
// error is logged. Gravity matters only from ballLanded on, where the balls get their bodies.
Scene* MakeBatterScene::createScene() {
  Scene* scene = physics::createSceneWithPhysics();
  physics::physicsWorld(scene)->setGravity(Vec2(0, -1000));
  if (MakeBatterScene* layer = create()) {
    scene->addChild(layer);
  } else {
    logAt(LogLevel::Error, "MakeBatterScene: the dough screen could not be built");
  }
  return scene;
}

MakeBatterScene* MakeBatterScene::create() { return createObject<MakeBatterScene>(); }

MakeBatterScene::~MakeBatterScene() {
  // The listener's lambdas hold a plain this, so it must not outlive the layer.
  if (m_touchListener) Director::getInstance()->getEventDispatcher()->removeListener(m_touchListener);
}

bool MakeBatterScene::init() {
  if (!GameBaseScene::init()) return false;
  initUI();
  return true;
}

void MakeBatterScene::onEnter() { GameBaseScene::onEnter(); }
void MakeBatterScene::onEnterTransitionDidFinish() { GameBaseScene::onEnterTransitionDidFinish(); }
void MakeBatterScene::onExit() { GameBaseScene::onExit(); }

Vec2 MakeBatterScene::world(Vec2 backgroundPoint) const { return m_bgSprite->toWorld(backgroundPoint); }

// The zone is worked out afresh from the board's present position, so it follows the board when
// that slides in or moves aside. It is not centred: it reaches 45 to the left and 75 to the right,
// 45 down and 55 up.
Rect MakeBatterScene::boardZone() const {
  const Vec2 b = world(m_board->position());
  return Rect(b.x - 45, b.y - 45, 120, 100);
}

void MakeBatterScene::initUI() {
  m_bgSprite = Sprite::create("images/make/bg.jpg");
  AdapterScreen::getInstance()->setExactPosition(m_bgSprite, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  addToBGLayer(m_bgSprite, 0);

  m_layout = ui::readLayout(kLayout);
  addToUILayer(m_layout, 0);
  m_nextButton = ui::findWidget<ui::Button>(m_layout, "btn_next");
  if (m_nextButton) {
    // touchEvent answers only a sender with this tag. The knife gets the same number later, but it
    // lives in another layer and has no part in that check.
    m_nextButton->setTag(kKnifeTag);
    m_nextButton->setVisible(false);
    m_nextButton->setTouchHandler(
        [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
  }
  m_coinLabel = ui::findWidget<ui::TextAtlas>(m_layout, "number");
  if (m_coinLabel) {
    m_coinLabel->setString(String::format("%d", CoinWallet::balance())->str());
    m_coinLabel->setPositionX(m_coinLabel->positionX() - 10);
  }

  m_board = Sprite::create("images/batter/board_on.png");
  m_board->setPosition(kOffBoard);
  m_bgSprite->addChild(m_board);

  m_tasteCount = static_cast<int>(g_vChooseTaste.size());
  for (size_t i = 0; i < g_vChooseTaste.size() && i < makeBatter_fruit.size(); ++i) {
    makeBatter_fruit[i] = g_vChooseTaste[i];
  }
  // The index is checked at both ends before it is cast to size_t, where a negative one would
  // become huge. A mixed dough needs two flavours and a valid index; with two flavours and index
  // -1 the dough takes the first chosen flavour.
  const bool knownFlavour = g_waste_index >= 0 && g_waste_index < static_cast<int>(makeButterTastPath.size());
  if (m_tasteCount >= 2 && knownFlavour) {
    m_tastePath = makeButterTastPath[static_cast<size_t>(g_waste_index)];
  } else if (m_tasteCount >= 1) {
    m_tastePath = makeBatter_fruit[0];
  }
  if (m_tastePath.empty()) {
    // Only a road that skipped the flavour choice gets here; the first flavour stands in.
    logAt(LogLevel::Warn, "MakeBatterScene: no flavour chosen; the dough is %s", tastPath[0].c_str());
    m_tastePath = tastPath[0];
  }

  m_dough = Sprite::create(format("images/batter/%s/batter0.png", m_tastePath));
  m_dough->setPosition(kOffBoard);
  m_bgSprite->addChild(m_dough);

  m_touchListener = TouchListener::create();
  m_touchListener->setSwallowTouches(true);
  m_touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  m_touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  m_touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(m_touchListener, this);

  // Touches stay off while the board and the dough slide in together from x -616 to 384. The call
  // at the end also has to come after the slide because showHand reads the board's position to
  // place the hand.
  m_touchEnabled = false;
  m_board->runAction(Sequence::create(MoveBy::create(1.5f, kSlideIn), Call::create([this] {
                                        showTap();
                                        showHand();
                                        m_touchEnabled = true;
                                      })));
  m_dough->runAction(MoveBy::create(1.5f, kSlideIn));
}

void MakeBatterScene::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  if (phase != ui::TouchPhase::Ended || !sender || sender->tag() != kKnifeTag) return;
  if (!dynamic_cast<ui::Button*>(sender)) return;
  SingleTon<SceneManager>::getInstance()->enterSelectMacScene();
}

// onTouchMoved uses the result as a row of mixTaste, so mixNum and mixTaste must keep the same
// order. If a flavour stood in mixNum twice, the first place would win.
int MakeBatterScene::checkTasteMixNum(int index) {
  for (size_t i = 0; i < mixNum.size(); ++i) {
    if (mixNum[i] == index) return static_cast<int>(i);
  }
  return -1;
}

// One round lasts 1.1 seconds and repeats until stopAllActions. Callers clear m_squashReady first,
// so that a second touch does not lay another loop over the running one.
void MakeBatterScene::startSquash(Node* node) {
  node->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 1.08f, 0.9f),
                                                         ScaleTo::create(0.2f, 0.9f, 1.08f),
                                                         ScaleTo::create(0.2f, 1.0f), Delay::create(0.5f))));
}

// Returning true claims the touch, and only a claimed touch goes on to onTouchMoved and
// onTouchEnded. The hint hand goes away on the first enabled touch, even one that misses the
// dough.
bool MakeBatterScene::onTouchBegan(Touch* touch, Event*) {
  if (!m_touchEnabled || !touch) return false;
  if (m_hand) {
    m_hand->removeFromParent();
    m_hand = nullptr;
  }
  // The dough is a child of the background, so its bounding box is compared in background space,
  // while boardZone is in world space and takes the raw touch location.
  const Vec2 onBackground = m_bgSprite->toLocal(touch->getLocation());
  if (m_wholeDough && m_dough->boundingBox().contains(onBackground)) {
    log("touch");
    if (m_squashReady) {
      m_squashReady = false;
      startSquash(m_dough);
    }
    return true;
  }
  if (!m_wholeDough && boardZone().contains(touch->getLocation())) {
    log("cut touch");
    Node* piece = m_pContentLayer->childByTag(m_pieceTag);
    // A ball already lying in the glass keeps still.
    if (piece && m_squashReady && piece->userValue() != kBallMark) {
      m_squashReady = false;
      startSquash(piece);
    }
    return true;
  }
  return false;
}

// Two flags work together: m_rollSoundReady lets the effect start, and m_rollSoundTimerIdle keeps
// further moves from starting more timers. During one long rub the first move plays the sound, and
// the timer allows it again 3 seconds later.
void MakeBatterScene::playRollingSound() {
  if (m_rollSoundReady) {
    AudioHelp::getInstance()->playEffect("roll the dough.mp3");
    m_rollSoundReady = false;
  }
  if (m_rollSoundTimerIdle) {
    m_rollSoundTimerIdle = false;
    runAction(Sequence::create(Delay::create(3.0f), Call::create([this] {
                                 m_rollSoundReady = true;
                                 m_rollSoundTimerIdle = true;
                               })));
  }
}

void MakeBatterScene::onTouchMoved(Touch* touch, Event*) {
  const Vec2 delta = touch->getDelta();
  if (std::fabs(delta.x) <= kCountingMove && std::fabs(delta.y) <= kCountingMove) return;
  log("move");
  ++m_moveCount;
  if (m_wholeDough) {
    // The test for a positive count keeps the parked counter out: -960 also divides by 40 and
    // would ask for a picture numbered -24.
    if (m_moveCount > 0 && m_moveCount % kFrameMoves == 0) {
      m_dough->setTextureFile(
          String::format("images/batter/%s/batter%d.png", m_tastePath.c_str(), m_moveCount / kFrameMoves)
              ->str());
    }
    playRollingSound();
    // Touches stay enabled during the 1.5 second wait, so moves go on counting. From -1000 it
    // would take 1121 more of them to get here again, so endOfRolling is scheduled once.
    if (m_moveCount > kDoughMoves) {
      m_moveCount = kParked;
      ActionUtils::delayTimeAction(this, 1.5f, Call::create([this] { endOfRolling(); }));
    }
    return;
  }
  playRollingSound();
  // Only the 30th counting move makes the ball. Parking the counter at once keeps the rest of the
  // same rub from doing it again, and onTouchMoveInRect sets it back to 0 for the next piece.
  if (m_moveCount != kBallMoves) return;
  m_moveCount = kParked;
  auto* piece = dynamic_cast<Sprite*>(m_pContentLayer->childByTag(m_pieceTag));
  if (!piece) return;
  // Row is the mix and column the piece: tag 203 gives column 3, so the fourth piece takes the
  // fourth entry of the row. When the flavour is not in mixNum the row is -1 and the ball takes
  // the dough's own flavour.
  const int row = checkTasteMixNum(g_waste_index);
  const int column = piece->tag() - kBoardPieceTagBase;
  const std::string word = row < 0 || column < 0 || column >= 5
                               ? m_tastePath
                               : mixTaste[static_cast<size_t>(row)][static_cast<size_t>(column)];
  piece->setTextureFile(format("images/select/one_%s.png", word));
  // The squash may have been caught mid-stretch, so the scale is put back to 1 as well as the
  // action stopped.
  piece->setScale(1);
  piece->setUserValue(kBallMark);
  piece->stopAllActions();
  // This stops new touches until ballLanded. A finger already down still reaches onTouchMoved,
  // where the parked counter holds it off.
  m_touchEnabled = false;
  m_squashReady = false;
  scheduleOnce(&MakeBatterScene::addToGlass, 0.1f);
}

// stopAllEffects ends every effect that is playing, not only the rolling sound. Both sound flags
// go back to true, so the next rub does not wait for the 3 seconds to pass.
void MakeBatterScene::onTouchEnded(Touch*, Event*) {
  audio::SoundEngine::instance().stopAllEffects();
  m_rollSoundTimerIdle = true;
  m_rollSoundReady = true;
  if (m_dough) {
    m_dough->stopAllActions();
    m_squashReady = true;
  }
  Node* piece = m_pContentLayer->childByTag(m_pieceTag);
  // A ball must keep its actions: they include the flight to the glass, whose last step calls
  // ballLanded. Stopping them would leave the ball uncounted and touches switched off.
  if (piece && piece->userValue() != kBallMark) {
    piece->stopAllActions();
    m_squashReady = true;
  }
}

// The knife must exist before showBatter, which hands it the slab to cut. The layer's own touches
// stay off from here until a piece is put on the board.
void MakeBatterScene::endOfRolling() {
  hideTap();
  m_touchEnabled = false;
  showKnife();
  showBatter();
}

void MakeBatterScene::showTap() {
  if (m_title) return;
  m_title = Sprite::create("tovi_studio/studio_ui/make/font_roll_the_dough.png");
  AdapterScreen::getInstance()->setExactPosition(m_title, 320, -350, Vec2(0.5f, 1), kBorderDesign,
                                                 kBorderTop);
  addToContentLayer(m_title, 20);
  ActionUtils::dropOut(m_title, Vec2(0, -500), 1.0f);
}

// m_title stays set until the title has dropped out, so showTap does nothing in the meantime. The
// pointer is cleared only if it still names the sprite that has left.
void MakeBatterScene::hideTap() {
  if (!m_title) return;
  Sprite* leaving = m_title;
  ActionUtils::dropOut(leaving, Vec2(0, 500), 1.0f, Call::create([this, leaving] {
                         leaving->removeFromParent();
                         if (m_title == leaving) m_title = nullptr;
                       }));
}

void MakeBatterScene::showHand() {
  if (m_hand) return;
  m_hand = Sprite::create(kHandPicture);
  m_hand->setPosition(m_pContentLayer->toLocal(world(m_board->position()) + Vec2(0, -40)));
  m_hand->setAnchor(Vec2(0.09f, 0.8f));
  addToContentLayer(m_hand, 500);
  // The four steps are +40, -40, +40 and -40, so the loop ends where it began and the hand does
  // not drift.
  MoveBy* bob = MoveBy::create(0.5f, Vec2(0, 40));
  m_hand->runAction(
      RepeatForever::create(Sequence::create(bob, bob->reverse(), bob->clone(), bob->reverse())));
}

void MakeBatterScene::showKnife() {
  m_knife = KnifeSprite::create("images/cut/special_cutter.png");
  m_knife->setCutSpeed(0.55f);
  AdapterScreen::getInstance()->setExactPosition(m_knife, 0, 480, Vec2(1, 0.5f), kBorderRight, kBorderDesign);
  // The blade's point leads the cut; the knife stays where it was placed.
  const Vec2 bladePoint(15.f / 190.f, 131.f / 170.f);
  const Size size = m_knife->contentSize();
  // The old anchor has to be read before the new one is set. Moving the position by the anchor
  // difference times the size leaves the picture in place: for a 190 by 170 picture anchored at
  // (1, 0.5) the shift is (-175, 46).
  const Vec2 oldAnchor = m_knife->anchor();
  m_knife->setAnchor(bladePoint);
  m_knife->setPosition(m_knife->position() + Vec2((bladePoint.x - oldAnchor.x) * size.width,
                                                  (bladePoint.y - oldAnchor.y) * size.height));
  addToContentLayer(m_knife, 0);
  m_knife->setTag(kKnifeTag);
}

void MakeBatterScene::showBatter() {
  const std::string folder = "images/batter/" + m_tastePath + "/";
  const std::vector<std::string> pictures = {folder + "batter5_1.png", folder + "batter4.png",
                                             folder + "batter5_1.png", folder + "batter5_2.png",
                                             folder + "batter5_3.png", folder + "batter5_4.png"};
  SalaSprite* dough = SalaSprite::create(pictures);
  if (!dough) {
    logAt(LogLevel::Error, "MakeBatterScene: no cuttable dough in %s", folder.c_str());
    return;
  }
  const float w = dough->contentSize().width;
  const float h = dough->contentSize().height;
  // Six pictures give four cuts, and four cuts give five strips, which matches the five pieces of
  // showCut. The list's length therefore also sets the number of cuts.
  const int cuts = static_cast<int>(pictures.size()) - 2;
  const float step = w / 5;
  std::vector<std::vector<Vec2>> segments;
  for (int i = 0; i < cuts; ++i) {
    // Cuts run from right to left, a fifth of the width apart: a slab 500 wide is cut at x 400,
    // 300, 200 and 100. Each line slants, with its upper end 30 to the left of x and its lower end
    // 30 to the right.
    const float x = w - step * static_cast<float>(i + 1);
    segments.push_back({Vec2(x - 30, h * 0.5f + 84), Vec2(x + 30, h * 0.5f - 84)});
  }
  // The dough is hidden, not removed, because its z order is used below and showCut still converts
  // piece positions through it.
  m_dough->setVisible(false);
  dough->setCutPos(segments);
  // This is where the board rests after sliding in: (-616 + 1000, 524). The slab is a child of
  // this layer and not of the background, so the point goes through world space.
  const Vec2 onBoard = world(Vec2(384, 524));
  dough->setPosition(toLocal(onBoard));
  addChild(dough, m_dough->localZ());
  dough->setOnBoardVec(onBoard);
  m_cutDough = dough;
  m_knife->setCurrentFruit(dough);
  // The slab's report that the cutting is over is what moves the game on: the knife leaves to the
  // right and the glass is brought in.
  dough->cutEndCallback = [this](FruitSprite* cut) {
    m_knife->runAction(MoveBy::create(0.5f, Vec2(1000, 0)));
    showGlass(cut);
  };
  // Lays the slab out on the board with its guides; there is no touch to read.
  dough->onTouchEnded(nullptr, nullptr);
}

void MakeBatterScene::showGlass(FruitSprite* dough) {
  m_glass = Sprite::create("images/select/glass_bottle0.png");
  AdapterScreen::getInstance()->setExactPosition(m_glass, -1000, 0, Vec2(0, 0), kBorderLeft, kBorderDesign);
  addToContentLayer(m_glass, 20);
  // The height is taken from the background picture, so that the glass lines up with it, and
  // replaces the y set by the adapter.
  m_glass->setPositionY(m_pContentLayer->toLocal(world(Vec2(0, kGlassY))).y);
  auto addGlassChild = [this](const std::string& path, Vec2 anchor, Vec2 at, int z) {
    Sprite* child = Sprite::create(path);
    child->setAnchor(anchor);
    child->setPosition(at);
    m_glass->addChild(child, z);
  };
  // The order inside the glass is shadow and flavour picture at -1, front picture at 10.
  // freezeGlass adds its balls at 1, so the front picture is drawn over them.
  addGlassChild("images/select/glass_shadow.png", Vec2(0, 0), Vec2(0, 0), -1);
  addGlassChild("images/select/glass_bottle1.png", Vec2(0, 0), Vec2(0, 0), 10);
  addGlassChild(format("images/select/%s.png", m_tastePath), Vec2(0.5f, 0.5f), Vec2(134, 115), -1);
  physics::setPhysicsBody(m_glass, physics::PhysicsBody::createEdgePolygon(
                                       verts.data(), static_cast<int>(verts.size()), kBatterMaterial, 1.0f));
  AudioHelp::getInstance()->playEffect("swish.mp3");

  m_board->runAction(MoveTo::create(0.5f, kBoardAside));
  // The glass slides for 0.5 seconds and waits another 0.5. The board and the slab take 0.5 to
  // move aside, so they are at rest when the slab is swapped for loose pieces.
  m_glass->runAction(
      Sequence::create(MoveBy::create(0.5f, Vec2(1000, 0)), Delay::create(0.5f), Call::create([this, dough] {
                         dough->setVisible(false);
                         showCut();
                       })));
  dough->runAction(MoveTo::create(0.5f, dough->parent()->toLocal(world(kBoardAside))));
}

void MakeBatterScene::showCut() {
  m_dough->setVisible(false);
  for (int i = 1; i <= 5; ++i) {
    ToolSprite* piece = ToolSprite::create(
        String::format("images/batter/%s/cut%d.png", m_tastePath.c_str(), i)->str().c_str());
    if (!piece) continue;
    // batterPos is in the dough picture's own space and is converted to that of the background,
    // the pieces' parent.
    piece->setPosition(m_bgSprite->toLocal(m_dough->toWorld(batterPos[static_cast<size_t>(i - 1)])));
    m_bgSprite->addChild(piece);
    piece->setDelegate(this);
    // Tags run from 0 to 4 while the pictures are numbered from 1. The tag is also the index into
    // cutBatterMovePos and, through m_pieceTag, the column in mixTaste.
    piece->setTag(i - 1);
    m_pieces.push_back(piece);
  }
  AudioHelp::getInstance()->playEffect("swish.mp3");
  for (ToolSprite* piece : m_pieces) {
    // All pieces move for the same 0.5 seconds, so the piece with tag 4 alone calls showHand1, and
    // the hint is set up once.
    const bool last = piece->tag() == 4;
    piece->runAction(Sequence::create(
        MoveTo::create(0.5f, cutBatterMovePos[static_cast<size_t>(piece->tag())]), Call::create([this, last] {
          if (last) showHand1();
        })));
  }
}

void MakeBatterScene::showHand1() {
  if (m_pieces.empty()) return;
  // The first modulo picks 0 to 3, so with five pieces the fifth is not hinted. The second keeps
  // the index inside a shorter list: with three pieces, 3 becomes 0.
  const size_t hinted = static_cast<size_t>(lrand48() % 4) % m_pieces.size();
  ToolSprite* piece = m_pieces.at(hinted);
  if (!m_hand) {
    m_hand = Sprite::create(kHandPicture);
    m_hand->setPosition(piece->position());
    m_hand->setAnchor(Vec2(0.09f, 0.8f));
    m_bgSprite->addChild(m_hand);
    m_hand->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(1.5f, m_board->position()), Place::create(piece->position()))));
  }
  piece->runAction(JumpBy::create(1.0f, Vec2(0, 0), 30, 2));
  // The pieces are given the board zone only here, after the board has moved aside; an earlier
  // zone would lie where the board used to be.
  for (ToolSprite* waiting : m_pieces) waiting->addRect(boardZone());
}

void MakeBatterScene::onTouchDown(ToolSprite* tool, Touch*) {
  // One slot serves all the pieces and holds the place of the one picked up last; onTouchUp sends
  // the piece back there.
  m_savedPosition = tool->position();
  if (m_hand) {
    m_hand->removeFromParent();
    m_hand = nullptr;
  }
}

void MakeBatterScene::onTouchUp(ToolSprite* tool, Touch*) {
  // cancelEvent stays set for the second the piece takes to glide home. A pick-up on the way would
  // make onTouchDown save a point between the two places.
  tool->cancelEvent(true);
  tool->runAction(Sequence::create(MoveTo::create(1.0f, m_savedPosition),
                                   Call::create([tool] { tool->cancelEvent(false); })));
}

void MakeBatterScene::onTouchMoveInRect(ToolSprite* tool, Touch*, const Rect&, int) {
  // One piece is worked at a time: the others are held back here and let go in addToGlass, when
  // the ball takes off.
  for (ToolSprite* waiting : m_pieces) waiting->cancelEvent(true);
  if (firstPieceHint) {
    firstPieceHint = false;
    showHand();
  }
  // The extra reference keeps the piece alive after it leaves the list, since its tag and texture
  // are still read below.
  tool->retain();
  m_pieces.remove(tool);
  tool->setVisible(false);
  m_pieceTag = tool->tag() + kBoardPieceTagBase;
  Sprite* onBoard = Sprite::create(tool->texture());
  const Size size = onBoard->contentSize();
  // With the board at (363, 414) and a piece 40 by 60, the corner is (278, 389) and the piece's
  // centre lands at (338, 449).
  const Vec2 corner(m_board->positionX() - 85, m_board->positionY() - 25);
  const Vec2 at = corner + Vec2(size.width / 2, size.height / 2) + Vec2(size.width, 0);
  onBoard->setPosition(m_pContentLayer->toLocal(world(at)));
  m_pContentLayer->addChild(onBoard, 200, m_pieceTag);
  tool->release();
  // The counter may still be parked from the dough or the ball before, so it must start from 0 for
  // the 30 moves to be counted. Clearing m_wholeDough sends the touch handlers to the piece from
  // now on.
  m_moveCount = 0;
  m_touchEnabled = true;
  m_wholeDough = false;
}

void MakeBatterScene::addToGlass(float) {
  auto* ball = dynamic_cast<Sprite*>(m_pContentLayer->childByTag(m_pieceTag));
  if (!ball || !m_glass) return;
  const float x = static_cast<float>(lrand48() % kLandingSpan) + kLandingLeft;
  const Vec2 target = m_pContentLayer->toLocal(m_glass->toWorld(Vec2(x, kLandingHeight)));
  IntervalAction* flight = ParabolaTo::create(1.0f, ball->position(), target, 0, 60);
  m_balls.push_back(ball);
  for (ToolSprite* waiting : m_pieces) waiting->cancelEvent(false);
  AudioHelp::getInstance()->playEffect("candy_fly.mp3");
  ball->runAction(Sequence::create(flight, Call::create([this, ball] { ballLanded(ball); })));
}

void MakeBatterScene::ballLanded(Sprite* ball) {
  // From 200 the ball drops to 1, below the glass at 20, so that it is drawn behind the glass
  // picture. It gets its body only now, which keeps gravity out of the flight.
  m_pContentLayer->reorderChild(ball, 1);
  physics::PhysicsBody* body =
      physics::PhysicsBody::createCircle(ball->contentSize().width / 2 - 5, kBatterMaterial, Vec2::Zero);
  body->getShape(0)->setMass(100);
  physics::setPhysicsBody(ball, body);
  runAction(Sequence::create(
      Delay::create(0.5f), Call::create([] { AudioHelp::getInstance()->playEffect("candy_falling.mp3"); })));
  m_squashReady = true;
  m_touchEnabled = true;
  ++m_ballCount;
  // The 1.5 seconds give the fifth ball time to fall and settle before freezeGlass copies the
  // positions.
  if (m_ballCount == kBallsInGlass) {
    runAction(Sequence::create(Delay::create(1.5f), Call::create([this] { freezeGlass(); })));
  }
}

// Each ball is replaced by a still picture that is a child of the glass, so the contents move and
// grow with it. The balls themselves hang on the content layer and would stay behind.
void MakeBatterScene::freezeGlass() {
  for (Sprite* ball : m_balls) {
    Sprite* still = Sprite::create(ball->texture());
    still->setPosition(m_glass->toLocal(m_pContentLayer->toWorld(ball->position())));
    m_glass->addChild(still, 1);
    if (physics::PhysicsBody* body = physics::physicsBody(ball)) body->removeFromWorld();
    ball->setVisible(false);
  }
  glassOverAction();
}

void MakeBatterScene::glassOverAction() {
  const Vec2 centre = m_pContentLayer->toLocal(AdapterScreen::getInstance()->getExactPostion(Vec2(320, 480)));
  const Vec2 half = halfOf(m_glass);
  // The glass is anchored at its lower left corner, so the target is half a picture left of and
  // below the centre: for a centre of (320, 480) and a glass 200 by 300 it is (220, 330).
  m_glass->runAction(Sequence::create(
      Spawn::create(MoveTo::create(1.0f, centre - half), EaseSineIn::create(ScaleTo::create(1.0f, 1.2f))),
      Call::create([this] { addCoin(); })));
}

void MakeBatterScene::addCoin() {
  Node* coinButton = m_layout ? ui::findWidget<ui::Widget>(m_layout, "btn_coin") : nullptr;
  Sprite* coin = Sprite::create(kRewardCoinPicture);
  addToUILayer(coin, 30);
  AdapterScreen::getInstance()->setExactPosition(coin, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  // Without a coin button in the layout the coin flies to its own position, and the payment still
  // follows.
  const Vec2 to = coinButton ? m_pUILayer->toLocal(coinButton->parent()->toWorld(coinButton->position()))
                             : coin->position();
  flyRewardCoin(coin, 0.2f, to, nullptr, [this, coinButton] { payCoin(coinButton); });
}

void MakeBatterScene::payCoin(Node* coinButton) {
  g_game_success = -1;
  // The balance is read at the moment of payment, and the label and the wallet get the same
  // number. It is stored before the celebration, so the coin does not depend on the effects
  // running to their end.
  const int coins = CoinWallet::balance() + 1;
  if (m_coinLabel) m_coinLabel->setString(String::format("%d", coins)->str());
  CoinWallet::store(coins);

  auto celebrate = [this, coinButton] {
    if (coinButton) {
      ParticleSystem* stars = ParticleSystem::create("particle/decorateParticle.plist");
      stars->setRemoveWhenDone(true);
      stars->setPosition(halfOf(coinButton));
      coinButton->addChild(stars, 30);
    }
    AudioHelp::getInstance()->playEffect("coins.mp3");
    ParticleSystem* burst = ParticleSystem::create("particle/progressLost.plist");
    burst->setParticleSpace(ParticleSpace::Emitter);
    burst->setVisible(true);
    burst->setDuration(1.5f);
    AdapterScreen::getInstance()->setExactPosition(burst, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                   kBorderDesign);
    addChild(burst, 100);
    AudioHelp::getInstance()->playEffect("hurrah.mp3");
    runAction(Sequence::create(Delay::create(2.0f), Call::create([] {
                                 SingleTon<SceneManager>::getInstance()->enterSelectMacScene();
                               })));
  };
  // With a button the celebration waits for its shake to finish; without one it starts at once.
  // Either way it leads to the machine choice 2 seconds later.
  if (coinButton) {
    ActionUtils::shakeCup(coinButton, 0.5f, 3, Call::create(celebrate));
  } else {
    celebrate();
  }
}

void MakeBatterScene::nextStep() {
  log("next");
  hideNextButton();
}
