/*
 * Makes a sprite act as a button through a touch listener of its own. Both forms of init check the
 * picture and then share initButton, which registers the listener. A press that is accepted saves
 * the sprite's look and shows feedback; leaving the button, ending or cancelling puts the look
 * back. The callback runs only when the touch ends inside.
 */
#include "widgets/SpriteButton.h"

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"

using engine::Event;
using engine::Touch;

namespace {
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

SpriteButton* SpriteButton::create(const char* picture, Callback callback, bool swallowTouches,
                                   bool tintOnPress) {
  return engine::createObjectWith<SpriteButton>(
      static_cast<bool (SpriteButton::*)(const char*, Callback, bool, bool)>(&SpriteButton::init), picture,
      std::move(callback), swallowTouches, tintOnPress);
}

SpriteButton* SpriteButton::createWithTexture(engine::Texture* texture, Callback callback,
                                              bool swallowTouches, bool tintOnPress) {
  return engine::createObjectWith<SpriteButton>(&SpriteButton::initWithTexture, texture, std::move(callback),
                                                swallowTouches, tintOnPress);
}

SpriteButton::~SpriteButton() {
  // Still null when init failed before initButton.
  if (touchListener) {
    dispatcher()->removeListener(touchListener);
    touchListener->release();
  }
}

bool SpriteButton::init(const char* picture, Callback onPress, bool swallowTouches, bool tint) {
  if (!picture || !initFromFile(picture)) return false;
  // A placeholder texture means the picture did not load, so creation fails.
  if (!texture() || texture()->isPlaceholder()) return false;
  return initButton(std::move(onPress), swallowTouches, tint);
}

bool SpriteButton::initWithTexture(engine::Texture* picture, Callback onPress, bool swallowTouches,
                                   bool tint) {
  if (!picture || !initFromTexture(picture)) return false;
  return initButton(std::move(onPress), swallowTouches, tint);
}

bool SpriteButton::initButton(Callback onPress, bool swallowTouches, bool tint) {
  tintOnPress = tint;
  touchListener = engine::TouchListener::create();
  // Held through a raw pointer, so this reference keeps the listener alive until the destructor
  // releases it.
  touchListener->retain();
  touchListener->setSwallowTouches(swallowTouches);
  touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onBtnTouchBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, Event* e) { onBtnTouchMove(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, Event* e) { onBtnTouchEnd(t, e); };
  touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onBtnTouchCancel(t, e); };
  dispatcher()->addListenerWithSceneGraphPriority(touchListener, this);
  callback = std::move(onPress);
  return true;
}

void SpriteButton::onExit() { engine::Sprite::onExit(); }

bool SpriteButton::isInside(const Touch* touch) const {
  // In local space the node's own scale and rotation are undone, so the plain content rectangle is
  // enough for the test.
  const engine::Vec2 local = toLocal(touch->getLocation());
  return engine::Rect(engine::Vec2::Zero, contentSize()).contains(local);
}

bool SpriteButton::isShownWhole() const {
  // Visibility is a flag on each node, so the ancestors are checked too: a visible button under a
  // hidden parent takes no touch.
  for (const engine::Node* node = this; node; node = node->parent())
    if (!node->isVisible()) return false;
  return true;
}

void SpriteButton::showPressed() {
  // Saved before the feedback changes them, as clearPressed restores from these fields.
  ownScaleX = scaleX();
  ownScaleY = scaleY();
  ownColor = color();
  if (tintOnPress) {
    setColor(kPressedGrey);
  } else {
    setScale(kPressedScale);
  }
  feedbackShown = true;
}

void SpriteButton::clearPressed() {
  // Runs again at the end of a touch that had left the button. The flag stops that second call
  // from overwriting a scale or colour set in the meantime.
  if (!feedbackShown) return;
  feedbackShown = false;
  setScale(ownScaleX, ownScaleY);
  setColor(ownColor);
}

bool SpriteButton::onBtnTouchBegan(Touch* touch, Event*) {
  // A hidden button is no button: it must not swallow touches meant for what is shown there.
  if (!enabled || !isShownWhole() || !isInside(touch)) return false;
  pressPoint = touch->getLocation();
  showPressed();
  return true;
}

void SpriteButton::onBtnTouchMove(Touch* touch, Event*) {
  // Sliding back in does not bring the feedback back, but a release inside still counts as a
  // press.
  if (!isInside(touch)) clearPressed();
}

void SpriteButton::onBtnTouchEnd(Touch* touch, Event*) {
  // Comes before the test below, because the enlarged scale widens the touch area. With a centred
  // anchor and an own scale of 1, a button 100 wide covers 110 while pressed: a touch 53 from the
  // centre is inside during the move but outside at the release.
  clearPressed();
  if (isInside(touch) && callback) callback(this);
}

// The system took the touch away: no press, whatever its last location.
void SpriteButton::onBtnTouchCancel(Touch*, Event*) { clearPressed(); }
