#include "engine/input/EventDispatcher.h"

namespace engine {

struct EventDispatcher::Impl {};

EventDispatcher::EventDispatcher() : impl_(new Impl) {}
EventDispatcher::~EventDispatcher() { delete impl_; }
void EventDispatcher::addListenerWithSceneGraphPriority(EventListener*, Node*) {}
void EventDispatcher::addListenerWithFixedPriority(EventListener*, int) {}
void EventDispatcher::removeListener(EventListener*) {}
void EventDispatcher::removeListenersForTarget(Node*, bool) {}
void EventDispatcher::removeAllListeners() {}
void EventDispatcher::pauseTarget(Node*) {}
void EventDispatcher::resumeTarget(Node*) {}
void EventDispatcher::setEnabled(bool enabled) { enabled_ = enabled; }
void EventDispatcher::touchBegan(const Vec2&) {}
void EventDispatcher::touchMoved(const Vec2&) {}
void EventDispatcher::touchEnded(const Vec2&) {}
void EventDispatcher::touchCancelled() {}
void EventDispatcher::keyReleased(KeyCode) {}
void EventDispatcher::acceleration(const Acceleration&) {}
void EventDispatcher::dispatchCustomEvent(const std::string&, void*) {}

}  // namespace engine
