/*
 * Dims the screen and takes touches through a listener that follows the layer's time on stage. The
 * listener is created when the entrance ends and dropped when the exit starts, with the destructor
 * as a last resort. The enabled flag lives in the layer itself, so it survives the periods without
 * a listener.
 */
#include "shell/EventLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"

using namespace engine;

EventLayer* EventLayer::create() { return createObject<EventLayer>(); }

EventLayer::~EventLayer() { dropListener(); }

bool EventLayer::init() {
  // Clears the callback, so it has to be assigned after create().
  touchEndedCallback = nullptr;
  if (!ColorLayer::initWithFill(Rgba8(0, 0, 0, 125))) return false;
  m_bTouchEnable = true;
  return true;
}

void EventLayer::setTouchEnable(bool enable) {
  m_bTouchEnable = enable;
  if (m_pListener) m_pListener->setEnabled(enable);
}

void EventLayer::onEnterTransitionDidFinish() {
  ColorLayer::onEnterTransitionDidFinish();
  // Keeps a second entrance notice from registering another listener.
  if (m_pListener) return;
  m_pListener = TouchListener::create();
  m_pListener->setSwallowTouches(true);
  m_pListener->onTouchBegan = [this](Touch* touch, Event* event) { return touchBegine(touch, event); };
  m_pListener->onTouchEnded = [this](Touch* touch, Event* event) { touchEnd(touch, event); };
  m_pListener->onTouchCancelled = [this](Touch* touch, Event* event) { touchCancle(touch, event); };
  m_pListener->setEnabled(m_bTouchEnable);
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(m_pListener.get(), this);
}

void EventLayer::onExitTransitionDidStart() {
  ColorLayer::onExitTransitionDidStart();
  dropListener();
}

void EventLayer::dropListener() {
  if (!m_pListener) return;
  // The dispatcher is asked to remove the listener only if it still has it; our own reference is
  // released either way.
  if (m_pListener->isRegistered())
    Director::getInstance()->getEventDispatcher()->removeListener(m_pListener.get());
  m_pListener.reset();
}

// A hidden layer declines the touch, leaving it to listeners further down.
bool EventLayer::touchBegine(Touch*, Event*) { return isVisible(); }

void EventLayer::touchEnd(Touch* touch, Event*) {
  if (touchEndedCallback) touchEndedCallback(this, tag(), touch);
}
