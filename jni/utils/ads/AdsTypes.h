#pragma once

// The ad types as the game and the Java side number them.
enum ADS_TYPE {
  kTypeBannerAds = 2720,
  kTypeRectAds = 2721,
  kTypeInterstitialAds = 2722,
  kTypeCrosspromoAds = 2723,
  kTypeRewardedAds = 2724,
};

// A banner placement: the Java banner's own numbers, passed through unchanged.
enum LAYOUT_TYPE : int {};
