/*
 * Drives a waiting overlay from the request for a full-screen ad to its own removal. loadAd makes
 * the layer the ad manager's delegate, notes the start time and asks for the ad. The ad events
 * then set flags, and checkTime, run by the scheduler and after a collapse, reads them to decide
 * when to finish. Finishing goes through _taskDone, which runs the shared callback, removes the
 * layer and sends "closeAds". The static members are shared by all overlays, so one layer's exit
 * affects what the next one finds.
 */
#include "shell/ads/AdLoadingLayerBase.h"

#include <sys/time.h>

#include "engine/input/EventDispatcher.h"

using namespace engine;

std::function<void()> AdLoadingLayerBase::loadingDoneCallback;
AdLoadingLayerBase* AdLoadingLayerBase::s_currentInstance = nullptr;
RefPtr<Action> AdLoadingLayerBase::s_adShowAction;

AdLoadingLayerBase::~AdLoadingLayerBase() {
  if (m_touchListener) Director::getInstance()->getEventDispatcher()->removeListener(m_touchListener.get());
  // The manager holds a plain pointer, so it must not outlive this layer. The comparison leaves
  // alone a delegate that was set later.
  if (AdsManager::getInstance()->getDelegate() == this) AdsManager::getInstance()->setDelegate(nullptr);
  loadingDoneCallback = nullptr;
  if (s_currentInstance == this) s_currentInstance = nullptr;
}

bool AdLoadingLayerBase::init() {
  if (!Layer::init()) return false;
  m_loadingMinTime = 0.f;
  m_loadingMaxTime = 5.0f;
  // Set here already because showLoading tests s_currentInstance right after creating the overlay
  // and calls loadAd through it.
  s_currentInstance = this;
  m_touchListener = TouchListener::create();
  m_touchListener->setSwallowTouches(true);
  // Nothing below the overlay can be touched.
  m_touchListener->onTouchBegan = [](Touch*, Event*) { return true; };
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(m_touchListener.get(),
                                                                                   this);
  return true;
}

void AdLoadingLayerBase::onEnter() {
  Layer::onEnter();
  schedule(&AdLoadingLayerBase::checkTime);
  s_currentInstance = this;
}

void AdLoadingLayerBase::onExit() {
  unschedule(&AdLoadingLayerBase::checkTime);
  loadingDoneCallback = nullptr;
  // A show request that has not run yet is cancelled with the layer; once it runs, it moves itself
  // out of s_adShowAction.
  if (s_adShowAction) {
    if (Scene* running = Director::getInstance()->getRunningScene())
      running->stopAction(s_adShowAction.get());
    s_adShowAction.reset();
  }
  Layer::onExit();
}

void AdLoadingLayerBase::setSwallowTouch(bool swallow) {
  if (m_touchListener) m_touchListener->setSwallowTouches(swallow);
}

long AdLoadingLayerBase::currentSeconds() const {
  timeval now{};
  gettimeofday(&now, nullptr);
  return static_cast<long>(now.tv_sec);
}

void AdLoadingLayerBase::loadAd(bool isCrosspromo) {
  m_adType = kTypeInterstitialAds;
  m_showPending = false;
  m_adSettled = false;
  m_adShowing = false;
  m_doneWhenCollapsed = false;
  m_startSeconds = currentSeconds();
  // The delegate is set before showAds so that events raised during that call reach this layer.
  AdsManager::getInstance()->setDelegate(this);
  // _taskDone unschedules the check, so a layer that is used again needs it started anew.
  if (isRunning()) schedule(&AdLoadingLayerBase::checkTime);
  if (!AdsManager::getInstance()->showAds(isCrosspromo ? kTypeCrosspromoAds : kTypeInterstitialAds))
    m_showPending = true;
}

void AdLoadingLayerBase::checkTime(float) {
  // Both readings are cut to whole seconds. A start at 10.9 and a check at 15.0 give 15 - 10 = 5,
  // which already meets the 5 second limit after 4.1 seconds.
  const long elapsed = currentSeconds() - m_startSeconds;
  const bool loadedInTime = elapsed >= m_loadingMinTime && m_adSettled;
  const bool timedOut = elapsed >= m_loadingMaxTime;
  if (!loadedInTime && !timedOut) return;
  // While the ad covers the screen the layer only notes that it may close, and onAdsCollapsed
  // finishes the job.
  if (m_adShowing) {
    m_doneWhenCollapsed = true;
  } else {
    _taskDone();
  }
}

void AdLoadingLayerBase::onAdsLoaded(ADS_TYPE type) {
  if (m_showPending && type == m_adType && type == kTypeInterstitialAds)
    AdsManager::getInstance()->showAds(kTypeInterstitialAds);
}

void AdLoadingLayerBase::onAdsLoadFailed(std::string, ADS_TYPE type) {
  // A failure counts as settled too, so the layer closes after the minimum time instead of waiting
  // for the maximum.
  if (type == m_adType) m_adSettled = true;
}

void AdLoadingLayerBase::onAdsExpanded(ADS_TYPE type) {
  if (type != m_adType) return;
  m_adSettled = true;
  m_adShowing = true;
}

void AdLoadingLayerBase::onAdsCollapsed(ADS_TYPE type) {
  if (type == m_adType) {
    // m_adShowing stays true on this path, so the checkTime call below cannot start _taskDone a
    // second time.
    if (m_doneWhenCollapsed) {
      _taskDone();
    } else {
      m_adShowing = false;
    }
  }
  checkTime(0);
}

void AdLoadingLayerBase::_taskDone() {
  unschedule(&AdLoadingLayerBase::checkTime);
  runAction(Call::create([this] {
    // removeFromParent may drop the last other reference, so this one holds the layer until the
    // function ends.
    RefPtr<AdLoadingLayerBase> keepAlive(this);
    // Must come before the removal, because onExit clears the callback.
    if (loadingDoneCallback) loadingDoneCallback();
    removeFromParent();
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("closeAds");
  }));
}
