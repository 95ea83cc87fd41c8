#pragma once

#include "shell/ads/AdLoadingLayerBase.h"

// The game's ad-wait overlay: the loading picture with a spinner; the banner is hidden while
// it is up.
class AdsLoadingLayer : public AdLoadingLayerBase {
 public:
  static AdsLoadingLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;
};
