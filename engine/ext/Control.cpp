/*
 * Turns touches into control events for the registered handlers. init wires the listener, onEnter
 * registers it, and touchBegan claims a touch by setting tracking_, without which the other touch
 * callbacks do nothing. Each callback updates the state before it fires, so handlers see the new
 * state.
 */
#include "engine/ext/Control.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/ui/TouchReach.h"

namespace engine::ext {

bool Control::init() {
  if (!Node::init()) return false;
  setAnchor(Vec2(0.5f, 0.5f));
  listener_ = TouchListener::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
  listener_->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
  return true;
}

void Control::addHandler(ControlEvents events, Handler handler) {
  if (events && handler) handlers_.push_back(Entry{events, std::move(handler)});
}

void Control::removeHandlers(ControlEvents events) {
  // An entry loses just these bits and is dropped once none remain: a mask of 0x21 without 0x20
  // stays as 0x01.
  for (Entry& entry : handlers_) entry.events &= ~events;
  handlers_.erase(
      std::remove_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.events == 0; }),
      handlers_.end());
}

void Control::fire(ControlEvent event) {
  // Keeps the control alive through the loop, as a handler may drop the last other reference.
  RefPtr<Control> keep(this);
  // Handlers may add or remove handlers; this event goes to the ones present now.
  const std::vector<Entry> current = handlers_;
  for (const Entry& entry : current) {
    if (entry.events & event) entry.handler(this, event);
  }
}

bool Control::isTouchInside(const Touch* touch) const {
  const Vec2 at = touch->getLocation();
  return ui::boxContains(this, at) && ui::insideClippingAncestors(this, at);
}

void Control::onEnter() {
  Node::onEnter();
  if (listener_ && !listener_->isRegistered()) {
    Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener_.get(), this);
  }
}

void Control::onExit() {
  // Leaving the scene abandons a touch in progress without firing kTouchCancel; its later
  // callbacks are ignored.
  tracking_ = false;
  setHighlighted(false);
  Node::onExit();
}

bool Control::touchBegan(Touch* touch) {
  // A second finger is refused while one is held. enabled_ is checked just here, so disabling the
  // control mid-touch lets that touch finish.
  if (tracking_ || !enabled_ || !ui::shownInRunningScene(this) || !isTouchInside(touch)) return false;
  tracking_ = true;
  setHighlighted(true);
  tracked(touch);
  fire(kTouchDown);
  return true;
}

void Control::touchMoved(Touch* touch) {
  if (!tracking_) return;
  const bool inside = isTouchInside(touch);
  // Read before setHighlighted replaces it, as it holds the previous move's answer. Sliding out
  // fires kDragExit, then kDragOutside. An override of setHighlighted must call the base, or this
  // comparison goes stale.
  const bool wasInside = highlighted_;
  setHighlighted(inside);
  tracked(touch);
  if (inside && !wasInside) fire(kDragEnter);
  if (!inside && wasInside) fire(kDragExit);
  fire(inside ? kDragInside : kDragOutside);
}

void Control::touchEnded(Touch* touch) {
  if (!tracking_) return;
  tracking_ = false;
  setHighlighted(false);
  fire(isTouchInside(touch) ? kTouchUpInside : kTouchUpOutside);
}

void Control::touchCancelled() {
  if (!tracking_) return;
  tracking_ = false;
  setHighlighted(false);
  fire(kTouchCancel);
}

}  // namespace engine::ext
