#pragma once

#include <initializer_list>

#include "engine/core/Object.h"
#include "engine/core/RefVector.h"
#include "engine/input/Events.h"
#include "engine/render/menu/MenuItem.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer of menu items (its children, placed in its space) with one swallowing one-by-one
// touch listener bound to it: a touch that begins on an item selects it, moving off
// unselects it and ending on it activates it.
//
// The touch handlers are public and keep all their state in the menu, so an owner may
// remove the menu's own listener and forward its touches instead.
class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* create(std::initializer_list<MenuItem*> items);
  static Menu* create(const RefVector<MenuItem>& items);
  bool init() override;
  bool initWithItems(const RefVector<MenuItem>& items);

  // A disabled menu claims no touch.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // One row, in child order, centred on x = 0: each item counts its content width times its
  // x scale, `padding` lies between neighbours, and every item's y becomes 0.
  void alignHorizontally(float padding);

  // The topmost visible, enabled item whose bounding box holds the world point (borders
  // included), or null.
  MenuItem* itemAt(const Vec2& worldPoint) const;
  MenuItem* selectedItem() const { return selected_.get(); }
  bool isTracking() const { return static_cast<bool>(trackedTouch_); }

  bool touchBegan(Touch* touch, Event* event) override;
  void touchMoved(Touch* touch, Event* event) override;
  void touchEnded(Touch* touch, Event* event) override;
  void touchCancelled(Touch* touch, Event* event) override;

  // Leaving the stage while a touch is held drops it without activating.
  void onExit() override;

 private:
  // Running, enabled, and shown with all its ancestors.
  bool isListening() const;
  bool isTracked(const Touch* touch) const { return touch && touch == trackedTouch_.get(); }
  void selectItem(MenuItem* item);
  void stopTracking();

  bool enabled_ = true;
  RefPtr<Touch> trackedTouch_;
  RefPtr<MenuItem> selected_;
};

}  // namespace engine
