/*
 * Turns a released back key into one custom event that the registered handlers share.
 * onKeyReleased clears a static flag and dispatches the event; each wrapped handler runs only
 * while that flag is still false and stores its own answer in it. Handlers belong to a node, which
 * is how removeEvent finds them again.
 */
#include "shell/KeyBackEvent.h"

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"

using namespace engine;

namespace {
const char* const kBackEvent = "onBack";
EventDispatcher* events() { return Director::getInstance()->getEventDispatcher(); }
}  // namespace

bool KeyBackEvent::onBackFalag = false;

KeyBackEvent* KeyBackEvent::getInstance() {
  static KeyBackEvent instance;
  instance.listen();
  return &instance;
}

KeyBackEvent::KeyBackEvent() {
  m_pKeyListener = KeyListener::create();
  m_pKeyListener->onKeyReleased = [this](KeyCode code, Event* event) { onKeyReleased(code, event); };
}

KeyBackEvent::~KeyBackEvent() {
  if (m_pKeyListener && m_pKeyListener->isRegistered()) events()->removeListener(m_pKeyListener.get());
}

void KeyBackEvent::listen() {
  if (!m_pKeyListener->isRegistered()) events()->addListenerWithFixedPriority(m_pKeyListener.get(), 1);
}

void KeyBackEvent::onKeyReleased(KeyCode code, Event*) {
  if (code != KeyCode::Back) return;
  // Cleared before the dispatch, since a true left over from the previous press would silence
  // every handler.
  onBackFalag = false;
  events()->dispatchCustomEvent(kBackEvent);
}

void KeyBackEvent::addBackEvent(Handler handler, Node* target) {
  CustomListener* listener = CustomListener::create(kBackEvent, [handler](CustomEvent*) {
    if (onBackFalag || !handler) return;
    onBackFalag = handler();
  });
  events()->addListenerWithSceneGraphPriority(listener, target);
}

void KeyBackEvent::removeEvent(Node* target) { events()->removeListenersForTarget(target, false); }
