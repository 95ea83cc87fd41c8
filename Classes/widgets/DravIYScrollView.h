#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ext/ScrollView.h"
#include "engine/input/Events.h"
#include "engine/scene/Layer.h"

class DravAdapter;
namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

// A scrolling panel that lays an adapter's items out in two staggered columns. One touch
// listener drives the scroll view and the menu, so a touch without moves taps an item and a
// longer one scrolls.
class DravIYScrollView : public engine::Layer, public engine::ext::ScrollViewDelegate {
 public:
  using Direction = engine::ext::ScrollView::Direction;

  static DravIYScrollView* create(const engine::Size& size);
  ~DravIYScrollView() override;
  virtual bool initWithSize(const engine::Size& size);
  virtual bool TouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void TouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void TouchEnded(engine::Touch* touch, engine::Event* event);
  virtual void TouchCancelled(engine::Touch* touch, engine::Event* event);
  virtual void scrollViewDidScroll(engine::ext::ScrollView* view) {}
  virtual void scrollViewDidZoom(engine::ext::ScrollView* view) {}

  // A null adapter is ignored.
  void setAdapter(DravAdapter* newAdapter);
  DravAdapter* getAdapter() const { return adapter; }
  void refresh() { layoutView(); }
  void setDirection(Direction direction);
  void setScrollEnable(bool enable) { scrollEnable = enable; }
  void menuCallback(engine::Object* sender) {}

  engine::ext::ScrollView* getScrollView() const { return scrollView; }
  engine::Layer* getContainer() const { return container; }
  engine::Menu* getMenu() const { return menu; }
  const std::vector<engine::MenuItem*>& getItems() const { return items; }
  bool isMenuTouched() const { return menuTouched; }

 private:
  void didScroll(engine::ext::ScrollView* view) override { scrollViewDidScroll(view); }
  void didZoom(engine::ext::ScrollView* view) override { scrollViewDidZoom(view); }
  void layoutView();
  float axisOffset() const;
  // The height of the adapter's view `index` asked for on its own (0 when there is none).
  float viewHeight(int index) const;
  void endPendingTap(engine::Touch* touch, engine::Event* event, bool activate, const char* logLine);

  engine::Layer* bgLayer = nullptr;               // not owned: a child
  engine::ext::ScrollView* scrollView = nullptr;  // not owned: a child
  engine::Layer* container = nullptr;             // not owned: the scroll view's content
  engine::Vec2 startPoint;
  engine::Menu* menu = nullptr;  // not owned: in the container
  float startOffset = 0;
  std::vector<engine::MenuItem*> items;
  bool scrollEnable = true;
  bool menuTouched = false;
  DravAdapter* adapter = nullptr;  // retained while set
  engine::RefPtr<engine::TouchListener> touchListener;
};
