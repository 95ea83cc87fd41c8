/*
 * Builds the visible part of the ad wait on top of the base layer, which keeps the timing and the
 * ad events. init stacks a centred picture and a spinner, while onEnter and onExit switch the
 * banner off and on through the ad manager.
 */
#include "shell/ads/AdsLoadingLayer.h"

#include "engine/anim/Armature.h"
#include "engine/scene/Sprite.h"
#include "shell/AdapterScreen.h"

using namespace engine;

namespace {

// The "loading3" spinner playing its movement; null (logged) when it was never registered.
Node* makeLoadingSpinner() {
  anim::Armature* spinner = anim::Armature::create("loading3");
  if (spinner) spinner->play("Animation1");
  return spinner;
}

}  // namespace

AdsLoadingLayer* AdsLoadingLayer::create() {
  return createObjectWith<AdsLoadingLayer>(&AdsLoadingLayer::init);
}

bool AdsLoadingLayer::init() {
  // The base init comes first, since it registers the touch listener and the current instance; if
  // it fails, nothing is built.
  if (!AdLoadingLayerBase::init()) return false;
  const Size visible = Director::getInstance()->getVisibleSize();
  setContentSize(visible);
  setPosition(0, 0);

  // Added before the spinner, so the spinner is drawn over it. The picture is centred but not
  // scaled to the visible size.
  Sprite* background = Sprite::create("images/loading/768X1136.jpg");
  background->setPosition(visible.width / 2, visible.height / 2);
  addChild(background);

  // Without a spinner the overlay still works and shows just the picture.
  if (Node* spinner = makeLoadingSpinner()) {
    AdapterScreen::getInstance()->setExactPosition(spinner, 320, 280, Vec2(0.5f, 0.5f), kBorderDesign,
                                                   kBorderDesign);
    addChild(spinner);
  }
  return true;
}

void AdsLoadingLayer::onEnter() {
  AdLoadingLayerBase::onEnter();
  AdsManager::getInstance()->setVisiable(kTypeBannerAds, false);
}

void AdsLoadingLayer::onExit() {
  // setVisiable also sets the banner's pause count back to zero, so earlier pauseAds calls no
  // longer count after this.
  AdsManager::getInstance()->setVisiable(kTypeBannerAds, true);
  AdLoadingLayerBase::onExit();
}
