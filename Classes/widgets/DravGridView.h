#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ext/ScrollView.h"
#include "engine/scene/Layer.h"

class DravAdapter;
namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

// Told about the grid's scrolling; every operation does nothing by default.
class DravGridViewScrollCallback {
 public:
  virtual void onScrolling(float x, float y) {}
  virtual void onScrollEnd(float x, float y) {}
  virtual void onScrollDidZoom(engine::ext::ScrollView* view) {}
};

// A scrolling grid of tappable items fed by an adapter. One touch listener drives both the
// scroll view and the menu, so that a short touch taps an item and a longer one scrolls.
// After a drag the content snaps to a whole step, or, without snapping, the grid locks itself
// for a while.
class DravGridView : public engine::Layer, public engine::ext::ScrollViewDelegate {
 public:
  using ItemClick = std::function<void(int gridTag, engine::MenuItem* item, int index)>;
  using Direction = engine::ext::ScrollView::Direction;

  static DravGridView* create(const engine::Size& size);
  ~DravGridView() override;
  virtual bool initWithSize(const engine::Size& size);
  virtual bool TouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void TouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void TouchEnded(engine::Touch* touch, engine::Event* event);
  virtual void TouchCancelled(engine::Touch* touch, engine::Event* event);
  virtual void scrollViewDidScroll(engine::ext::ScrollView* view);
  virtual void scrollViewDidZoom(engine::ext::ScrollView* view);

  void setDirection(Direction direction);
  void setAdapter(DravAdapter* newAdapter);
  DravAdapter* getAdapter() const { return adapter; }
  void refresh() { layoutView(); }
  void setItemClickCall(ItemClick callback) { itemClick = std::move(callback); }
  void setScrollCallback(DravGridViewScrollCallback* callback);
  DravGridViewScrollCallback* getScrollCallback() const { return scrollCallback; }
  void setEnable(bool enable) { enabled = enable; }
  bool isEnable() const { return enabled; }
  bool isMenuTouched() const { return menuTouched; }
  void setScrollEnable(bool enable) { scrollEnable = enable; }
  void setIsScroll(bool scroll) { isScroll = scroll; }
  // A value of 0 or more becomes the fixed step; a negative one lets the layout choose it.
  void setAdjustStep(float value);
  void loadLayoutConfig(const std::string& file, int unused) {}
  void setBackground(engine::Node* background);

  void layoutView();
  void menuCallback(engine::Object* sender);
  int calculateRow(int index) const;
  int calculateColumn(int index) const;
  void adjustScrollView(float scrolled);
  void unlock();
  bool isNearToLeftTopSide() const;
  bool isNearToRightBottomSide() const;
  void moveNextStep();
  void movePreStep();

  engine::ext::ScrollView* getScrollView() const { return scrollView; }
  engine::Layer* getContainer() const { return container; }
  engine::Menu* getMenu() const { return menu; }
  const std::vector<engine::MenuItem*>& getItems() const { return items; }
  bool isLocked() const { return locked; }
  bool isCanScroll() const { return canScroll; }
  float getStep() const { return step; }

  // Owners set these after creating the grid and before setting its adapter.
  float marginTop = 0;
  float marginLeft = 0;
  float marginRight = 0;
  float marginBottom = 0;
  float hSpacing = 0;
  float vSpacing = 0;
  int columns = 0;
  int rows = 0;
  bool autoStep = true;
  // Read only at the end of a touch, so it may change at any time.
  bool snapToStep = true;

 private:
  void didScroll(engine::ext::ScrollView* view) override { scrollViewDidScroll(view); }
  void didZoom(engine::ext::ScrollView* view) override { scrollViewDidZoom(view); }
  bool isHorizontal() const;
  // The content offset along the scroll axis (0 when neither).
  float axisOffset() const;
  float minAxisOffset() const;
  void setAxisOffset(float offset);
  engine::Vec2 axisPoint(float offset) const;
  bool offsetInRange(float offset) const;
  void cancelPendingTap(engine::Touch* touch, engine::Event* event, const char* logLine);
  void completePendingTap(engine::Touch* touch, engine::Event* event);
  void lockForTimedScroll(float distance);
  // Moves the content along the axis to `target` over `seconds`, then unlocks.
  void glideThenUnlock(float target, float seconds);

  ItemClick itemClick;
  DravGridViewScrollCallback* scrollCallback = nullptr;
  bool scrollEnable = true;
  bool locked = false;
  bool menuTouched = false;
  bool canScroll = false;
  bool enabled = true;
  bool isScroll = true;
  DravAdapter* adapter = nullptr;
  engine::Layer* bgLayer = nullptr;
  engine::ext::ScrollView* scrollView = nullptr;
  engine::Layer* container = nullptr;
  engine::Vec2 startPoint;
  engine::Menu* menu = nullptr;
  float startOffset = 0;
  std::vector<engine::MenuItem*> items;
  float step = 0;
  float minOffsetY = 0;
  float minOffsetX = 0;
  engine::RefPtr<engine::TouchListener> touchListener;
};
