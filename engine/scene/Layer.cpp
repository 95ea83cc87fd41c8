/*
 * Connects a layer's virtual key and touch handlers to the event dispatcher. Turning a switch on
 * creates a listener whose callbacks capture the layer and registers it at the layer's scene-graph
 * priority; turning it off removes and drops it. Because of that captured pointer, the destructor
 * removes both listeners as well.
 */
#include "engine/scene/Layer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"

namespace engine {
namespace {

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

Layer* Layer::create() { return createObject<Layer>(); }

Layer::Layer() {
  anchor_ = Vec2(0.5f, 0.5f);
  anchorIgnored_ = true;
}

Layer::~Layer() {
  if (keyListener_) dispatcher()->removeListener(keyListener_.get());
  removeTouchListener();
}

bool Layer::init() {
  if (!Node::init()) return false;
  setPosition(Vec2::Zero);
  // The window size is read once here, so a later change of design resolution does not resize the
  // layer.
  setContentSize(Director::getInstance()->getWindowSize());
  return true;
}

void Layer::setKeysEnabled(bool enabled) {
  if (enabled == isKeysEnabled()) return;
  // isKeysEnabled() also reads false when a listener is held but no longer registered, so a
  // leftover one is cleared before a new one is made.
  if (keyListener_) dispatcher()->removeListener(keyListener_.get());
  keyListener_.reset();
  if (!enabled) return;
  keyListener_ = RefPtr<KeyListener>(KeyListener::create());
  keyListener_->onKeyReleased = [this](KeyCode code, Event* event) { onKeyReleased(code, event); };
  dispatcher()->addListenerWithSceneGraphPriority(keyListener_.get(), this);
}

void Layer::setTouchEnabled(bool enabled) {
  if (enabled == isTouchEnabled()) return;
  removeTouchListener();
  if (enabled) installTouchListener();
}

void Layer::setTouchMode(TouchMode mode) {
  if (mode == touchMode_) return;
  touchMode_ = mode;
  // While touch is off the mode is only stored, and the next installTouchListener() picks it up.
  if (isTouchEnabled()) {
    removeTouchListener();
    installTouchListener();
  }
}

void Layer::setSwallowing(bool swallowing) {
  swallowing_ = swallowing;
  // In AllAtOnce mode the value is just remembered; it takes effect when a OneByOne listener is
  // installed.
  if (touchListener_ && touchMode_ == TouchMode::OneByOne) touchListener_->setSwallowTouches(swallowing);
}

void Layer::installTouchListener() {
  touchListener_ = RefPtr<TouchListener>(TouchListener::create());
  TouchListener* listener = touchListener_.get();
  if (touchMode_ == TouchMode::OneByOne) {
    listener->setSwallowTouches(swallowing_);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return touchBegan(touch, event); };
  } else {
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* touch, Event* event) {
      // The answer of touchBegan() is ignored here, and the touch is claimed either way.
      touchBegan(touch, event);
      return true;
    };
  }
  listener->onTouchMoved = [this](Touch* touch, Event* event) { touchMoved(touch, event); };
  listener->onTouchEnded = [this](Touch* touch, Event* event) { touchEnded(touch, event); };
  listener->onTouchCancelled = [this](Touch* touch, Event* event) { touchCancelled(touch, event); };
  dispatcher()->addListenerWithSceneGraphPriority(listener, this);
}

void Layer::removeTouchListener() {
  if (!touchListener_) return;
  // The dispatcher lets go first, while touchListener_ still holds the listener alive.
  dispatcher()->removeListener(touchListener_.get());
  touchListener_.reset();
}

}  // namespace engine
