// The shooting game's player side: the sight and its lock, the warhead, the hit test and the
// hints of the guided first shot.
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/storage/Settings.h"
#include "minigames/ShotGameScene.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"

using namespace engine;

namespace {

const char* const kSightPicture = "minigames/shot/sight.png";
const char* const kLockedSightPicture = "minigames/shot/sight_lock.png";
const char* const kHandPicture = "tovi_studio/studio_ui/make/img_hand.png";
// The point of the hand picture 40% across and 87% up is what setPosition places on a target.
const Vec2 kHandAnchor(0.4f, 0.87f);
constexpr float kWarheadStartY = 150;
// Reloaded warheads sit 50 lower than the first one, which starts at kWarheadStartY.
constexpr float kWarheadReloadY = 100;
constexpr float kDegreesPerRadian = 180.f / 3.14159265f;

AudioHelp* audio() { return AudioHelp::getInstance(); }

}  // namespace

// --- sight and warhead -------------------------------------------------------------------------

void ShotGameScene::initSightSp() {
  sightSp = Sprite::create(kSightPicture);
  sightSp->setName("sight");
  AdapterScreen::getInstance()->setExactPosition(sightSp, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  addChild(sightSp, 20);
  sightListener = TouchListener::create();
  sightListener->setSwallowTouches(true);
  sightListener->onTouchBegan = [this](Touch* touch, Event* event) {
    return onSightTouchBegan(touch, event);
  };
  sightListener->onTouchMoved = [this](Touch* touch, Event* event) { onSightTouchMoved(touch, event); };
  // The listener's priority follows the sight's place in the scene graph, so the sight has joined
  // the layer by now. With swallowing on, a touch that onSightTouchBegan accepts goes no further.
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(sightListener, sightSp);
}

void ShotGameScene::initWarheadSp() {
  warheadSp = Sprite::create("minigames/shot/warhead1.png");
  warheadSp->setPosition(Vec2(visibleSize.width / 2, kWarheadStartY));
  addChild(warheadSp, 10);
}

// Safe before the sight exists and when repeated: leaving during the intro or after a win
// must never reach a listener that was never made or is already gone.
void ShotGameScene::removeSightListener() {
  if (!sightListener) return;
  Director::getInstance()->getEventDispatcher()->removeListener(sightListener);
  sightListener = nullptr;
}

// One touch does one of two jobs. On a locked sight with the warhead at rest it fires and returns
// false, so no drag follows. Otherwise it returns true and onSightTouchMoved gets the moves, which
// it ignores while a lock holds.
bool ShotGameScene::onSightTouchBegan(Touch* touch, Event*) {
  if (!canAim || !sightSp) return false;
  if (!sightSp->boundingBox().contains(toLocal(touch->getLocation()))) return false;
  removeHand();
  if (isLocked && !isShooting) {
    // The lock's timeout has to go before the shot, or it could clear isLocked in mid-flight, and
    // checkCollision tests nothing without a lock.
    stopActionByTag(kLockTimeoutTag);
    sightSp->setTextureFile(kSightPicture);
    sightSp->stopAllActions();
    audio()->playEffect("shooting.mp3");
    warheadRun();
    return false;
  }
  return true;
}

void ShotGameScene::onSightTouchMoved(Touch* touch, Event*) {
  if (isLocked || !sightSp || !warheadSp) return;
  // The sight takes the touch's previous point, so it runs one move event behind the finger.
  sightSp->setPosition(toLocal(touch->getPreviousLocation()));
  if (!isShooting) {
    const Vec2 d = warheadSp->position() - sightSp->position();
    // Turns the warhead towards the sight. With the sight straight above, d points down, atan2
    // gives -90 degrees and the result is 360, upright. With the sight up and to the right at 45
    // degrees, atan2 gives -135 and the result is 405, the same as 45.
    warheadSp->setRotation(270.f - std::atan2(d.y, d.x) * kDegreesPerRadian);
  }
  if (isShooting) return;
  // Where candies overlap, the first in dizzySps gets the lock. The test uses the sight's centre,
  // not its whole picture.
  for (Sprite* candy : dizzySps) {
    if (candy->boundingBox().contains(sightSp->position())) {
      lockOn(candy);
      return;
    }
  }
}

void ShotGameScene::lockOn(Sprite* candy) {
  isLocked = true;
  // The lock holds the candy where it is, also while it is still coming in with its wave, so
  // the shot aimed at it meets it.
  candy->stopActionByTag(kDriftActionTag);
  candy->stopActionByTag(kEntranceActionTag);
  candy->setUserValue(kPinned);
  // Centring the sight on the candy matters beyond looks: warheadRun takes the sight's position as
  // its target.
  sightSp->setPosition(candy->position());
  sightSp->setTextureFile(kLockedSightPicture);
  sightSp->runAction(
      RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 1.0f))));
  if (isTutorial) showHand1();
  // The timeout holds its own reference, so the candy still exists when releaseSightLock looks at
  // it kLockSeconds later.
  RefPtr<Sprite> locked(candy);
  Action* timeout = Sequence::create(Delay::create(kLockSeconds),
                                     Call::create([this, locked] { releaseSightLock(locked.get()); }));
  timeout->setTag(kLockTimeoutTag);
  runAction(timeout);
}

// Runs when a lock times out without a shot. A visible candy loses its pin, while one hidden by
// hideHitCandy is taken off the layer.
void ShotGameScene::releaseSightLock(Sprite* candy) {
  if (candy->isVisible()) {
    candy->setUserValue(0);
  } else {
    candy->removeFromParent();
  }
  if (isTutorial) {
    removeHand();
    // The tap hint no longer fits an unlocked sight, so the drag demo returns after 4 s.
    scheduleOnce(&ShotGameScene::showHandTitle, 4.0f);
  }
  sightSp->setTextureFile(kSightPicture);
  sightSp->stopAllActions();
  isLocked = false;
}

// --- the shot ------------------------------------------------------------------------------------

void ShotGameScene::warheadRun() {
  isShooting = true;
  const Vec2 target = sightSp->position();
  // Flight time follows distance, which keeps the speed constant: a sight 450 units away is
  // reached in 450 / 900 = 0.5 s.
  const float seconds = (target - warheadSp->position()).length() / kWarheadSpeed;
  // This sequence running to its end means a miss, since hit() stops it on contact.
  warheadSp->runAction(Sequence::create(MoveTo::create(seconds, target), FadeOut::create(0.01f),
                                        Call::create([this] { reloadWarhead(); })));
}

// Shared end of a hit and a miss. isLocked stays set for the whole flight and is cleared here
// together with isShooting, so the sight cannot be dragged until the next warhead is in place.
void ShotGameScene::takeNextWarhead() {
  warheadSp->setPosition(Vec2(visibleSize.width / 2, kWarheadReloadY));
  ++shotCount;
  // The two pictures alternate: the first warhead is number 1, then shotCount 1 gives warhead2.png
  // and shotCount 2 gives warhead1.png again.
  warheadSp->setTextureFile(formatString("minigames/shot/warhead%d.png", shotCount % 2 + 1));
  warheadSp->runAction(FadeIn::create(0.5f));
  isShooting = false;
  isLocked = false;
}

// A miss: the candy that was locked keeps its pin.
void ShotGameScene::reloadWarhead() { takeNextWarhead(); }

void ShotGameScene::checkCollision() {
  if (!warheadSp || !isLocked) return;
  for (Sprite* candy : dizzySps) {
    // The warhead counts as a single point, its position, and unpinned candies in its path are
    // passed over.
    if (candy->userValue() == kPinned && candy->boundingBox().contains(warheadSp->position())) {
      hit(candy);
      // The loop must end here, because hit() removes the candy from the list being walked.
      return;
    }
  }
}

void ShotGameScene::hit(Sprite* candy) {
  // Keeps the candy alive to the end of this method, although dizzySps gives up its reference
  // below.
  RefPtr<Sprite> keep(candy);
  // Cancels the rest of the flight with its reloadWarhead call. Otherwise one shot would reload
  // twice and shotCount would advance by two.
  warheadSp->stopAllActions();

  // shotCount has not moved on yet, so the number matches the warhead in flight: a count of 0
  // gives warhead1_1.png.
  const std::string flash = formatString("minigames/shot/warhead%d_1.png", shotCount % 2 + 1);
  Sprite* burst = Sprite::create(flash);
  burst->setPosition(sightSp->position());
  addChild(burst, 0);
  FrameAnimation* frames = FrameAnimation::create();
  // The same picture three times at 0.1 s each simply shows the flash for 0.3 s before it removes
  // itself.
  for (int i = 0; i < 3; ++i) frames->addFrameFile(flash);
  frames->setFrameDelay(0.1f);
  burst->runAction(Sequence::create(Animate::create(frames), RemoveSelf::create(true)));
  audio()->playEffect("bullet_hit.mp3");

  warheadSp->runAction(Sequence::create(FadeOut::create(0.5f), Call::create([this] { reloadAfterHit(); })));

  candy->stopAllActions();
  candy->setTextureFile(formatString("minigames/shot/dizzy%d.png", candy->tag()));
  // Leaving the list at once keeps checkCollision from hitting this candy again during the
  // half-second fade, while isLocked is still set.
  dizzySps.remove(candy);
  candy->runAction(
      Sequence::create(FadeOut::create(0.5f), Call::create([this, candy] { hideHitCandy(candy); })));
}

// The candy stays a hidden child of the layer. releaseSightLock reads that visibility.
void ShotGameScene::hideHitCandy(Node* candy) { candy->setVisible(false); }

void ShotGameScene::reloadAfterHit() {
  takeNextWarhead();
  if (!isTutorial) {
    addImgShow();
    return;
  }
  // The guided shot is done: it never comes back, and the game proper starts.
  isTutorial = false;
  // With canAim off, onSightTouchBegan refuses touches.
  canAim = false;
  Settings::instance().setBool("shotGame", false);
  Settings::instance().flush();
  showLayout();
}

// --- tutorial hints ------------------------------------------------------------------------------

void ShotGameScene::removeHand() {
  if (!handSp) return;
  // Removing the hand also ends its running hint. Clearing the pointer lets the next hint be made,
  // as both makers give up while handSp is set.
  handSp->removeFromParent();
  handSp = nullptr;
}

void ShotGameScene::showHandTitle(float) {
  if (handSp || !sightSp) return;
  handSp = Sprite::create(kHandPicture);
  handSp->setAnchor(kHandAnchor);
  handSp->setPosition(sightSp->position());
  addChild(handSp, 50);
  playHandDemo();
}

void ShotGameScene::checkTouchTwoMius(float) {
  // A touch on the sight removes the hand, and that ends the repeating demo here.
  if (!handSp) return;
  handSp->setVisible(true);
  playHandDemo();
}

// The hand walks from the sight to the first candy and back, that candy pinned meanwhile;
// then it hides and comes back 5 s later.
void ShotGameScene::playHandDemo() {
  const Vec2 sight = sightSp->position();
  // With no candy left, the target falls back to the sight itself and the hand stays where it is.
  RefPtr<Sprite> candy(dizzySps.empty() ? nullptr : dizzySps.at(0));
  if (candy) candy->setUserValue(kPinned);
  const Vec2 target = candy ? candy->position() : sight;
  Sprite* hand = handSp;
  handSp->runAction(Sequence::create(MoveTo::create(2.0f, target), MoveTo::create(2.0f, sight),
                                     Call::create([this, candy, hand] {
                                       if (candy) candy->setUserValue(0);
                                       hand->setVisible(false);
                                       // One round takes 2 + 2 s of walking and 5 s hidden, so the
                                       // demo repeats every 9 s.
                                       scheduleOnce(&ShotGameScene::checkTouchTwoMius, 5.0f);
                                     })));
}

void ShotGameScene::showHand1() {
  if (handSp || !sightSp) return;
  handSp = Sprite::create(kHandPicture);
  handSp->setAnchor(kHandAnchor);
  // Starts 100 below the sight, rises onto it, squashes to half height as a tap and sinks back, so
  // each loop ends where it began.
  handSp->setPosition(sightSp->position() - Vec2(0, 100));
  addChild(handSp, 50);
  handSp->runAction(RepeatForever::create(
      Sequence::create(MoveBy::create(0.5f, Vec2(0, 100)), ScaleTo::create(0.2f, 1.0f, 0.5f),
                       ScaleTo::create(0.2f, 1.0f, 1.0f), MoveBy::create(0.5f, Vec2(0, -100)))));
}
