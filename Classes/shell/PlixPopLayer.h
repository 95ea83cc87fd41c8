#pragma once

#include <functional>

#include "Depends/utils/DialogCallback.h"
#include "engine/input/Events.h"
#include "engine/scene/ColorLayer.h"

namespace engine {
class TouchListener;
}

// Base of every pop-up panel: a translucent layer over the visible area that swallows
// touches while shown, reports each phase to a listener, and can close itself after 5 s.
class PlixPopLayer : public engine::ColorLayer {
 public:
  enum TouchEventType { kBegan = 0, kMoved = 1, kEnded = 2, kCancelled = 3, kAutoClosed = 4 };
  using Listener = std::function<void(PlixPopLayer*, TouchEventType)>;
  using TouchListener = std::function<void(PlixPopLayer*, TouchEventType, engine::Touch*, engine::Event*)>;

  static PlixPopLayer* create(const engine::Rgba8& color);
  ~PlixPopLayer() override;
  using engine::ColorLayer::init;
  virtual bool init(const engine::Rgba8& color);

  void setListener(Listener listener) { m_listener = std::move(listener); }
  void setTouchListener(TouchListener listener) { m_touchListener = std::move(listener); }
  void setIsDialog(bool isDialog) { m_bIsDialog = isDialog; }
  static bool isAncestorsVisible(engine::Node* node);

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

 protected:
  void report(TouchEventType type, engine::Touch* touch, engine::Event* event);
  void autoClose();

  engine::Size m_visibleSize;
  Listener m_listener;
  TouchListener m_touchListener;
  bool m_bIsDialog = false;
  engine::TouchListener* m_pTouch = nullptr;
};

// Tells the player that coins are missing and points to the mini-games.
class PopDialogLayer : public PlixPopLayer, public DialogCallback {
 public:
  static PopDialogLayer* create(const engine::Rgba8& color);
  using PlixPopLayer::init;
  bool init(const engine::Rgba8& color) override;
  void initUI();
  void onNegativeClick(void* userNumber) override;
  void onPositiveClick(void* userNumber) override {}

  std::function<void()> closeCallback;
};
