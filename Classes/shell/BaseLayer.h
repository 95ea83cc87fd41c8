/*
 * Gives menu screens a shared skeleton: cached screen metrics, three stacked child layers and
 * do-nothing hooks that a subclass overrides as needed. The layer pointers stay null until init()
 * has run, and the addTo helpers dereference them.
 */
#pragma once

#include "Depends/utils/DialogCallback.h"
#include "engine/input/Events.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine

// Base of the menu-screen layers: background (z 0), content (z 5) and UI (z 10) child layers,
// a back-key listener and empty hooks for the screen buttons.
class BaseLayer : public engine::Layer, public DialogCallback {
 public:
  BaseLayer() = default;
  ~BaseLayer() override;
  bool init() override;

  virtual void onKeyReleasedCallBack(engine::KeyCode code, engine::Event* event) {}
  // The pointer carries the user number given to the dialog at creation, such as 105 in
  // showCoinsDialog. It is a number in pointer form and must not be dereferenced.
  void onNegativeClick(void* userNumber) override {}
  void onPositiveClick(void* userNumber) override {}
  virtual void onHomeCallback(engine::Node* sender) {}
  virtual void onMoreCallback(engine::Node* sender) {}
  virtual void onNextCallback(engine::Node* sender) {}
  virtual void onBackCallback(engine::Node* sender) {}
  virtual void onResetCallback(engine::Node* sender) {}
  virtual void showAdsLaod(engine::CustomEvent* event) {}
  virtual void closeAdsLaod(engine::CustomEvent* event) {}

  bool initNecessary();
  // Not virtual: a subclass method of the same name hides it, as in HomeLayer, and does not
  // replace the call made by initNecessary().
  void initUI();
  void registEvent();
  void addToBackGroundLayer(engine::Node* node, int z);
  void addToContentLayer(engine::Node* node, int z);
  void addToUILayer(engine::Node* node, int z);
  void addLis(engine::ui::Widget* widget) {}

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  engine::Layer* backGroundLayer() const { return m_pBackGroundLayer; }
  engine::Layer* contentLayer() const { return m_pContentLayer; }
  engine::Layer* uiLayer() const { return m_pUILayer; }
  bool isDialogShowing() const { return m_bIsShowDialog; }

 protected:
  // This class never changes it; HomeLayer sets it while its quit question is open, to ignore
  // further back keys.
  bool m_bIsShowDialog = false;
  bool m_bReserved = false;
  engine::Size m_visibleSize;
  engine::Size m_winSize;
  engine::Vec2 m_visibleOrigin;
  engine::Layer* m_pBackGroundLayer = nullptr;
  engine::Layer* m_pContentLayer = nullptr;
  engine::Layer* m_pUILayer = nullptr;
};
