/*
 * Turns the touches of one listener into presses of a widget, and passes opacity, colour and
 * drawing on to the widget's own parts. A touch is claimed in touchBegan, followed in touchMoved
 * and closed in touchEnded. On a move an enclosing scroll view may take it over, and from then on
 * its moves and its end go to that view. tracking_ says that the widget follows the touch itself,
 * handedTo_ that a scroll view does.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchReach.h"

namespace engine::ui {
namespace {

// The nearest scroll view above the node. The node itself is not considered, so a nested scroll
// view finds the outer one.
ScrollView* enclosingScrollView(const Node* node) {
  for (Node* at = node->parent(); at; at = at->parent()) {
    if (auto* scroll = dynamic_cast<ScrollView*>(at)) return scroll;
  }
  return nullptr;
}

}  // namespace

Widget* Widget::create() { return createObject<Widget>(); }

Widget::Widget() = default;

Widget::~Widget() = default;

bool Widget::init() {
  if (!Node::init()) return false;
  listener_ = TouchListener::create();
  listener_->setSwallowTouches(swallow_);
  listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch, false); };
  listener_->onTouchCancelled = [this](Touch* touch, Event*) { touchEnded(touch, true); };
  return true;
}

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  setBright(enabled);
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  refreshLook();
}

void Widget::setSwallow(bool swallow) {
  swallow_ = swallow;
  // Before init there is no listener yet; init reads swallow_, so an earlier setting is not lost.
  if (listener_) listener_->setSwallowTouches(swallow);
}

bool Widget::reachesAt(const Vec2& world) const {
  return boxContains(this, world) && insideClippingAncestors(this, world);
}

bool Widget::canClaimAt(const Vec2& world) const {
  return touchEnabled_ && enabled_ && widgetAncestorsEnabled(this) && shownInRunningScene(this) &&
         reachesAt(world);
}

void Widget::onEnter() {
  Node::onEnter();
  // Registered once and kept across exits; clean-up removes it, so a cleaned-up widget that
  // comes back registers again here.
  if (listener_ && !listener_->isRegistered()) {
    Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener_.get(), this);
  }
}

void Widget::onExit() {
  dropTouch();
  Node::onExit();
}

// Forgets the touch without telling the handler. With both states cleared, later moves and the end
// of that touch are ignored.
void Widget::dropTouch() {
  tracking_ = false;
  handedTo_.reset();
  setHighlighted(false);
}

bool Widget::touchBegan(Touch* touch) {
  // One touch at a time: a second finger is refused while the first is tracked or handed over.
  // wantsTouch comes last, so a subclass is asked only about touches that passed the other tests.
  if (tracking_ || handedTo_ || !canClaimAt(touch->getLocation()) || !wantsTouch(touch)) return false;
  // A hook or handler may drop the last outside reference to this widget; this one keeps it alive
  // until the method returns.
  RefPtr<Widget> keep(this);
  tracking_ = true;
  setHighlighted(true);
  if (ScrollView* scroll = enclosingScrollView(this)) scroll->followChildTouch(touch);
  claimedTouchBegan(touch);
  fire(TouchPhase::Began);
  return true;
}

void Widget::touchMoved(Touch* touch) {
  RefPtr<Widget> keep(this);
  if (handedTo_) {
    handedTo_->childTouchMoved(touch);
    return;
  }
  if (!tracking_) return;
  ScrollView* scroll = enclosingScrollView(this);
  if (scroll && scroll->takesOverChildTouch(touch)) {
    // The handler hears Cancelled now and nothing more of this touch, so a drag that turns into
    // scrolling never counts as a click.
    handedTo_ = scroll;
    tracking_ = false;
    setHighlighted(false);
    fire(TouchPhase::Cancelled);
    return;
  }
  // Sliding out of the box only clears the highlight. The touch stays tracked, and sliding back in
  // lights the widget again.
  setHighlighted(reachesAt(touch->getLocation()));
  claimedTouchMoved(touch);
  fire(TouchPhase::Moved);
}

void Widget::touchEnded(Touch* touch, bool systemCancel) {
  RefPtr<Widget> keep(this);
  if (handedTo_) {
    // The local reference keeps the scroll view alive after handedTo_ is cleared, and clearing
    // first means that code run by the call finds this touch already closed.
    RefPtr<ScrollView> scroll = handedTo_;
    handedTo_.reset();
    if (systemCancel) {
      scroll->childTouchCancelled();
    } else {
      scroll->childTouchEnded(touch);
    }
    return;
  }
  if (!tracking_) return;
  tracking_ = false;
  // Taken before the scroll view, hooks and handler run, since they could move the widget. A
  // system cancel never counts as a release inside.
  const bool inside = !systemCancel && reachesAt(touch->getLocation());
  if (ScrollView* scroll = enclosingScrollView(this)) scroll->forgetChildTouch();
  setHighlighted(false);
  claimedTouchEnded(touch, systemCancel);
  if (inside) {
    releasedInside();
    fire(TouchPhase::Ended);
  } else {
    fire(TouchPhase::Cancelled);
  }
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  refreshLook();
}

void Widget::fire(TouchPhase phase) {
  if (!handler_) return;
  // A handler may replace itself; the copy keeps the running one alive.
  TouchHandler handler = handler_;
  handler(this, phase);
}

void Widget::addPart(Node* part) {
  if (!part) return;
  parts_.emplace_back(part);
  // A new part gets the current look at once instead of waiting for the next updateDisplayed.
  // Where a cascade is off it gets the neutral 255 or white.
  part->updateDisplayed(opacityCascades_ ? displayedOpacity_ : 255,
                        colorCascades_ ? displayedColor_ : Rgb8::White);
}

void Widget::removePart(Node* part) {
  parts_.erase(std::remove_if(parts_.begin(), parts_.end(),
                              [part](const RefPtr<Node>& held) { return held.get() == part; }),
               parts_.end());
}

// Swapping in place keeps the drawing order. If `old` is null or not held, `fresh` is appended at
// the end instead.
void Widget::replacePart(Node* old, Node* fresh) {
  for (RefPtr<Node>& held : parts_) {
    if (old && held.get() == old) {
      if (fresh) {
        held = fresh;
        fresh->updateDisplayed(opacityCascades_ ? displayedOpacity_ : 255,
                               colorCascades_ ? displayedColor_ : Rgb8::White);
      } else {
        // This erases from the vector being walked, so the loop must not go on afterwards.
        removePart(old);
      }
      return;
    }
  }
  addPart(fresh);
}

void Widget::updateDisplayed(uint8_t parentOpacity, const Rgb8& parentColor) {
  Node::updateDisplayed(parentOpacity, parentColor);
  const uint8_t opacity = opacityCascades_ ? displayedOpacity_ : 255;
  const Rgb8 color = colorCascades_ ? displayedColor_ : Rgb8::White;
  for (const RefPtr<Node>& part : parts_) part->updateDisplayed(opacity, color);
}

void Widget::draw(Renderer& renderer, const Affine& toWorld) {
  for (const RefPtr<Node>& part : parts_) part->visit(renderer, toWorld);
}

}  // namespace engine::ui
