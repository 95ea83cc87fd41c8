/*
 * Builds a menu of adapter items inside a scroll view and routes each touch to both. layoutView
 * sizes the content, sets the offset limits and places the items; the touch handlers then decide
 * between a tap and a scroll. A finished drag goes to adjustScrollView or lockForTimedScroll, and
 * both end in unlock, which reports the final offset. The locked flag is shared by touches and the
 * step moves, so a glide is not disturbed by either. Margins, spacing and the row or column count
 * must be set before setAdapter, because it lays out at once.
 */
#include "widgets/DravGridView.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/menu/Menu.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "widgets/DravAdapter.h"

using namespace engine;

namespace {

// Moves under this many points per event on both axes are finger jitter.
constexpr int kDeadZone = 5;
// A touch that ends closer than this to its start, along the axis, is a tap.
constexpr float kClickDistance = 10.f;
// Duration of a moveNextStep or movePreStep glide, whatever the step size.
constexpr float kStepSeconds = 0.5f;
// Lets a new glide find and stop the one before it on the container.
constexpr int kGlideTag = 0x6d11;
const char* const kGlideReportKey = "grid.glide.report";
// The engine scroll view's own deceleration timer.

int roundUpDivision(int count, int per) { return (count + per - 1) / per; }

}  // namespace

DravGridView* DravGridView::create(const Size& size) {
  return createObjectWith<DravGridView>(&DravGridView::initWithSize, size);
}

// Gives back the reference taken in setAdapter; the views are not released here.
DravGridView::~DravGridView() {
  if (adapter) adapter->release();
}

bool DravGridView::initWithSize(const Size& size) {
  if (!Layer::init()) return false;
  setContentSize(size);
  setAnchorIgnored(false);
  setAnchor(Vec2(0.5f, 0.5f));

  menu = Menu::create();
  menu->setPosition(Vec2::Zero);
  // The grid forwards the touches itself.
  menu->setTouchEnabled(false);

  container = Layer::create();
  scrollView = ext::ScrollView::create(size, container);
  scrollView->setPosition(Vec2::Zero);
  scrollView->setTouchEnabled(true);
  scrollView->setDelegate(this);
  scrollView->setDirection(ext::ScrollView::Direction::Vertical);
  addChild(scrollView, 1);
  // Drops the scroll view's own listeners, so that it sees a touch only when the handlers below
  // forward it. Otherwise it could react to a touch twice, or while the grid is locked.
  Director::getInstance()->getEventDispatcher()->removeListenersForTarget(scrollView);
  scrollView->setBounce(true);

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
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(touchListener.get(), this);

  container->addChild(menu);
  return true;
}

void DravGridView::setDirection(Direction direction) { scrollView->setDirection(direction); }

// Retains the new adapter before releasing the old one, so passing the current adapter again
// cannot destroy it. Null is ignored and leaves the old adapter in place.
void DravGridView::setAdapter(DravAdapter* newAdapter) {
  if (!newAdapter) return;
  newAdapter->retain();
  if (adapter) adapter->release();
  adapter = newAdapter;
  layoutView();
}

void DravGridView::setScrollCallback(DravGridViewScrollCallback* callback) {
  if (callback) scrollCallback = callback;
}

// A fixed step applies at once. Going back to automatic keeps the old step until the next
// layoutView computes one from the item size and spacing.
void DravGridView::setAdjustStep(float value) {
  if (value >= 0) {
    step = value;
    autoStep = false;
  } else {
    autoStep = true;
  }
}

void DravGridView::setBackground(Node* background) {
  if (!background) return;
  background->setAnchor(Vec2(0.5f, 0.5f));
  background->setPosition(Vec2(contentSize().width / 2, contentSize().height / 2));
  addChild(background, -1);
}

bool DravGridView::isHorizontal() const {
  return scrollView->getDirection() == ext::ScrollView::Direction::Horizontal;
}

float DravGridView::axisOffset() const {
  const Vec2 offset = scrollView->getContentOffset();
  switch (scrollView->getDirection()) {
    case ext::ScrollView::Direction::Horizontal:
      return offset.x;
    case ext::ScrollView::Direction::Vertical:
      return offset.y;
    case ext::ScrollView::Direction::Both:
      break;
  }
  return 0;
}

float DravGridView::minAxisOffset() const { return isHorizontal() ? minOffsetX : minOffsetY; }

Vec2 DravGridView::axisPoint(float offset) const {
  return isHorizontal() ? Vec2(offset, 0) : Vec2(0, offset);
}

// Changes only the scroll axis and keeps the other coordinate, without animation.
void DravGridView::setAxisOffset(float offset) {
  Vec2 current = scrollView->getContentOffset();
  if (isHorizontal()) {
    current.x = offset;
  } else {
    current.y = offset;
  }
  scrollView->setContentOffset(current, false);
}

// Offsets run from the minimum, which is negative for scrollable content, up to 0. A 400 point
// view on 1000 points of content allows -600 to 0.
bool DravGridView::offsetInRange(float offset) const { return offset >= minAxisOffset() && offset <= 0; }

// Rebuilds everything from the adapter, so earlier item pointers must not be kept across a call. A
// vertical grid needs columns above 0 and a horizontal one rows above 0, because the count is
// divided by it. With no adapter or no items the menu is just left empty.
void DravGridView::layoutView() {
  menu->removeAllChildren(true);
  items.clear();
  if (!container || !adapter || adapter->getCount() < 1) return;

  const float w = adapter->getItemWidth();
  const float h = adapter->getItemHeight();
  const int n = adapter->getCount();
  const Size view = contentSize();
  if (isHorizontal()) {
    const int cols = roundUpDivision(n, rows);
    log("col:%d", cols);
    const float width = marginLeft + w * cols + hSpacing * (cols - 1) + marginRight;
    if (autoStep) step = w + hSpacing;
    container->setContentSize(Size(width, view.height));
    minOffsetX = view.width - width;
    canScroll = minOffsetX < 0;
    scrollView->setContentOffset(Vec2(0, 0), false);
  } else {
    // Ten items in 3 columns need 4 rows. With items 100 high, spacing 10 and no margins the
    // content is 430 high, so a 300 point view gets a minimum offset of -130.
    const int rws = roundUpDivision(n, columns);
    const float height = marginTop + h * rws + vSpacing * (rws - 1) + marginBottom;
    if (autoStep) step = h + vSpacing;
    container->setContentSize(Size(view.width, height));
    minOffsetY = view.height - height;
    canScroll = minOffsetY < 0;
    // The layout puts the first row at the top of the content, so a vertical grid starts at its
    // minimum offset to show it. Content shorter than the view gets a positive offset here, which
    // lines up the top edges.
    scrollView->setContentOffset(Vec2(0, minOffsetY), false);
  }
  scrollView->setContentSize(container->contentSize());

  const float startX = marginLeft;
  const float startY = container->contentSize().height - marginTop;
  log("startY = %f", startY);
  for (int i = 0; i < n; ++i) {
    MenuItem* item = adapter->getView(i, nullptr, menu);
    // Null views are stored too, so that a position in items stays equal to the adapter index.
    items.push_back(item);
    if (!item) continue;
    item->setCallback([this](Object* sender) { menuCallback(sender); });
    // menuCallback reads the index back from this text.
    item->setUserObject(String::format("%d", i));
    item->setAnchor(Vec2(0.5f, 0.5f));
    const Rect box = item->boundingBox();
    const float bw = box.size.width;
    const float bh = box.size.height;
    const int r = calculateRow(i);
    const int c = calculateColumn(i);
    // Positions use the item's own box, while the content size above uses the adapter's width and
    // height, so the two should agree. The half box is added because the anchor is the center:
    // column 2 with 100 wide items, spacing 10 and no margin gives x = 200 + 20 + 50 = 270.
    const float x = startX + c * bw + c * hSpacing + bw * 0.5f;
    const float y = startY - r * bh - r * vSpacing - bh * 0.5f;
    item->setPosition(Vec2(x, y));
    log("nodeX = %f, nodeY = %f", x, y);
    menu->addChild(item);
  }
  if (scrollCallback) {
    const Vec2 offset = scrollView->getContentOffset();
    scrollCallback->onScrollEnd(offset.x, offset.y);
  }
}

// A vertical grid fills row by row, a horizontal one column by column. Index 5 is row 1, column 2
// with 3 columns, but row 2, column 1 with 3 rows.
int DravGridView::calculateRow(int index) const {
  if (isHorizontal()) return rows > 0 ? index % rows : 0;
  return columns > 0 ? index / columns : 0;
}

int DravGridView::calculateColumn(int index) const {
  if (isHorizontal()) return rows > 0 ? index / rows : 0;
  return columns > 0 ? index % columns : 0;
}

// Passes the grid's tag along, so one handler can serve several grids. An item without index text
// counts as index 0, and an empty adapter suppresses the click.
void DravGridView::menuCallback(Object* sender) {
  auto* item = dynamic_cast<MenuItem*>(sender);
  if (!item || !itemClick) return;
  auto* indexText = dynamic_cast<String*>(item->userObject());
  const int index = indexText ? indexText->toInt() : 0;
  if (adapter && adapter->getCount() >= 1) itemClick(tag(), item, index);
}

// A touch that starts while the grid is locked is still claimed, but its start is not forwarded to
// the menu or the scroll view.
bool DravGridView::TouchBegan(Touch* touch, Event* event) {
  if (!isVisible() || !enabled) return false;
  const Vec2 inBackground = bgLayer->toLocal(touch->getLocation());
  const Size size = bgLayer->contentSize();
  if (!Rect(0, 0, size.width, size.height).contains(inBackground)) return false;
  startPoint = touch->getLocation();
  startOffset = axisOffset();
  if (!locked && scrollEnable) {
    menuTouched = menu->touchBegan(touch, event);
    scrollView->onTouchBegan(touch, event);
  }
  return true;
}

void DravGridView::TouchMoved(Touch* touch, Event* event) {
  const Vec2 delta = touch->getDelta();
  log("delta:---->x:%f--------y:%f", delta.x, delta.y);
  // Each event is judged alone and its delta is cut to a whole number first: 4.9 is ignored, while
  // 5 on either axis passes.
  if (std::abs(static_cast<int>(delta.x)) < kDeadZone && std::abs(static_cast<int>(delta.y)) < kDeadZone)
    return;
  if (!isScroll || locked) return;
  if (scrollEnable) {
    scrollView->onTouchMoved(touch, event);
    // The first forwarded move takes the press away from the menu, so a drag cannot also click the
    // item it began on.
    if (menuTouched) {
      menu->touchCancelled(touch, event);
      menuTouched = false;
    }
  } else {
    menu->touchMoved(touch, event);
  }
}

void DravGridView::cancelPendingTap(Touch* touch, Event* event, const char* logLine) {
  if (!menuTouched) return;
  menu->touchCancelled(touch, event);
  menuTouched = false;
  log("%s", logLine);
}

void DravGridView::completePendingTap(Touch* touch, Event* event) {
  if (!menuTouched) return;
  menu->touchEnded(touch, event);
  menuTouched = false;
  log("excute menu click!");
}

// The scroll view hears of the end before the offset is read for snapping. Only the distance along
// the scroll axis decides whether this is a tap, and completePendingTap does nothing if a move has
// already cancelled the press.
void DravGridView::TouchEnded(Touch* touch, Event* event) {
  if (locked) return;
  if (scrollEnable) scrollView->onTouchEnded(touch, event);
  const Vec2 end = touch->getLocation();
  const float distance = isHorizontal() ? end.x - startPoint.x : end.y - startPoint.y;
  log("distance:%f", distance);
  if (!scrollEnable) {
    completePendingTap(touch, event);
    return;
  }
  if (std::abs(distance) < kClickDistance) {
    completePendingTap(touch, event);
    return;
  }
  cancelPendingTap(touch, event, "cancel menu click!");
  const float endOffset = axisOffset();
  // Content that fits the view, or is pulled past an end, is not snapped.
  if (canScroll && offsetInRange(endOffset)) adjustScrollView(endOffset - startOffset);
  log("m_EndOffset:%f", endOffset);
  if (!snapToStep) lockForTimedScroll(distance);
}

// Estimates how long the content keeps moving and refuses new touches for that time. A drag of 30
// with a step of 100 leaves 70, so the wait is 0.7 + 0.5 = 1.2 seconds. A step of 0 waits just the
// half second.
void DravGridView::lockForTimedScroll(float distance) {
  const float rest = distance > 0 ? step - distance : -(step - std::abs(distance));
  const float seconds = step != 0 ? std::abs(rest / step) : 0.f;
  enabled = false;
  runAction(Sequence::create(Delay::create(seconds + 0.5f), Call::create([this] {
                               unlock();
                               enabled = true;
                             })));
}

void DravGridView::TouchCancelled(Touch* touch, Event* event) {
  if (scrollEnable) {
    scrollView->onTouchCancelled(touch, event);
    const float endOffset = axisOffset();
    if (canScroll && offsetInRange(endOffset)) {
      adjustScrollView(endOffset - startOffset);
    } else {
      // Scrollable content pulled past an end jumps back to it: with a minimum of -600, an offset
      // of -650 becomes -600 and 20 becomes 0.
      setAxisOffset(endOffset < 0 ? minAxisOffset() : 0.f);
    }
  }
  if (menuTouched) {
    menu->touchCancelled(touch, event);
    menuTouched = false;
  }
}

// Snaps to the nearest step, counted from where the touch began. With a step of 100, a scroll of
// 130 goes back 30, while 160 goes on by 40 and takes 0.4 seconds; negative scrolls mirror this. A
// step of 0 returns early, before it is used as a divisor.
void DravGridView::adjustScrollView(float scrolled) {
  if (!snapToStep || step == 0) return;
  locked = true;
  float rest = scrolled - step * std::trunc(scrolled / step);
  float target = axisOffset();
  if (std::trunc(std::abs(rest) / step + 0.5f) != 0) {
    rest = rest > 0 ? step - rest : -(step - std::abs(rest));
    target += rest;
  } else {
    target -= rest;
  }
  const float seconds = std::abs(rest / step);
  // Its own deceleration would fight the snap.
  engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(scrollView);
  glideThenUnlock(target, seconds);
}

void DravGridView::glideThenUnlock(float target, float seconds) {
  // One action moves the content and unlocks, so the end report has the final offset.
  container->stopActionByTag(kGlideTag);
  schedule([this](float) { scrollViewDidScroll(scrollView); }, 0, kGlideReportKey);
  Action* glide = Sequence::create(MoveTo::create(seconds, axisPoint(target)), Call::create([this] {
                                     // Repeated reports stop first, then one last onScrolling
                                     // gives the resting offset, and only then does unlock send
                                     // onScrollEnd.
                                     unschedule(kGlideReportKey);
                                     scrollViewDidScroll(scrollView);
                                     unlock();
                                   }));
  glide->setTag(kGlideTag);
  container->runAction(glide);
}

// Clears the flag before the callback, so a listener may start another step from onScrollEnd.
void DravGridView::unlock() {
  locked = false;
  if (scrollCallback) {
    const Vec2 offset = scrollView->getContentOffset();
    scrollCallback->onScrollEnd(offset.x, offset.y);
  }
}

void DravGridView::scrollViewDidScroll(ext::ScrollView* view) {
  if (!scrollCallback) return;
  const Vec2 offset = scrollView->getContentOffset();
  scrollCallback->onScrolling(offset.x, offset.y);
}

void DravGridView::scrollViewDidZoom(ext::ScrollView* view) {
  if (scrollCallback) scrollCallback->onScrollDidZoom(view);
}

// Offset 0 shows the left edge of a horizontal grid; in a vertical one it shows the bottom of the
// content.
bool DravGridView::isNearToLeftTopSide() const { return axisOffset() >= 0; }

bool DravGridView::isNearToRightBottomSide() const { return axisOffset() <= minAxisOffset(); }

// Ignored while another move is running. At the limit nothing moves, but unlock still sends
// onScrollEnd, so a waiting listener gets its answer.
void DravGridView::moveNextStep() {
  if (locked) return;
  locked = true;
  if (isNearToRightBottomSide()) {
    unlock();
    return;
  }
  glideThenUnlock(axisOffset() - step, kStepSeconds);
}

// Mirrors moveNextStep toward offset 0, where it too only reports the end.
void DravGridView::movePreStep() {
  if (locked) return;
  locked = true;
  if (isNearToLeftTopSide()) {
    unlock();
    return;
  }
  glideThenUnlock(axisOffset() + step, kStepSeconds);
}
