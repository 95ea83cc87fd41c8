/*
 * Lets a screen follow ad events through one interface, with the ad type telling apart sources
 * that share a method.
 */
#pragma once

#include <string>

#include "jni/utils/ads/AdsTypes.h"

// Hears the ad manager's events, named by ad type.
class AdsManagerDelegate {
 public:
  virtual ~AdsManagerDelegate() = default;
  virtual void onAdsLoaded(ADS_TYPE type) = 0;
  virtual void onAdsLoadFailed(std::string error, ADS_TYPE type) = 0;
  // Clicks and rewards have empty defaults, so a listener overrides them only if it cares; the
  // load, expand and collapse events must be handled.
  virtual void onAdsClicked(ADS_TYPE type) {}
  virtual void onAdsExpanded(ADS_TYPE type) = 0;
  virtual void onAdsCollapsed(ADS_TYPE type) = 0;
  virtual void onAdsRewarded(std::string item, int amount, bool isSkipped) {}
};
