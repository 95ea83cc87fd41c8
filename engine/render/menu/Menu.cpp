/*
 * Groups menu items and turns one touch at a time into a highlight and, on release, an activation.
 * touchBegan() claims a touch that lands on an item, touchMoved() moves the highlight with the
 * finger, and touchEnded() activates whatever is highlighted. trackedTouch_ and selected_ hold
 * this state between calls, and stopTracking() clears both.
 */
#include "engine/render/menu/Menu.h"

namespace engine {

Menu* Menu::create() { return createObject<Menu>(); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
  RefVector<MenuItem> list;
  for (MenuItem* item : items) {
    if (item) list.push_back(item);
  }
  return create(list);
}

Menu* Menu::create(const RefVector<MenuItem>& items) {
  return createObjectWith<Menu>(&Menu::initWithItems, items);
}

bool Menu::init() {
  if (!Layer::init()) return false;
  setSwallowing(true);
  setTouchMode(TouchMode::OneByOne);
  setTouchEnabled(true);
  return true;
}

bool Menu::initWithItems(const RefVector<MenuItem>& items) {
  if (!init()) return false;
  for (MenuItem* item : items) addChild(item);
  return true;
}

void Menu::alignHorizontally(float padding) {
  std::vector<MenuItem*> items;
  float total = 0.f;
  for (Node* child : children()) {
    if (auto* item = dynamic_cast<MenuItem*>(child)) {
      total += item->contentSize().width * item->scaleX();
      items.push_back(item);
    }
  }
  // Also keeps size() - 1 below from wrapping around, as it is unsigned.
  if (items.empty()) return;
  total += padding * static_cast<float>(items.size() - 1);
  // Centres the row on x = 0: widths 40 and 60 with padding 10 total 110, so x starts at -55 and
  // the items land at -35 and 25.
  float x = -total / 2.f;
  for (MenuItem* item : items) {
    const float width = item->contentSize().width * item->scaleX();
    item->setPosition(x + width / 2.f, 0.f);
    x += width + padding;
  }
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
  const Vec2 local = toLocal(worldPoint);
  const std::vector<Node*>& list = children();
  // Walked backwards so that where items overlap, the later child wins.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isVisible() && item->isEnabled() && item->boundingBox().contains(local)) return item;
  }
  return nullptr;
}

bool Menu::isListening() const {
  if (!isRunning() || !enabled_) return false;
  for (const Node* node = this; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

bool Menu::touchBegan(Touch* touch, Event* event) {
  if (!touch || trackedTouch_ || !isListening()) return false;
  MenuItem* item = itemAt(touch->getLocation());
  if (!item) return false;
  trackedTouch_ = RefPtr<Touch>(touch);
  selectItem(item);
  return true;
}

void Menu::touchMoved(Touch* touch, Event* event) {
  if (!isTracked(touch)) return;
  MenuItem* item = itemAt(touch->getLocation());
  // Skipped for the same item, which would otherwise be unselected and selected again on each
  // move.
  if (item != selected_.get()) selectItem(item);
}

void Menu::touchEnded(Touch* touch, Event* event) {
  if (!isTracked(touch)) return;
  // The callback may remove this menu or its owner; both stay valid until it returns.
  RefPtr<Menu> keepAlive(this);
  // Taken before stopTracking() clears selected_; tracking ends first, so the callback runs with
  // no touch held.
  RefPtr<MenuItem> item = selected_;
  stopTracking();
  if (item) item->activate();
}

void Menu::touchCancelled(Touch* touch, Event* event) {
  if (isTracked(touch)) stopTracking();
}

// A menu leaving the scene mid-touch must not keep an item highlighted or a touch claimed.
void Menu::onExit() {
  stopTracking();
  Layer::onExit();
}

void Menu::selectItem(MenuItem* item) {
  if (selected_) selected_->unselect();
  selected_ = RefPtr<MenuItem>(item);
  if (item) item->select();
}

void Menu::stopTracking() {
  selectItem(nullptr);
  trackedTouch_.reset();
}

}  // namespace engine
