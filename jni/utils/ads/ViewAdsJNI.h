#pragma once

#include <string>

#include "jni/utils/ads/AdsJNIBase.h"

// Ads that sit on the screen (banner, rect): shown, hidden and removed.
class ViewAdsJNI : public AdsJNIBase {
 public:
  void preload() { callVoid(m_preload); }
  void setAutoShow(bool autoShow) { callVoid(m_setAutoShow, autoShow); }
  void show() { callVoid(m_show); }
  bool isAutoShow() { return callBoolean(m_isAutoShow); }
  void setVisible(bool visible) { callVoid(m_setVisible, visible); }
  void remove() { callVoid(m_remove); }
  void setDebugMode(bool debug) { callVoid(m_setDebugMode, debug); }

 protected:
  bool setUpView(JNIEnv* env, jobject self, const char* typeName, jmethodID* setLayout = nullptr);

 private:
  jmethodID m_preload = nullptr;
  jmethodID m_setAutoShow = nullptr;
  jmethodID m_show = nullptr;
  jmethodID m_isAutoShow = nullptr;
  jmethodID m_setVisible = nullptr;
  jmethodID m_remove = nullptr;
  jmethodID m_setDebugMode = nullptr;
};

class BannerAdsJNI : public ViewAdsJNI {
 public:
  static BannerAdsJNI* getInstance();
  bool init(JNIEnv* env, jobject self) { return setUpView(env, self, "BannerAds", &m_setLayout); }
  void setLayout(int layout) { callVoid(m_setLayout, layout); }

  // Events from the Java banner: they reach the facade's stored callbacks only.
  void onLoaded();
  void onFailed(const std::string& error);
  void onClicked();
  void onExpanded();
  void onCollapsed();

 private:
  jmethodID m_setLayout = nullptr;
};

class RectAdsJNI : public ViewAdsJNI {
 public:
  static RectAdsJNI* getInstance();
  bool init(JNIEnv* env, jobject self) { return setUpView(env, self, "RectAds"); }

  // Events from the Java rect ad: the facade's stored callback, then its delegate.
  void onLoaded();
  void onFailed(const std::string& error);
  void onClicked();
  void onExpanded();
  void onCollapsed();
};
