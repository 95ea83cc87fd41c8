/*
 * Gives a sprite one touch listener of its own and turns what the listener hears into calls on
 * stored functions. The factories run an initialiser that reports failure through its bool result.
 * The listener is built when the first enter transition finishes, registered by scene graph order,
 * and taken off the dispatcher when an exit transition starts. A touch passes the hit test, the
 * visibility test and the filter before it is accepted, and its later events are routed by where
 * the finger is. Settings made before the listener exists wait in the flags and are applied when
 * it is built.
 */
#include "widgets/EventSprite.h"

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Image.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

using engine::Director;
using engine::Event;
using engine::Touch;

int moveBackActionTag = 98765;

namespace {
engine::EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

// A texture a touch sprite can show: real pixels, not the missing-picture placeholder.
bool isUsable(const engine::Texture* texture) {
  return texture && !texture->isPlaceholder() && texture->size().width > 0 && texture->size().height > 0;
}
}  // namespace

EventSprite* EventSprite::create(const std::string& file) {
  return engine::createObjectWith<EventSprite>(&EventSprite::initWithUsableFile, file);
}

EventSprite* EventSprite::createWithTex(engine::Texture* texture) {
  return engine::createObjectWith<EventSprite>(&EventSprite::initWithUsableTexture, texture);
}

EventSprite* EventSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
  return engine::createObjectWith<EventSprite>(&EventSprite::initWithUsableFrame, frame);
}

bool EventSprite::initWithUsableFile(const std::string& file) {
  return initWithUsableTexture(Director::getInstance()->getTextureCache()->load(file));
}

bool EventSprite::initWithUsableTexture(engine::Texture* texture) {
  return isUsable(texture) && initFromTexture(texture);
}

bool EventSprite::initWithUsableFrame(engine::SpriteFrame* frame) {
  // The frame's texture is tested as well as its size, since a frame with a proper size can still
  // point at the placeholder.
  return frame && isUsable(frame->texture()) && frame->size().width > 0 && frame->size().height > 0 &&
         initFromFrame(frame);
}

EventSprite* EventSprite::createWithNoCache(const std::string& file) {
  return engine::createObjectWith<EventSprite>(&EventSprite::initWithNoCache, file);
}

// Decodes the file on every call and builds a texture that bypasses the texture cache, so two
// sprites made from the same file this way do not share one.
bool EventSprite::initWithNoCache(const std::string& file) {
  engine::Image* image = engine::Image::create();
  if (!image || !image->loadFile(file)) return false;
  engine::Texture* texture = engine::Texture::create(image);
  if (!texture) return false;
  return initFromTexture(texture);
}

EventSprite::~EventSprite() {
  // The listener's functions capture this sprite, so the dispatcher must let go of it before the
  // sprite is gone. The release balances the retain in onEnterTransitionDidFinish.
  if (listener) {
    dispatcher()->removeListener(listener);
    listener->release();
    listener = nullptr;
  }
  if (polygon) {
    polygon->release();
    polygon = nullptr;
  }
}

void EventSprite::setEnable(bool on) {
  enabled = on;
  if (listener) listener->setEnabled(on);
}

// False until the listener has been built, even though the stored flag starts as true.
bool EventSprite::isEnable() const { return listener && listener->isEnabled(); }

void EventSprite::setSwallowTouches(bool swallow) {
  swallowTouches = swallow;
  if (listener) listener->setSwallowTouches(swallow);
}

// Does nothing before the listener exists. The fixed priority lasts until reAddListner runs, which
// happens at the next finished enter transition and puts the listener back in scene graph order.
void EventSprite::setTouchProtity(int priority) {
  if (!listener) return;
  dispatcher()->removeListener(listener);
  dispatcher()->addListenerWithFixedPriority(listener, priority);
}

void EventSprite::reAddListner() {
  if (!listener) return;
  dispatcher()->removeListener(listener);
  dispatcher()->addListenerWithSceneGraphPriority(listener, this);
}

// Only the registration ends here; the sprite keeps its reference, so reAddListner can register
// the same listener again.
void EventSprite::removeListener() {
  if (listener) dispatcher()->removeListener(listener);
}

void EventSprite::setPolygon(VornPolygon* shape) {
  if (shape == polygon) return;
  // The new shape is retained before the old one is released, in case the old one holds the last
  // other reference to it.
  if (shape) shape->retain();
  if (polygon) polygon->release();
  polygon = shape;
}

bool EventSprite::isContain(Touch* touch) {
  if (!touch) return false;
  const engine::Vec2 local = toLocal(touch->getLocation());
  // A polygon replaces the content rectangle entirely and is asked in the sprite's local
  // coordinates. Without one, a 100 by 50 sprite rejects the local point (120, 20).
  if (polygon) return polygon->isContainPoint(local);
  return engine::Rect(0, 0, contentSize().width, contentSize().height).contains(local);
}

bool EventSprite::isShownOnScreen() const {
  // A sprite inside a hidden parent is not on screen, so it must not take touches.
  for (const engine::Node* node = this; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

bool EventSprite::onTouchBegan(Touch* touch, Event*) {
  if (!isContain(touch) || !isShownOnScreen()) return false;
  // With no filter set, a hit on a visible sprite is enough to accept the touch.
  return !touchBeganFilter || touchBeganFilter(this, tag(), touch);
}

void EventSprite::onTouchMoved(Touch* touch, Event*) {
  if (isContain(touch) && touchMovedCallback && !lockMove) touchMovedCallback(this, tag(), touch);
}

void EventSprite::onTouchEnded(Touch* touch, Event*) {
  // A move lock lasts no longer than the touch it was set in: both the end and the cancel clear
  // it.
  lockMove = false;
  const bool inside = isContain(touch);
  if (touchEndedInsideCallback && inside) {
    touchEndedInsideCallback(this, tag(), touch);
  } else if (touchEndedOutsideCallback && !inside) {
    touchEndedOutsideCallback(this, tag(), touch);
  }
}

// A cancel is reported as an end outside, wherever the finger is, so it cannot count as a press.
void EventSprite::onTouchCancle(Touch* touch, Event*) {
  lockMove = false;
  if (touchEndedOutsideCallback) touchEndedOutsideCallback(this, tag(), touch);
}

engine::TouchListener* EventSprite::createListner() {
  engine::TouchListener* made = engine::TouchListener::create();
  made->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  made->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  made->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  made->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancle(t, e); };
  return made;
}

void EventSprite::onEnterTransitionDidFinish() {
  engine::Sprite::onEnterTransitionDidFinish();
  if (!listener) {
    listener = createListner();
    listener->setSwallowTouches(swallowTouches);
    listener->setEnabled(enabled);
    listener->retain();
  }
  reAddListner();
}

void EventSprite::onExitTransitionDidStart() {
  removeListener();
  engine::Sprite::onExitTransitionDidStart();
}
