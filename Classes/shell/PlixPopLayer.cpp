/*
 * Provides a coloured layer over the visible area that catches touches and reports them to two
 * optional listeners, one with touch details and one with the event type alone. init registers a
 * touch listener that decides whether to claim each touch, and report passes on what follows a
 * claimed one. With m_bIsDialog set, the layer closes itself after five seconds. PopDialogLayer
 * builds on the same init and fills the layer with the coins dialog.
 */
#include "shell/PlixPopLayer.h"

#include "Depends/utils/Dialog.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/label/Label.h"
#include "engine/render/menu/Menu.h"
#include "engine/runtime/Director.h"
#include "shell/AdapterScreen.h"
#include "shell/CoinsDialog.h"

using namespace engine;

PlixPopLayer* PlixPopLayer::create(const Rgba8& color) {
  // The typed member pointer picks the init overload that takes a colour.
  bool (PlixPopLayer::*initWithColor)(const Rgba8&) = &PlixPopLayer::init;
  return createObjectWith<PlixPopLayer>(initWithColor, color);
}

PlixPopLayer::~PlixPopLayer() {
  if (m_pTouch) {
    // The callbacks capture this, so the listener is unregistered before the layer goes; the
    // release then balances the retain in init.
    Director::getInstance()->getEventDispatcher()->removeListener(m_pTouch);
    m_pTouch->release();
  }
}

bool PlixPopLayer::init(const Rgba8& color) {
  if (!ColorLayer::initWithFill(color)) return false;
  m_visibleSize = Director::getInstance()->getVisibleSize();
  setContentSize(m_visibleSize);
  setAnchorIgnored(false);
  m_pTouch = engine::TouchListener::create();
  m_pTouch->retain();
  m_pTouch->setSwallowTouches(true);
  m_pTouch->onTouchBegan = [this](Touch* touch, Event* event) {
    // A hidden pop-up lets touches through.
    if (!isAncestorsVisible(this)) return false;
    // Called before the bounds check, so this listener also hears of touches that begin outside
    // the layer, whereas m_listener hears only of those inside.
    if (m_touchListener) m_touchListener(this, kBegan, touch, event);
    // boundingBox is in the parent's coordinates, so the touch is converted to that space before
    // the comparison.
    const Vec2 inParent = parent() ? parent()->toLocal(touch->getLocation()) : touch->getLocation();
    if (!boundingBox().contains(inParent)) return false;
    if (m_listener) m_listener(this, kBegan);
    // Claiming the touch brings its move, end and cancel here and, with swallowing on, keeps it
    // from listeners further back.
    return true;
  };
  m_pTouch->onTouchMoved = [this](Touch* touch, Event* event) { report(kMoved, touch, event); };
  m_pTouch->onTouchEnded = [this](Touch* touch, Event* event) { report(kEnded, touch, event); };
  m_pTouch->onTouchCancelled = [this](Touch* touch, Event* event) { report(kCancelled, touch, event); };
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(m_pTouch, this);
  return true;
}

void PlixPopLayer::report(TouchEventType type, Touch* touch, Event* event) {
  if (m_touchListener) m_touchListener(this, type, touch, event);
  if (m_listener) m_listener(this, type);
}

bool PlixPopLayer::isAncestorsVisible(Node* node) {
  // Starts at the node itself and climbs to the root; one hidden node on the way is enough, as its
  // whole subtree is not drawn.
  for (; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

void PlixPopLayer::onEnter() { ColorLayer::onEnter(); }

void PlixPopLayer::onEnterTransitionDidFinish() {
  ColorLayer::onEnterTransitionDidFinish();
  // The five seconds start only after the scene transition has finished, so a slow transition does
  // not shorten them.
  if (m_bIsDialog) runAction(Sequence::create(Delay::create(5.0f), Call::create([this] { autoClose(); })));
}

void PlixPopLayer::onExit() { ColorLayer::onExit(); }

void PlixPopLayer::autoClose() {
  RefPtr<PlixPopLayer> keepAlive(this);  // valid until the listener has heard of it
  // Removal may drop the last other reference, which is why keepAlive is taken first; the listener
  // then sees a layer that is already detached.
  removeFromParent();
  if (m_listener) m_listener(this, kAutoClosed);
}

PopDialogLayer* PopDialogLayer::create(const Rgba8& color) {
  bool (PopDialogLayer::*initWithColor)(const Rgba8&) = &PopDialogLayer::init;
  return createObjectWith<PopDialogLayer>(initWithColor, color);
}

bool PopDialogLayer::init(const Rgba8& color) {
  // The base must succeed first, since the coins dialog is placed on a layer that needs its size
  // and touch handling.
  if (!PlixPopLayer::init(color)) return false;
  initUI();
  return true;
}

void PopDialogLayer::initUI() { showCoinsDialog(this, this); }

void PopDialogLayer::onNegativeClick(void*) {
  // The callback is optional; without one the click has no effect here.
  if (closeCallback) closeCallback();
}
