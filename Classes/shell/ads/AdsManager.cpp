/*
 * Joins five ad facades to one delegate and one set of calls that take an ad type. The constructor
 * registers the manager with every facade; events come back through the on... methods, which add
 * the type and pass them to the current delegate, if there is one. Full-screen ads also pass
 * through a shared counter that isFullScreenShowing reads. Banner and rect have a wanted
 * visibility and a pause count instead, and setVisiable, pauseAds and resumeAds combine these into
 * what the Java side is told.
 */
#include "shell/ads/AdsManager.h"

#include "jni/utils/ads/AdsFacades.h"
#include "shell/ads/AdsManagerDelegate.h"

AdsManager* AdsManager::m_pInstance = nullptr;

namespace {

// Hooks a screen may fill in; the manager itself listens through the delegate operations.
template <typename Callbacks>
void installQuietCallbacks(Callbacks& callbacks) {
  // Empty functions instead of unset hooks, so that calling one simply does nothing until a screen
  // puts its own in place.
  callbacks.loaded = [] {};
  callbacks.loadFailed = [](const std::string&) {};
  callbacks.clicked = [] {};
  callbacks.expanded = [] {};
  callbacks.collapsed = [] {};
}

}  // namespace

AdsManager* AdsManager::getInstance() {
  // Created on first use, which also registers it with the facades. Nothing here deletes it.
  if (!m_pInstance) m_pInstance = new AdsManager();
  return m_pInstance;
}

AdsManager::AdsManager() {
  // These methods are virtual, but during construction C++ calls the versions of this class, so an
  // override in a subclass would not run from here.
  initBannerAdsDelegate();
  initInterstitialAdsDelegate();
  initCrosspromoAdsDelegate();
  initRectAdsDelegate();
  initRewardedAdsDelegate();
}

void AdsManager::initBannerAdsDelegate() {
  BannerAds* ads = BannerAds::getInstance();
  ads->setDelegate(this);
  installQuietCallbacks(ads->callbacks);
}

void AdsManager::initInterstitialAdsDelegate() {
  InterstitialAds* ads = InterstitialAds::getInstance();
  ads->setDelegate(this);
  installQuietCallbacks(ads->callbacks);
}

void AdsManager::initRewardedAdsDelegate() {
  RewardedAds* ads = RewardedAds::getInstance();
  ads->setDelegate(this);
  installQuietCallbacks(ads->callbacks);
  // Rewarded ads have one hook more than the shared set, so it is filled in separately.
  ads->callbacks.rewarded = [](const std::string&, int, bool) {};
}

void AdsManager::initCrosspromoAdsDelegate() {
  CrosspromoAds* ads = CrosspromoAds::getInstance();
  ads->setDelegate(this);
  installQuietCallbacks(ads->callbacks);
}

void AdsManager::initRectAdsDelegate() {
  RectAds* ads = RectAds::getInstance();
  ads->setDelegate(this);
  installQuietCallbacks(ads->callbacks);
}

void AdsManager::onRectLoaded() {
  // With no delegate set the event is dropped; it is not kept for a delegate that arrives later.
  if (m_delegate) m_delegate->onAdsLoaded(kTypeRectAds);
}
void AdsManager::onRectLoadFailed(const std::string& error) {
  if (m_delegate) m_delegate->onAdsLoadFailed(error, kTypeRectAds);
}
void AdsManager::onRectClicked() {
  if (m_delegate) m_delegate->onAdsClicked(kTypeRectAds);
}
void AdsManager::onRectExpanded() {
  if (m_delegate) m_delegate->onAdsExpanded(kTypeRectAds);
}
void AdsManager::onRectCollapsed() {
  if (m_delegate) m_delegate->onAdsCollapsed(kTypeRectAds);
}

void AdsManager::onInterstitialLoaded() {
  if (m_delegate) m_delegate->onAdsLoaded(kTypeInterstitialAds);
}
void AdsManager::onInterstitialFailed(const std::string& error) {
  if (m_delegate) m_delegate->onAdsLoadFailed(error, kTypeInterstitialAds);
}
void AdsManager::onInterstitialClicked() {
  if (m_delegate) m_delegate->onAdsClicked(kTypeInterstitialAds);
}
void AdsManager::onInterstitialExpanded() { fullScreenExpanded(kTypeInterstitialAds); }
void AdsManager::onInterstitialCollapsed() { fullScreenCollapsed(kTypeInterstitialAds); }

void AdsManager::onCrosspromoLoaded() {
  if (m_delegate) m_delegate->onAdsLoaded(kTypeCrosspromoAds);
}
void AdsManager::onCrosspromoFailed(const std::string& error) {
  if (m_delegate) m_delegate->onAdsLoadFailed(error, kTypeCrosspromoAds);
}
void AdsManager::onCrosspromoClicked() {
  if (m_delegate) m_delegate->onAdsClicked(kTypeCrosspromoAds);
}
void AdsManager::onCrosspromoExpanded() { fullScreenExpanded(kTypeCrosspromoAds); }
void AdsManager::onCrosspromoCollapsed() { fullScreenCollapsed(kTypeCrosspromoAds); }

void AdsManager::onRewardedLoaded() {
  if (m_delegate) m_delegate->onAdsLoaded(kTypeRewardedAds);
}
void AdsManager::onRewardedFailed(const std::string& error) {
  if (m_delegate) m_delegate->onAdsLoadFailed(error, kTypeRewardedAds);
}
void AdsManager::onRewardedClicked() {
  if (m_delegate) m_delegate->onAdsClicked(kTypeRewardedAds);
}
void AdsManager::onRewardedExpanded() { fullScreenExpanded(kTypeRewardedAds); }
void AdsManager::onRewarded(const std::string& item, int amount, bool isSkipped) {
  // Passed on without an ad type, since rewarded ads are the one source of this event.
  if (m_delegate) m_delegate->onAdsRewarded(item, amount, isSkipped);
}
void AdsManager::onRewardedCollapsed() { fullScreenCollapsed(kTypeRewardedAds); }

void AdsManager::fullScreenExpanded(ADS_TYPE type) {
  // Counted before the delegate is told, so a delegate that asks isFullScreenShowing inside
  // onAdsExpanded already gets true.
  ++m_fullScreenCount;
  if (m_delegate) m_delegate->onAdsExpanded(type);
}

void AdsManager::fullScreenCollapsed(ADS_TYPE type) {
  // Lowered before the delegate is told. With one ad up the count goes from 1 to 0 first, so a
  // delegate that calls showLoading from onAdsCollapsed is not turned away. The count relies on
  // one collapse for each expansion.
  --m_fullScreenCount;
  if (m_delegate) m_delegate->onAdsCollapsed(type);
}

void AdsManager::preloadAllAds() {
  BannerAds::getInstance()->preload();
  // Auto-show is turned off for banner and rect, which are brought up by showAds; the full-screen
  // types get no such setting here.
  BannerAds::getInstance()->setAutoShow(false);
  RectAds::getInstance()->preload();
  RectAds::getInstance()->setAutoShow(false);
  InterstitialAds::getInstance()->preload();
  CrosspromoAds::getInstance()->preload();
  RewardedAds::getInstance()->preload();
}

void AdsManager::preloadAds(ADS_TYPE type) {
  switch (type) {
    case kTypeBannerAds:
      BannerAds::getInstance()->preload();
      break;
    case kTypeRectAds:
      RectAds::getInstance()->preload();
      break;
    case kTypeInterstitialAds:
      InterstitialAds::getInstance()->preload();
      break;
    case kTypeCrosspromoAds:
      CrosspromoAds::getInstance()->preload();
      break;
    case kTypeRewardedAds:
      RewardedAds::getInstance()->preload();
      break;
  }
}

bool AdsManager::showAds(ADS_TYPE type) {
  switch (type) {
    case kTypeBannerAds:
      // Banner and rect report true without asking the facade. For the full-screen types the
      // facade's answer matters: AdLoadingLayerBase takes false as a sign to wait for the loaded
      // event and ask again.
      BannerAds::getInstance()->show();
      return true;
    case kTypeRectAds:
      RectAds::getInstance()->show();
      return true;
    case kTypeInterstitialAds:
      return InterstitialAds::getInstance()->show();
    case kTypeCrosspromoAds:
      return CrosspromoAds::getInstance()->show();
    case kTypeRewardedAds:
      return RewardedAds::getInstance()->show();
  }
  // Reached just for a value outside the listed types.
  return false;
}

void AdsManager::removeAds(ADS_TYPE type) {
  // Full-screen types fall through both tests, so the call does nothing for them.
  if (type == kTypeBannerAds) {
    BannerAds::getInstance()->remove();
    m_bannerVisible = false;
  } else if (type == kTypeRectAds) {
    RectAds::getInstance()->remove();
    m_rectVisible = false;
  }
}

bool* AdsManager::visibleFlag(ADS_TYPE type) {
  // The flag holds the last wish given to setVisiable, or false after removeAds. pauseAds leaves
  // it alone, which is how resumeAds knows what to restore.
  if (type == kTypeBannerAds) return &m_bannerVisible;
  if (type == kTypeRectAds) return &m_rectVisible;
  return nullptr;
}

// Must answer for the same types as visibleFlag, because setVisiable and resumeAds test one of the
// two for null and then use both.
int* AdsManager::pauseCount(ADS_TYPE type) {
  if (type == kTypeBannerAds) return &m_bannerPauseCount;
  if (type == kTypeRectAds) return &m_rectPauseCount;
  return nullptr;
}

void AdsManager::setJavaVisible(ADS_TYPE type, bool visible) {
  if (type == kTypeBannerAds) BannerAds::getInstance()->setVisible(visible);
  if (type == kTypeRectAds) RectAds::getInstance()->setVisible(visible);
}

void AdsManager::setVisiable(ADS_TYPE type, bool visible) {
  bool* flag = visibleFlag(type);
  if (!flag) return;
  // An explicit choice overrides pauses: it takes effect at once and the count restarts at zero.
  // After two pauseAds calls, setVisiable with true shows the ad without any resumeAds.
  setJavaVisible(type, visible);
  *flag = visible;
  *pauseCount(type) = 0;
}

void AdsManager::pauseAds(ADS_TYPE type) {
  int* count = pauseCount(type);
  if (!count) return;
  // Pauses nest, so two screens can each hide the ad without knowing of the other.
  ++*count;
  setJavaVisible(type, false);
}

void AdsManager::resumeAds(ADS_TYPE type) {
  int* count = pauseCount(type);
  if (!count) return;
  --*count;
  // After two pauses the first resume brings the count to 1 and the ad stays hidden; the second
  // brings it to 0 and the wanted visibility returns. An ad that was meant to be hidden stays
  // hidden.
  if (*count < 1) setJavaVisible(type, *visibleFlag(type));
}

void AdsManager::setDebugMode(bool debug) {
  BannerAds::getInstance()->setDebugMode(debug);
  InterstitialAds::getInstance()->setDebugMode(debug);
  CrosspromoAds::getInstance()->setDebugMode(debug);
  RewardedAds::getInstance()->setDebugMode(debug);
  RectAds::getInstance()->setDebugMode(debug);
}

void AdsManager::setLayoutBanner(LAYOUT_TYPE layout) { BannerAds::getInstance()->setLayout(layout); }
