/*
 * Connects the three full-screen ad types to Java and routes their events back to the game.
 * Commands use the method ids filled by setUpFullScreen(). Events go the other way: a handler
 * fetches its type's facade, runs the stored callback if one is set and, for interstitial and
 * rewarded ads, then calls the delegate.
 */
#include "jni/utils/ads/FullScreenAdsJNI.h"

#include "jni/utils/ads/AdsFacades.h"

// Rows carry the addresses of this object's own id members, so each singleton gets its own set.
// JNI matches name and signature together: show is "()Z" here because it returns a boolean, and a
// Java method of that name returning void would not be found.
bool FullScreenAdsJNI::setUpFullScreen(JNIEnv* env, jobject self, const char* typeName) {
  return setUp(env, self, typeName,
               {
                   {"preload", "()V", &m_preload},
                   {"setAutoShow", "(Z)V", &m_setAutoShow},
                   {"show", "()Z", &m_show},
                   {"isAutoShow", "()Z", &m_isAutoShow},
                   {"isPreloaded", "()Z", &m_isPreloaded},
                   {"setDebugMode", "(Z)V", &m_setDebugMode},
               });
}

InterstitialAdsJNI* InterstitialAdsJNI::getInstance() {
  static InterstitialAdsJNI instance;
  return &instance;
}

void InterstitialAdsJNI::onLoaded() {
  InterstitialAds* ads = InterstitialAds::getInstance();
  runIfSet(ads->callbacks.loaded);
  // The delegate is read after the callback has run, so a callback that sets or clears it already
  // affects this same event. The other handlers with a delegate keep this order.
  if (ads->delegate) ads->delegate->onInterstitialLoaded();
}

// The error text goes unchanged to both receivers; with neither set, the event is dropped without
// a trace.
void InterstitialAdsJNI::onFailed(const std::string& error) {
  InterstitialAds* ads = InterstitialAds::getInstance();
  runIfSet(ads->callbacks.loadFailed, error);
  if (ads->delegate) ads->delegate->onInterstitialFailed(error);
}

void InterstitialAdsJNI::onClicked() {
  InterstitialAds* ads = InterstitialAds::getInstance();
  runIfSet(ads->callbacks.clicked);
  if (ads->delegate) ads->delegate->onInterstitialClicked();
}

void InterstitialAdsJNI::onExpanded() {
  InterstitialAds* ads = InterstitialAds::getInstance();
  runIfSet(ads->callbacks.expanded);
  if (ads->delegate) ads->delegate->onInterstitialExpanded();
}

void InterstitialAdsJNI::onCollapsed() {
  InterstitialAds* ads = InterstitialAds::getInstance();
  runIfSet(ads->callbacks.collapsed);
  if (ads->delegate) ads->delegate->onInterstitialCollapsed();
}

CrosspromoAdsJNI* CrosspromoAdsJNI::getInstance() {
  static CrosspromoAdsJNI instance;
  return &instance;
}

// Cross-promotion handlers need no null check of their own, since runIfSet() skips an empty
// callback.
void CrosspromoAdsJNI::onLoaded() { runIfSet(CrosspromoAds::getInstance()->callbacks.loaded); }
void CrosspromoAdsJNI::onFailed(const std::string& error) {
  runIfSet(CrosspromoAds::getInstance()->callbacks.loadFailed, error);
}
void CrosspromoAdsJNI::onClicked() { runIfSet(CrosspromoAds::getInstance()->callbacks.clicked); }
void CrosspromoAdsJNI::onExpanded() { runIfSet(CrosspromoAds::getInstance()->callbacks.expanded); }
void CrosspromoAdsJNI::onCollapsed() { runIfSet(CrosspromoAds::getInstance()->callbacks.collapsed); }

RewardedAdsJNI* RewardedAdsJNI::getInstance() {
  static RewardedAdsJNI instance;
  return &instance;
}

void RewardedAdsJNI::onLoaded() {
  RewardedAds* ads = RewardedAds::getInstance();
  runIfSet(ads->callbacks.loaded);
  if (ads->delegate) ads->delegate->onRewardedLoaded();
}

void RewardedAdsJNI::onFailed(const std::string& error) {
  RewardedAds* ads = RewardedAds::getInstance();
  runIfSet(ads->callbacks.loadFailed, error);
  if (ads->delegate) ads->delegate->onRewardedFailed(error);
}

void RewardedAdsJNI::onClicked() {
  RewardedAds* ads = RewardedAds::getInstance();
  runIfSet(ads->callbacks.clicked);
  if (ads->delegate) ads->delegate->onRewardedClicked();
}

void RewardedAdsJNI::onExpanded() {
  RewardedAds* ads = RewardedAds::getInstance();
  runIfSet(ads->callbacks.expanded);
  if (ads->delegate) ads->delegate->onRewardedExpanded();
}

// Callback and delegate both get the full reward, so a game that sets both must grant it in just
// one of them, or the player is paid twice. isSkipped is passed on, not acted upon here.
void RewardedAdsJNI::onRewarded(const std::string& item, int amount, bool isSkipped) {
  RewardedAds* ads = RewardedAds::getInstance();
  runIfSet(ads->callbacks.rewarded, item, amount, isSkipped);
  if (ads->delegate) ads->delegate->onRewarded(item, amount, isSkipped);
}

void RewardedAdsJNI::onCollapsed() {
  RewardedAds* ads = RewardedAds::getInstance();
  runIfSet(ads->callbacks.collapsed);
  if (ads->delegate) ads->delegate->onRewardedCollapsed();
}
