/*
 * Holds the single instance of each ad facade as a function-local static, built on first use and
 * shared by game code and JNI event handlers.
 */
#include "jni/utils/ads/AdsFacades.h"

BannerAds* BannerAds::getInstance() {
  static BannerAds instance;
  return &instance;
}

RectAds* RectAds::getInstance() {
  static RectAds instance;
  return &instance;
}

InterstitialAds* InterstitialAds::getInstance() {
  static InterstitialAds instance;
  return &instance;
}

CrosspromoAds* CrosspromoAds::getInstance() {
  static CrosspromoAds instance;
  return &instance;
}

RewardedAds* RewardedAds::getInstance() {
  static RewardedAds instance;
  return &instance;
}
