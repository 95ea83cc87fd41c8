/*
 * Listener interfaces through which game code can follow the events of an ad type, with empty
 * defaults so that a listener overrides just the events it needs. Rect, interstitial and rewarded
 * events arrive from the JNI classes right after the facade's stored callback has run. The error
 * text and reward values are the same ones that callback received.
 */
#pragma once

#include <string>

// Listeners of each ad type's events; every operation does nothing unless overridden.

class BannerAdsDelegate {
 public:
  // Virtual, so deleting a listener through this base pointer also runs the derived destructor.
  virtual ~BannerAdsDelegate() = default;
  virtual void onBannerLoaded() {}
  virtual void onBannerLoadFailed(const std::string& error) {}
  virtual void onBannerClicked() {}
  virtual void onBannerExpanded() {}
  virtual void onBannerCollapsed() {}
};

class RectAdsDelegate {
 public:
  virtual ~RectAdsDelegate() = default;
  virtual void onRectLoaded() {}
  virtual void onRectLoadFailed(const std::string& error) {}
  virtual void onRectClicked() {}
  virtual void onRectExpanded() {}
  virtual void onRectCollapsed() {}
};

class InterstitialAdsDelegate {
 public:
  virtual ~InterstitialAdsDelegate() = default;
  virtual void onInterstitialLoaded() {}
  virtual void onInterstitialFailed(const std::string& error) {}
  virtual void onInterstitialClicked() {}
  virtual void onInterstitialExpanded() {}
  virtual void onInterstitialCollapsed() {}
};

class CrosspromoAdsDelegate {
 public:
  virtual ~CrosspromoAdsDelegate() = default;
  virtual void onCrosspromoLoaded() {}
  virtual void onCrosspromoFailed(const std::string& error) {}
  virtual void onCrosspromoClicked() {}
  virtual void onCrosspromoExpanded() {}
  virtual void onCrosspromoCollapsed() {}
};

class RewardedAdsDelegate {
 public:
  virtual ~RewardedAdsDelegate() = default;
  virtual void onRewardedLoaded() {}
  virtual void onRewardedFailed(const std::string& error) {}
  virtual void onRewardedClicked() {}
  virtual void onRewardedExpanded() {}
  // Separate from onRewardedCollapsed(): the reward is its own event and carries isSkipped, which
  // a listener should read before granting anything.
  virtual void onRewarded(const std::string& item, int amount, bool isSkipped) {}
  virtual void onRewardedCollapsed() {}
};
