#pragma once

#include <functional>
#include <string>

#include "engine/actions/CallActions.h"
#include "engine/core/Object.h"
#include "engine/input/Events.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdsManagerDelegate.h"

// A full-screen layer that blocks the screen while a full-screen ad loads and shows, and
// closes once the ad is over (or never came), running loadingDoneCallback.
class AdLoadingLayerBase : public engine::Layer, public AdsManagerDelegate {
 public:
  // Puts an overlay of class T on the running scene at `zOrder` (one frame later) and starts
  // loading; nothing while a full-screen ad is up. `parent` is not used.
  template <typename T>
  static void showLoading(bool isCrosspromo, engine::Node* parent = nullptr, int zOrder = 0);

  // Run once when an overlay closes; cleared when one leaves the scene.
  static std::function<void()> loadingDoneCallback;
  static AdLoadingLayerBase* s_currentInstance;
  static engine::RefPtr<engine::Action> s_adShowAction;

  ~AdLoadingLayerBase() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;

  virtual void loadAd(bool isCrosspromo);

  float getLoadingMaxTime() const { return m_loadingMaxTime; }
  void setLoadingMaxTime(float seconds) { m_loadingMaxTime = seconds; }
  float getLoadingMinTime() const { return m_loadingMinTime; }
  void setLoadingMinTime(float seconds) { m_loadingMinTime = seconds; }
  void setSwallowTouch(bool swallow);

  void onAdsLoaded(ADS_TYPE type) override;
  void onAdsLoadFailed(std::string error, ADS_TYPE type) override;
  void onAdsExpanded(ADS_TYPE type) override;
  void onAdsCollapsed(ADS_TYPE type) override;

 protected:
  // Whole seconds of the wall clock.
  virtual long currentSeconds() const;
  void checkTime(float dt);
  void _taskDone();

  ADS_TYPE m_adType = kTypeInterstitialAds;
  float m_loadingMinTime = 0.f;
  float m_loadingMaxTime = 5.0f;
  long m_startSeconds = 0;
  bool m_showPending = false;
  bool m_adSettled = false;
  bool m_adShowing = false;
  bool m_doneWhenCollapsed = false;
  engine::RefPtr<engine::TouchListener> m_touchListener;
};

template <typename T>
void AdLoadingLayerBase::showLoading(bool isCrosspromo, engine::Node*, int zOrder) {
  if (AdsManager::getInstance()->isFullScreenShowing()) return;
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  s_adShowAction = scene->runAction(engine::Call::create([isCrosspromo, zOrder] {
    // Keeps this action alive while its own function runs.
    engine::RefPtr<engine::Action> self = std::move(s_adShowAction);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!s_currentInstance && running) {
      if (T* overlay = T::create()) running->addChild(overlay, zOrder);
    }
    if (s_currentInstance) s_currentInstance->loadAd(isCrosspromo);
  }));
}
