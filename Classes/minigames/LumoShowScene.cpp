/*
 * Alternates between a hint hand and the player's drags on the shared board. A walk goes through
 * `showHands`, `handAction` and `nextHandStep`, chained by actions and one-shot schedules, and
 * touches are let in when it ends and sets `handDone`. An accepted touch removes the hand; a join
 * then records the colour and brings the next hint, or opens free play. Once the board is full,
 * the tutorial gives its place to the puzzle.
 */
#include "minigames/LumoShowScene.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transitions.h"
#include "minigames/LumoScene.h"
#include "minigames/LumoShowTables.h"

using namespace engine;

namespace {

const char* const kHandPicture = "tovi_studio/studio_ui/make/img_hand.png";

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void removeAll(std::vector<int>& list, int value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// The cells of the hand's walk for colour c without the padding at its end.
std::vector<LumoCell> shownRoute(int c) {
  std::vector<LumoCell> route;
  // Skipping repeated neighbours drops the padding: colour 2 is stored as six cells but yields (2,
  // 3), (2, 2), (2, 1), (2, 0).
  for (const LumoCell& cell : handMove[static_cast<size_t>(c)])
    if (route.empty() || route.back() != cell) route.push_back(cell);
  return route;
}

}  // namespace

Scene* LumoShowScene::scene() {
  Scene* scene = Scene::create();
  LumoShowScene* layer = create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

LumoShowScene* LumoShowScene::create() { return createObject<LumoShowScene>(); }

bool LumoShowScene::init() {
  if (!Layer::init()) return false;
  initView();
  initBall(ballInFreamPos, false);
  hintPool = {0, 1, 2, 3, 4};
  return true;
}

void LumoShowScene::onEnter() {
  LumoBoardLayer::onEnter();
  scheduleOnce(&LumoShowScene::showHands, kFirstHintDelay);
}

bool LumoShowScene::checkTagVerts(int tag) const {
  return std::find(boxTag1.begin(), boxTag1.end(), tag) != boxTag1.end();
}

bool LumoShowScene::isJoinedAsShown(int c) const {
  if (!board().isJoined(c)) return false;
  std::vector<LumoCell> route = shownRoute(c);
  if (board().path(c) == route) return true;
  // The player may have started from either ball, so the reversed route counts as well.
  std::reverse(route.begin(), route.end());
  return board().path(c) == route;
}

bool LumoShowScene::acceptTouch(LumoCell, int ball) {
  // A colour drawn along any other route can always be taken back from its ball, so that no
  // wrong path can leave the board unfinishable.
  const bool takesBack = ball != -1 && !board().path(ball).empty() && !isJoinedAsShown(ball);
  if (takesBack) {
    // Forgotten here so that joining it again lists it once. A joined colour is already out of
    // `hintPool` and is not put back, so it gets no further hint.
    removeAll(joinedTypes, ball);
  } else {
    // A touch that is not on a ball has `ball` -1: it passes in free play, but before that it
    // differs from the shown colour and is refused.
    if (contains(joinedTypes, ball)) return false;
    if (!freePlay && ball != handBallType) return false;
  }
  removeHand();
  // The hint timer rests during a drag; `onDragEnded` starts it again.
  if (freePlay) unschedule(&LumoShowScene::checkFiveMius);
  return true;
}

void LumoShowScene::onJoined(int c) {
  // Tested before c is added, so a size of 1 means c is the second joined colour. From then on
  // hints come from the timer instead of from a join.
  if (joinedTypes.size() == 1) freePlay = true;
  if (!freePlay) scheduleOnce(&LumoShowScene::showHands, kFirstHintDelay);
  removeAll(hintPool, c);
  joinedTypes.push_back(c);
}

void LumoShowScene::onDragEnded() {
  if (freePlay) schedule(&LumoShowScene::checkFiveMius, kHintTimer, kRepeatForever, kHintTimer);
}

void LumoShowScene::onSolved() {
  unschedule(&LumoShowScene::checkFiveMius);
  gameOver();
  Scene* puzzle = LumoScene::scene();
  if (!puzzle) {
    logAt(LogLevel::Error, "LumoShowScene: the puzzle could not be made; staying on the tutorial");
    return;
  }
  Director* director = Director::getInstance();
  Scene* next = TransitionSplitRows::create(kSplitRows, puzzle);
  // With a scene below, the tutorial is popped before the push, so leaving the puzzle does not
  // lead back into the tutorial.
  if (director->sceneCount() > 1) {
    director->popScene();
    director->pushScene(next);
  } else {
    director->replaceScene(next);  // nothing below to return to: popping would end the game
  }
}

void LumoShowScene::gameOver() {
  if (solvedCallback) solvedCallback();
}

// The pool is filled once in `init` and shrinks here and in `onJoined`, so a colour is shown at
// most once and never after it was joined.
int LumoShowScene::createHandBallType() {
  if (hintPool.empty()) return -1;
  const size_t k = static_cast<unsigned long>(lrand48()) % hintPool.size();
  const int type = hintPool[k];
  hintPool.erase(hintPool.begin() + static_cast<std::ptrdiff_t>(k));
  return type;
}

void LumoShowScene::showHands(float) {
  // Returns before drawing a colour, so a call while a hand exists, even a hidden one, takes
  // nothing from the pool.
  if (handSprite) return;
  const int type = createHandBallType();
  if (type == -1) {
    handDone = true;  // every colour was shown or joined: no hand, and the board stays open
    return;
  }
  handBallType = type;
  handDone = false;
  handSprite = Sprite::create(kHandPicture);
  if (!handSprite) handSprite = Sprite::create();
  handSprite->setPosition(ballPosition(ballInFreamPos[static_cast<size_t>(2 * handBallType)]));
  frameSprite->addChild(handSprite, kHandZ);
  handSprite->setAnchor(Vec2(0.4f, 0.87f));
  handSprite->setOpacity(0);
  handSprite->runAction(Sequence::create(FadeIn::create(kHandFadeIn), Call::create([this] {
                                           scheduleOnce(&LumoShowScene::handAction, kHandRest);
                                         })));
}

void LumoShowScene::handAction(float) {
  if (!handSprite) return;
  const LumoCell target = handMove[static_cast<size_t>(handBallType)][static_cast<size_t>(handMoveIndex)];
  handSprite->runAction(Sequence::create(MoveTo::create(kHandStep, ballPosition(target)),
                                         Call::create([this] { nextHandStep(); })));
}

void LumoShowScene::nextHandStep() {
  handMoveIndex += 1;
  // Each of the six entries takes 0.25 s, 1.5 s in all; padding entries just hold the hand on the
  // last cell.
  if (handMoveIndex < kHandSteps) {
    handAction(0);
    return;
  }
  // Reset before touches are let in, so the next hand or repeat starts at the first cell. The
  // sprite is only hidden, which lets `handNoTouch` show it again.
  handMoveIndex = 0;
  if (handSprite) handSprite->setVisible(false);
  handDone = true;
  scheduleOnce(&LumoShowScene::handNoTouch, kIdleRepeat);
}

void LumoShowScene::handNoTouch(float) {
  if (!handSprite) return;
  handSprite->setVisible(true);
  handDone = false;
  const Vec2 start =
      ballPosition(handMove[static_cast<size_t>(handBallType)][static_cast<size_t>(handMoveIndex)]);
  // The hand jumps back to the first ball, and the move to the same point below holds it there for
  // one step.
  handSprite->setPosition(start);
  handSprite->runAction(
      Sequence::create(MoveTo::create(kHandStep, start), Call::create([this] { nextHandStep(); })));
}

// 5.0 s of the timer plus 1.0 s here make the 6.0 s pause. The timer repeats, but `showHands`
// ignores it while a hand exists.
void LumoShowScene::checkFiveMius(float) { scheduleOnce(&LumoShowScene::showHands, kFirstHintDelay); }

void LumoShowScene::removeHand() {
  if (!handSprite) return;
  handSprite->removeFromParent();
  // Null is what allows `showHands` to make a new hand and what ends a pending repeat.
  handSprite = nullptr;
}
