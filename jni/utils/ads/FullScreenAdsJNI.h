#pragma once

#include <string>

#include "jni/utils/ads/AdsJNIBase.h"

// Ads that cover the screen while shown (interstitial, cross-promotion, rewarded).
class FullScreenAdsJNI : public AdsJNIBase {
 public:
  void preload() { callVoid(m_preload); }
  void setAutoShow(bool autoShow) { callVoid(m_setAutoShow, autoShow); }
  // Whether the Java object started showing.
  bool show() { return callBoolean(m_show); }
  bool isAutoShow() { return callBoolean(m_isAutoShow); }
  bool isPreloaded() { return callBoolean(m_isPreloaded); }
  void setDebugMode(bool debug) { callVoid(m_setDebugMode, debug); }

 protected:
  bool setUpFullScreen(JNIEnv* env, jobject self, const char* typeName);

 private:
  jmethodID m_preload = nullptr;
  jmethodID m_setAutoShow = nullptr;
  jmethodID m_show = nullptr;
  jmethodID m_isAutoShow = nullptr;
  jmethodID m_isPreloaded = nullptr;
  jmethodID m_setDebugMode = nullptr;
};

class InterstitialAdsJNI : public FullScreenAdsJNI {
 public:
  static InterstitialAdsJNI* getInstance();
  bool init(JNIEnv* env, jobject self) { return setUpFullScreen(env, self, "InterstitialAds"); }

  // Events: the facade's stored callback, then its delegate.
  void onLoaded();
  void onFailed(const std::string& error);
  void onClicked();
  void onExpanded();
  void onCollapsed();
};

class CrosspromoAdsJNI : public FullScreenAdsJNI {
 public:
  static CrosspromoAdsJNI* getInstance();
  bool init(JNIEnv* env, jobject self) { return setUpFullScreen(env, self, "CrosspromoAds"); }

  // Events: the facade's stored callbacks only.
  void onLoaded();
  void onFailed(const std::string& error);
  void onClicked();
  void onExpanded();
  void onCollapsed();
};

class RewardedAdsJNI : public FullScreenAdsJNI {
 public:
  static RewardedAdsJNI* getInstance();
  bool init(JNIEnv* env, jobject self) { return setUpFullScreen(env, self, "RewardedAds"); }

  // Events: the facade's stored callback, then its delegate.
  void onLoaded();
  void onFailed(const std::string& error);
  void onClicked();
  void onExpanded();
  void onRewarded(const std::string& item, int amount, bool isSkipped);
  void onCollapsed();
};
