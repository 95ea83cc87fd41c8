#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Image;
}

// A more-games picture in a screen corner that, once the icon has been downloaded, shows a
// tappable icon opening the Java side's more-games page.
class MoregameBtn : public engine::Layer {
 public:
  enum MoregameIconDirection { kFromBelow = 0, kFromLeft = 1 };
  enum MoreGameModel { kIgnoreBanner = 1, kAboveBanner = 2 };

  MoregameBtn();
  ~MoregameBtn() override;
  bool init() override;

  MoregameIconDirection getDirection() const { return direction; }
  void setDirection(MoregameIconDirection value) { direction = value; }
  MoreGameModel getViewModel() const { return viewModel; }
  void setViewModel(MoreGameModel value) { viewModel = value; }

  static float getBannerHeight() { return 0; }
  void addtoParentLayer(engine::Layer* layer);
  void startLoading();
  void moregameClicked(engine::Object* sender);
  void onLoadmoregameIconSucceed(engine::Object* image);
  void onBannerDidload(engine::Object* sender);

  engine::Node* getContainer() const { return container; }
  engine::Vec2 getHomePosition() const { return homePosition; }

 private:
  MoregameIconDirection direction = kFromLeft;
  MoreGameModel viewModel = kIgnoreBanner;
  engine::Node* container = nullptr;
  engine::Vec2 homePosition;
};
