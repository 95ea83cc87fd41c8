/*
 * Places adapter items left and right in turn down a scrollable content layer, and shares each
 * touch between the menu and the scroll view. setAdapter triggers layoutView, which measures the
 * first two views, sizes the content and then creates and places the items. From then on the touch
 * handlers use menuTouched to remember whether an item is still pressed, and endPendingTap is the
 * one place that resolves such a press.
 */
#include "widgets/DravIYScrollView.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/menu/Menu.h"
#include "engine/runtime/Director.h"
#include "widgets/DravAdapter.h"

using namespace engine;

namespace {
// A touch that ends closer than this to its start, along the axis, is a tap.
constexpr float kClickDistance = 10.f;
// Gap above the first item and between each column and its side of the panel.
constexpr float kMargin = 10.f;
}  // namespace

DravIYScrollView* DravIYScrollView::create(const Size& size) {
  return createObjectWith<DravIYScrollView>(&DravIYScrollView::initWithSize, size);
}

// Balances the retain in setAdapter.
DravIYScrollView::~DravIYScrollView() {
  if (adapter) adapter->release();
}

bool DravIYScrollView::initWithSize(const Size& size) {
  if (!Layer::init()) return false;
  setContentSize(size);
  setAnchorIgnored(false);
  setAnchor(Vec2(0.5f, 0.5f));

  menu = Menu::create();
  menu->setPosition(Vec2::Zero);
  menu->setTouchEnabled(false);  // the panel forwards the touches itself

  container = Layer::create();
  scrollView = ext::ScrollView::create(size, container);
  scrollView->setPosition(Vec2::Zero);
  scrollView->setTouchEnabled(true);
  scrollView->setDelegate(this);
  scrollView->setDirection(Direction::Vertical);
  scrollView->setBounce(true);
  addChild(scrollView, 1);
  // With its own listeners gone, the scroll view gets touches only through the handlers below,
  // which can hold them back when scrolling is off.
  Director::getInstance()->getEventDispatcher()->removeListenersForTarget(scrollView);

  bgLayer = Layer::create();
  bgLayer->setContentSize(size);
  bgLayer->setPosition(Vec2::Zero);
  addChild(bgLayer, 0);

  touchListener = TouchListener::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return TouchBegan(touch, event); };
  touchListener->onTouchMoved = [this](Touch* touch, Event* event) { TouchMoved(touch, event); };
  touchListener->onTouchEnded = [this](Touch* touch, Event* event) { TouchEnded(touch, event); };
  touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { TouchCancelled(touch, event); };
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(touchListener.get(),
                                                                                   bgLayer);

  container->addChild(menu);
  return true;
}

void DravIYScrollView::setDirection(Direction direction) { scrollView->setDirection(direction); }

void DravIYScrollView::setAdapter(DravAdapter* newAdapter) {
  if (!newAdapter) return;
  // Retained before the old one is released, so setting the same adapter twice keeps it alive.
  newAdapter->retain();
  if (adapter) adapter->release();
  adapter = newAdapter;
  layoutView();
}

// Needs an adapter, which layoutView checks first. The scale is multiplied in to get the height as
// displayed, and an index past the end adds nothing to the content height.
float DravIYScrollView::viewHeight(int index) const {
  if (index >= adapter->getCount()) return 0;
  // Asked for without a parent, the view is a fresh item that nothing else holds.
  MenuItem* view = adapter->getView(index, nullptr, nullptr);
  return view ? view->contentSize().height * view->scaleY() : 0;
}

void DravIYScrollView::layoutView() {
  menu->removeAllChildren(true);
  items.clear();
  if (!container || !adapter || adapter->getCount() < 1 || !scrollView) return;

  const float firstHeight = viewHeight(0);
  // The height covers the first item plus four of the second item's height, whatever the count.
  // With all items 100 high it is 510: item 0 is centered at 450 and item 4 at 50, with its lower
  // edge at 0.
  const float height = firstHeight + kMargin + 4 * viewHeight(1);
  container->setContentSize(Size(contentSize().width, height));
  scrollView->setContentSize(container->contentSize());

  const float top = height - kMargin;
  const float width = container->contentSize().width;
  for (int i = 0; i < adapter->getCount(); ++i) {
    MenuItem* item = adapter->getView(i, nullptr, menu);
    // Null views keep their place, so positions in items match adapter indexes.
    items.push_back(item);
    if (!item) continue;
    item->setCallback([this](Object* sender) { menuCallback(sender); });
    item->setUserObject(String::format("%d", i));
    item->setAnchor(Vec2(0.5f, 0.5f));
    const Size box = item->boundingBox().size;
    // Even indexes go left, odd ones right. In a 320 wide panel, 100 wide items are centered at x
    // = 60 and x = 260.
    const float x = i % 2 == 0 ? box.width / 2 + kMargin : width - kMargin - box.width / 2;
    // Each index moves down one full item height, so neighbors in a column are two heights apart
    // and the other column fills the gap.
    const float y = i == 0 ? top - box.height / 2 : top - firstHeight / 2 - i * box.height;
    item->setPosition(Vec2(x, y));
    menu->addChild(item);
  }
}

float DravIYScrollView::axisOffset() const {
  const Vec2 offset = scrollView->getContentOffset();
  switch (scrollView->getDirection()) {
    case Direction::Horizontal:
      return offset.x;
    case Direction::Vertical:
      return offset.y;
    case Direction::Both:
      break;
  }
  return 0;
}

bool DravIYScrollView::TouchBegan(Touch* touch, Event* event) {
  if (!isVisible()) return false;
  const Vec2 inBackground = bgLayer->toLocal(touch->getLocation());
  const Size size = bgLayer->contentSize();
  if (!Rect(0, 0, size.width, size.height).contains(inBackground)) return false;
  startPoint = touch->getLocation();
  startOffset = axisOffset();
  // The menu is offered the touch even when scrolling is off, so items stay tappable then.
  menuTouched = menu->touchBegan(touch, event);
  if (scrollEnable) scrollView->onTouchBegan(touch, event);
  return true;
}

// With scrolling on, the first move of any size cancels the press. With it off, the menu follows
// the finger and keeps the press until the touch ends.
void DravIYScrollView::TouchMoved(Touch* touch, Event* event) {
  if (!scrollEnable) {
    menu->touchMoved(touch, event);
    return;
  }
  scrollView->onTouchMoved(touch, event);
  endPendingTap(touch, event, false, nullptr);
}

// Clearing menuTouched means a press is resolved just once, so later calls for the same touch do
// nothing. A null logLine skips the log.
void DravIYScrollView::endPendingTap(Touch* touch, Event* event, bool activate, const char* logLine) {
  if (!menuTouched) return;
  if (activate) {
    menu->touchEnded(touch, event);
  } else {
    menu->touchCancelled(touch, event);
  }
  menuTouched = false;
  if (logLine) log("%s", logLine);
}

void DravIYScrollView::TouchEnded(Touch* touch, Event* event) {
  if (scrollEnable) scrollView->onTouchEnded(touch, event);
  const Vec2 end = touch->getLocation();
  const bool horizontal = scrollView->getDirection() == Direction::Horizontal;
  const float distance = horizontal ? end.x - startPoint.x : end.y - startPoint.y;
  log("distance:%f", distance);
  // A short distance alone is no click: if a move has already cancelled the press, this call finds
  // nothing pending.
  if (!scrollEnable || std::abs(distance) < kClickDistance) {
    endPendingTap(touch, event, true, "excute menu click!");
  } else {
    endPendingTap(touch, event, false, "cancel menu click!");
  }
}

// A cancelled touch never activates an item, however little it moved.
void DravIYScrollView::TouchCancelled(Touch* touch, Event* event) {
  if (scrollEnable) scrollView->onTouchCancelled(touch, event);
  endPendingTap(touch, event, false, nullptr);
}
