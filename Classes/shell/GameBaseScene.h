#pragma once

#include "Depends/utils/DialogCallback.h"
#include "engine/input/Events.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class KeyListener;
}

// Base layer (not a scene) of the making steps, the bubble step and the mini-game chooser:
// three child layers, the back-key start-over question and the step's next operation.
class GameBaseScene : public engine::Layer, public DialogCallback {
 public:
  // User number of the start-over question.
  static constexpr int kStartOverDialog = 103;

  GameBaseScene() = default;
  ~GameBaseScene() override;
  bool init() override;

  void onNegativeClick(void* userNumber) override;
  void onPositiveClick(void* userNumber) override;
  virtual void showAdsLaod(engine::CustomEvent* event);
  virtual void closeAdsLaod(engine::CustomEvent* event);
  virtual void nextStep() {}

  void initUI();
  void addToBGLayer(engine::Node* node, int z);
  void addToContentLayer(engine::Node* node, int z);
  void addToUILayer(engine::Node* node, int z);
  void onKeyReleasedCallBack(engine::KeyCode code, engine::Event* event);
  void onKeyBackDown();
  void hideNextButton() { m_bNextShown = false; }
  void showNextButton(bool show) {}
  // Tag 100 on a button's ended touch means next.
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  engine::Layer* bgLayer() const { return m_pBGLayer; }
  engine::Layer* contentLayer() const { return m_pContentLayer; }
  engine::Layer* uiLayer() const { return m_pUILayer; }
  bool isDialogShowing() const { return m_bIsShowDialog; }

 protected:
  engine::KeyListener* m_pKeyListener = nullptr;
  engine::Layer* m_pBGLayer = nullptr;
  engine::Layer* m_pContentLayer = nullptr;
  engine::Layer* m_pUILayer = nullptr;
  bool m_bIsShowDialog = false;
  bool m_bNextShown = true;
};
