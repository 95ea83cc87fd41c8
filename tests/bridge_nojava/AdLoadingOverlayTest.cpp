/*
 * Drives the ad loading overlay in a headless host, without Java, and checks when it appears, what
 * it blocks and when it goes. Time comes from a static clock that the tests set, while the host's
 * frames give the overlay its chances to look at it. Ad events are raised by calling AdsManager's
 * handlers directly. The fixture counts the "closeAds" events and the touches that reach a layer
 * beneath, so each test can tell whether the overlay ended exactly once and whether it let input
 * through.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureRegistry.h"
#include "engine/host/TestHost.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/AdapterScreen.h"
#include "shell/ads/AdsLoadingLayer.h"
#include "shell/ads/AdsManager.h"

using namespace engine;

namespace {

// The game's overlay on a clock the test sets, in whole seconds.
class ClockedOverlay : public AdsLoadingLayer {
 public:
  // Static, so a test can move the clock without holding the overlay, even after it has closed.
  static inline long now = 1000;
  static ClockedOverlay* create() { return createObjectWith<ClockedOverlay>(&ClockedOverlay::init); }

 protected:
  long currentSeconds() const override { return now; }
};

// A scene with a touch-counting layer under where the overlay goes, no Java side, and a
// count of the overlay's ends.
class AdLoadingOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests leave the clock advanced, so it is set back before each one.
    ClockedOverlay::now = 1000;
    ASSERT_TRUE(host_.launchScene([this] {
      Scene* scene = Scene::create();
      Layer* below = Layer::create();
      below->setTouchEnabled(true);
      // The layer only counts touches and must not take them away from others.
      below->setSwallowing(false);
      scene->addChild(below);
      touchesBelow_ = 0;
      listenBelow(below);
      return scene;
    }));
    // Sets the size to 640 by 960, which makes the tap at (320, 480) the middle of the screen.
    AdapterScreen::getInstance()->setUpScreenAdapter(640, 960);
    host_.frames(1);
    closeListener_ = CustomListener::create("closeAds", [this](CustomEvent*) { ++closeEvents_; });
    // A fixed-priority listener belongs to no node, so it hears the event whatever happens to the
    // scene's children.
    Director::getInstance()->getEventDispatcher()->addListenerWithFixedPriority(closeListener_, 1);
  }
  void TearDown() override {
    // The callback captures the fixture, so it must not stay registered after the test.
    Director::getInstance()->getEventDispatcher()->removeListener(closeListener_);
    // The callback is static, and tests store lambdas that refer to their own local counters.
    // Clearing it keeps such a lambda from being called after its test.
    AdLoadingLayerBase::loadingDoneCallback = nullptr;
  }

  void listenBelow(Layer* below) {
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](Touch*, Event*) {
      ++touchesBelow_;
      return true;
    };
    Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, below);
  }

  // Shows the overlay and lets the frame that adds it pass.
  ClockedOverlay* show() {
    AdLoadingLayerBase::showLoading<ClockedOverlay>(false, nullptr, 50);
    host_.frames(1);
    // Null when no overlay is current or when it is of another type, which the tests check for.
    return dynamic_cast<ClockedOverlay*>(AdLoadingLayerBase::s_currentInstance);
  }

  bool overlayInScene() const {
    // Looks at the scene's direct children only, which is where the overlay is added.
    for (Node* child : Director::getInstance()->getRunningScene()->children())
      if (dynamic_cast<ClockedOverlay*>(child)) return true;
    return false;
  }

  test::Host host_;
  CustomListener* closeListener_ = nullptr;
  int closeEvents_ = 0;
  int touchesBelow_ = 0;
};

TEST_F(AdLoadingOverlayTest, TheOverlayCoversTheSceneHidesTheBannerAndListensToTheManager) {
  // Made visible first, so that the overlay has a banner to hide.
  AdsManager::getInstance()->setVisiable(kTypeBannerAds, true);
  ClockedOverlay* overlay = show();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlayInScene());
  EXPECT_EQ(overlay->localZ(), 50);
  EXPECT_EQ(AdsManager::getInstance()->getDelegate(), overlay);
  EXPECT_FALSE(AdsManager::getInstance()->isBannerVisible());
  EXPECT_EQ(overlay->getLoadingMaxTime(), 5.0f);
  EXPECT_EQ(overlay->getLoadingMinTime(), 0.0f);

  // The layer beneath counts any touch it gets, so 0 means that the overlay kept the tap.
  host_.tap(320, 480);
  EXPECT_EQ(touchesBelow_, 0);
}

TEST_F(AdLoadingOverlayTest, WithoutAnAdItTimesOutBetweenFourAndFiveSecondsAndClosesOnce) {
  int doneCalls = 0;
  AdLoadingLayerBase::loadingDoneCallback = [&] { ++doneCalls; };
  ASSERT_NE(show(), nullptr);
  // Shown at 1000, the overlay must still be there at 1001 and 1004.
  for (long elapsed : {1, 4}) {
    ClockedOverlay::now = 1000 + elapsed;
    host_.frames(3);
    EXPECT_TRUE(overlayInScene()) << elapsed;
  }
  // Five whole seconds have passed, which reaches the maximum loading time. The extra frames let
  // the overlay notice it and leave the scene.
  ClockedOverlay::now = 1005;
  host_.frames(3);
  EXPECT_FALSE(overlayInScene());
  EXPECT_EQ(doneCalls, 1);
  EXPECT_EQ(closeEvents_, 1);
  EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
  EXPECT_EQ(AdsManager::getInstance()->getDelegate(), nullptr);
  // Closing gives back what showing took: the banner is visible again and the manager has no
  // delegate.
  EXPECT_TRUE(AdsManager::getInstance()->isBannerVisible());

  // The same tap now gets through, which shows that it was the overlay that held it back.
  host_.tap(320, 480);
  EXPECT_EQ(touchesBelow_, 1);
}

TEST_F(AdLoadingOverlayTest, AShowingAdKeepsTheOverlayUntilItCollapses) {
  int doneCalls = 0;
  AdLoadingLayerBase::loadingDoneCallback = [&] { ++doneCalls; };
  ASSERT_NE(show(), nullptr);
  AdsManager::getInstance()->onInterstitialExpanded();
  EXPECT_TRUE(AdsManager::getInstance()->isFullScreenShowing());

  // Ten seconds is well past the five-second limit, so only the showing ad keeps the overlay up.
  ClockedOverlay::now = 1010;
  host_.frames(3);
  EXPECT_TRUE(overlayInScene());

  // A second request while the ad is up does nothing.
  AdLoadingLayerBase::showLoading<ClockedOverlay>(false, nullptr, 50);
  host_.frames(1);

  AdsManager::getInstance()->onInterstitialCollapsed();
  host_.frames(2);
  // A second overlay from the repeated request would still be found here, or would raise the
  // counts below.
  EXPECT_FALSE(overlayInScene());
  EXPECT_EQ(doneCalls, 1);
  EXPECT_EQ(closeEvents_, 1);
  EXPECT_FALSE(AdsManager::getInstance()->isFullScreenShowing());
}

TEST_F(AdLoadingOverlayTest, AFailedLoadClosesTheOverlayAtTheNextCheck) {
  ASSERT_NE(show(), nullptr);
  // The clock stays at 1000, so the failure and not the time limit must be what closes the
  // overlay.
  AdsManager::getInstance()->onInterstitialFailed("no fill");
  host_.frames(2);
  EXPECT_FALSE(overlayInScene());
  EXPECT_EQ(closeEvents_, 1);
}

TEST_F(AdLoadingOverlayTest, TheSpinnerPlaysAtItsDesignPointOverTheLoadingPicture) {
  const std::string file = host_.storage() + "loading3.ExportJson";
  // A minimal armature with a single 40 by 40 bone that turns from 0 to 360 degrees in a looping
  // second. The names "loading3" and "Animation1" are the ones the overlay is expected to use.
  std::ofstream(file) << R"({"format": 1, "armature": "loading3", "texture": "images/loading/loading3.png",
      "bones": [{"name": "spinner", "rect": [0, 0, 40, 40]}],
      "movements": [{"name": "Animation1", "duration": 1.0, "loop": true,
                     "tracks": {"spinner": [{"t": 0, "rotation": 0}, {"t": 1.0, "rotation": 360}]}}]})";
  // Registered before the overlay is shown, so that the armature is known when the overlay builds
  // its children.
  ASSERT_TRUE(anim::ArmatureRegistry::instance().registerFile(file));
  ClockedOverlay* overlay = show();
  ASSERT_NE(overlay, nullptr);
  anim::Armature* spinner = nullptr;
  for (Node* child : overlay->children())
    if (auto* armature = dynamic_cast<anim::Armature*>(child)) spinner = armature;
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(spinner->currentMovement(), "Animation1");
  EXPECT_TRUE(spinner->isPlaying());
  // The expected point goes through the same adapter as the game's layout, so the test does not
  // fix the mapping from design to screen.
  EXPECT_EQ(spinner->position(), AdapterScreen::getInstance()->getExactPostion(Vec2(320, 280)));
  // The registry is global; clearing it keeps this armature out of later tests.
  anim::ArmatureRegistry::instance().clear();
}

}  // namespace
