/*
 * Connects the banner and rect ads to their Java objects and routes Java's events to the facades.
 * Both types share one method table, which the banner extends with its layout call. Banner events
 * run the stored callbacks, while rect events run the callback first and the delegate second.
 */
#include "jni/utils/ads/ViewAdsJNI.h"

#include "jni/utils/ads/AdsFacades.h"

bool ViewAdsJNI::setUpView(JNIEnv* env, jobject self, const char* typeName, jmethodID* setLayout) {
  std::vector<MethodRow> methods = {
      {"preload", "()V", &m_preload},
      {"setAutoShow", "(Z)V", &m_setAutoShow},
      {"show", "()V", &m_show},
      {"isAutoShow", "()Z", &m_isAutoShow},
      {"setVisible", "(Z)V", &m_setVisible},
      {"remove", "()V", &m_remove},
      {"setDebugMode", "(Z)V", &m_setDebugMode},
  };
  // Only the banner passes an id to fill. Asking for setLayout on the rect ad as well would make
  // its set-up report failure whenever that Java class has no such method.
  if (setLayout) methods.push_back({"setLayout", "(I)V", setLayout});
  return setUp(env, self, typeName, methods);
}

BannerAdsJNI* BannerAdsJNI::getInstance() {
  static BannerAdsJNI instance;
  return &instance;
}

// An event that arrives before the game has stored a callback is dropped, not kept for later.
void BannerAdsJNI::onLoaded() { runIfSet(BannerAds::getInstance()->callbacks.loaded); }
void BannerAdsJNI::onFailed(const std::string& error) {
  runIfSet(BannerAds::getInstance()->callbacks.loadFailed, error);
}
void BannerAdsJNI::onClicked() { runIfSet(BannerAds::getInstance()->callbacks.clicked); }
void BannerAdsJNI::onExpanded() { runIfSet(BannerAds::getInstance()->callbacks.expanded); }
void BannerAdsJNI::onCollapsed() { runIfSet(BannerAds::getInstance()->callbacks.collapsed); }

RectAdsJNI* RectAdsJNI::getInstance() {
  static RectAdsJNI instance;
  return &instance;
}

void RectAdsJNI::onLoaded() {
  RectAds* ads = RectAds::getInstance();
  runIfSet(ads->callbacks.loaded);
  // Read after the callback, so a delegate installed by that callback already receives this event.
  if (ads->delegate) ads->delegate->onRectLoaded();
}

void RectAdsJNI::onFailed(const std::string& error) {
  RectAds* ads = RectAds::getInstance();
  runIfSet(ads->callbacks.loadFailed, error);
  if (ads->delegate) ads->delegate->onRectLoadFailed(error);
}

void RectAdsJNI::onClicked() {
  RectAds* ads = RectAds::getInstance();
  runIfSet(ads->callbacks.clicked);
  if (ads->delegate) ads->delegate->onRectClicked();
}

void RectAdsJNI::onExpanded() {
  RectAds* ads = RectAds::getInstance();
  runIfSet(ads->callbacks.expanded);
  if (ads->delegate) ads->delegate->onRectExpanded();
}

void RectAdsJNI::onCollapsed() {
  RectAds* ads = RectAds::getInstance();
  runIfSet(ads->callbacks.collapsed);
  if (ads->delegate) ads->delegate->onRectCollapsed();
}
