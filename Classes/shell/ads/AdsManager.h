#pragma once

#include <string>

#include "jni/utils/ads/AdsDelegates.h"
#include "jni/utils/ads/AdsTypes.h"

class AdsManagerDelegate;

// The one way the game talks to the five ad types. It listens to every facade and passes the
// rect, interstitial and rewarded events on to its own delegate.
class AdsManager : public BannerAdsDelegate,
                   public RectAdsDelegate,
                   public InterstitialAdsDelegate,
                   public CrosspromoAdsDelegate,
                   public RewardedAdsDelegate {
 public:
  static AdsManager* getInstance();
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;

  virtual void initBannerAdsDelegate();
  virtual void initInterstitialAdsDelegate();
  virtual void initRewardedAdsDelegate();
  virtual void initCrosspromoAdsDelegate();
  virtual void initRectAdsDelegate();

  void onRectLoaded() override;
  void onRectLoadFailed(const std::string& error) override;
  void onRectClicked() override;
  void onRectExpanded() override;
  void onRectCollapsed() override;

  void onInterstitialLoaded() override;
  void onInterstitialFailed(const std::string& error) override;
  void onInterstitialClicked() override;
  void onInterstitialExpanded() override;
  void onInterstitialCollapsed() override;

  void onCrosspromoLoaded() override;
  void onCrosspromoFailed(const std::string& error) override;
  void onCrosspromoClicked() override;
  void onCrosspromoExpanded() override;
  void onCrosspromoCollapsed() override;

  void onRewardedLoaded() override;
  void onRewardedFailed(const std::string& error) override;
  void onRewardedClicked() override;
  void onRewardedExpanded() override;
  void onRewarded(const std::string& item, int amount, bool isSkipped) override;
  void onRewardedCollapsed() override;

  void preloadAllAds();
  void preloadAds(ADS_TYPE type);
  // Banner and rect: shown, true. The others: whether the Java side started showing.
  bool showAds(ADS_TYPE type);
  // Banner and rect only.
  void removeAds(ADS_TYPE type);
  void setVisiable(ADS_TYPE type, bool visible);
  void pauseAds(ADS_TYPE type);
  void resumeAds(ADS_TYPE type);
  void setDebugMode(bool debug);
  void setLayoutBanner(LAYOUT_TYPE layout);
  bool isFullScreenShowing() const { return m_fullScreenCount > 0; }

  void setDelegate(AdsManagerDelegate* delegate) { m_delegate = delegate; }
  AdsManagerDelegate* getDelegate() const { return m_delegate; }
  bool isBannerVisible() const { return m_bannerVisible; }
  bool isRectVisible() const { return m_rectVisible; }

 private:
  AdsManager();

  // The visible flag and pause count of banner or rect; null for the other types.
  bool* visibleFlag(ADS_TYPE type);
  int* pauseCount(ADS_TYPE type);
  void setJavaVisible(ADS_TYPE type, bool visible);
  void fullScreenExpanded(ADS_TYPE type);
  void fullScreenCollapsed(ADS_TYPE type);

  int m_fullScreenCount = 0;
  bool m_bannerVisible = false;
  bool m_rectVisible = false;
  int m_bannerPauseCount = 0;
  int m_rectPauseCount = 0;
  AdsManagerDelegate* m_delegate = nullptr;

  static AdsManager* m_pInstance;
};
