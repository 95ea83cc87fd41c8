/*
 * Gives the game one singleton per ad type, with commands going out and events coming back through
 * the same object. Commands pass straight to the matching JNI singleton, while that singleton's
 * event handlers look up the facade here and read its public members. The templates hold what the
 * types share, so a concrete class adds little beyond its accessor.
 */
#pragma once

#include "jni/utils/ads/AdsCallbacks.h"
#include "jni/utils/ads/AdsDelegates.h"
#include "jni/utils/ads/AdsTypes.h"
#include "jni/utils/ads/FullScreenAdsJNI.h"
#include "jni/utils/ads/ViewAdsJNI.h"

// The game's side of each ad type: forwards to the type's JNI class, which does nothing while
// the Java object is missing. Events come back through `delegate` and `callbacks`.
template <typename JNI, typename Delegate, typename Callbacks = AdsCallbacks>
class AdsFacade {
 public:
  // Not owned, and events test it only for null: clear it with setDelegate(nullptr) before the
  // listener is destroyed.
  Delegate* delegate = nullptr;
  Callbacks callbacks;

  void setDelegate(Delegate* listener) { delegate = listener; }
  void preload() { JNI::getInstance()->preload(); }
  void setAutoShow(bool autoShow) { JNI::getInstance()->setAutoShow(autoShow); }
  // Also false while the Java object or its method is missing, so false does not prove that
  // auto-show was turned off.
  bool isAutoShow() { return JNI::getInstance()->isAutoShow(); }
  void setDebugMode(bool debug) { JNI::getInstance()->setDebugMode(debug); }
};

template <typename JNI, typename Delegate>
class ViewAdsFacade : public AdsFacade<JNI, Delegate> {
 public:
  void show() { JNI::getInstance()->show(); }
  void setVisible(bool visible) { JNI::getInstance()->setVisible(visible); }
  void remove() { JNI::getInstance()->remove(); }
};

template <typename JNI, typename Delegate, typename Callbacks = AdsCallbacks>
class FullScreenAdsFacade : public AdsFacade<JNI, Delegate, Callbacks> {
 public:
  // Unlike the view ads' show(), this reports a result: false when the call could not be made or
  // Java declined.
  bool show() { return JNI::getInstance()->show(); }
  bool isPreloaded() { return JNI::getInstance()->isPreloaded(); }
};

class BannerAds : public ViewAdsFacade<BannerAdsJNI, BannerAdsDelegate> {
 public:
  static BannerAds* getInstance();
  // LAYOUT_TYPE is an unscoped enum over int, so the value converts implicitly to the int that
  // Java receives.
  void setLayout(LAYOUT_TYPE layout) { BannerAdsJNI::getInstance()->setLayout(layout); }
};

class RectAds : public ViewAdsFacade<RectAdsJNI, RectAdsDelegate> {
 public:
  static RectAds* getInstance();
};

class InterstitialAds : public FullScreenAdsFacade<InterstitialAdsJNI, InterstitialAdsDelegate> {
 public:
  static InterstitialAds* getInstance();
};

class CrosspromoAds : public FullScreenAdsFacade<CrosspromoAdsJNI, CrosspromoAdsDelegate> {
 public:
  static CrosspromoAds* getInstance();
};

class RewardedAds : public FullScreenAdsFacade<RewardedAdsJNI, RewardedAdsDelegate, RewardedAdsCallbacks> {
 public:
  static RewardedAds* getInstance();
};
