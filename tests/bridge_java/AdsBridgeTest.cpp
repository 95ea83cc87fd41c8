/*
 * Checks the ad manager's traffic with Java in both directions. Outgoing manager calls are
 * compared with the log that the Java doubles leave, read through javaCalls(); incoming native
 * events are fired on the doubles and compared with what the recording delegate wrote down. The
 * doubles are created once and shared by the cases, while the delegate belongs to each fixture
 * object. Manager state also carries over from one call to the next, so the order of calls and of
 * table rows matters.
 */
#include <functional>
#include <string>
#include <vector>

#include "JavaBridgeFixture.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdsManagerDelegate.h"

using namespace engine;
using namespace engine::jni;

namespace {

// Writes down every manager event.
class RecordingAdsDelegate : public AdsManagerDelegate {
 public:
  // Types are written as their numeric values, so the expected texts below carry 2721 for rect,
  // 2722 for interstitial and 2724 for rewarded.
  void onAdsLoaded(ADS_TYPE type) override { events.push_back("loaded " + std::to_string(type)); }
  void onAdsLoadFailed(std::string error, ADS_TYPE type) override {
    events.push_back("failed " + error + " " + std::to_string(type));
  }
  void onAdsClicked(ADS_TYPE type) override { events.push_back("clicked " + std::to_string(type)); }
  void onAdsExpanded(ADS_TYPE type) override { events.push_back("expanded " + std::to_string(type)); }
  void onAdsCollapsed(ADS_TYPE type) override { events.push_back("collapsed " + std::to_string(type)); }
  void onAdsRewarded(std::string item, int amount, bool isSkipped) override {
    events.push_back("rewarded " + item + " " + std::to_string(amount) + (isSkipped ? " skipped" : ""));
  }
  std::vector<std::string> events;
};

// The five Java ad doubles, set up once for the program (the JNI classes are singletons).
// Global references, since they outlive every case and are released after the VM is gone.
struct AdDoubles {
  GlobalRef banner, rect, interstitial, crosspromo, rewarded;
};

class AdsBridgeTest : public JavaBridgeTest {
 protected:
  // The doubles are made in the first case only; the delegate is attached for each case, after
  // that work is done.
  void SetUp() override {
    JavaBridgeTest::SetUp();
    static bool setUp = false;
    if (!setUp) {
      // Set before the loop, so a failure while creating the doubles is not followed by a second
      // attempt in the next case.
      setUp = true;
      for (auto [slot, className] : std::vector<std::pair<GlobalRef*, const char*>>{
               {&ads().banner, "candy/bridgetest/BannerAdDouble"},
               {&ads().rect, "candy/bridgetest/RectAdDouble"},
               {&ads().interstitial, "candy/bridgetest/InterstitialAdDouble"},
               {&ads().crosspromo, "candy/bridgetest/CrosspromoAdDouble"},
               {&ads().rewarded, "candy/bridgetest/RewardedAdDouble"},
           }) {
        // The local reference only bridges the creation; the global one made from it keeps the
        // double usable in later cases.
        LocalRef ad = newObject(className);
        call(ad.get(), "nativeInit");
        *slot = GlobalRef(env_, ad.get());
      }
      // Errors logged while the doubles were set up are copied before the clear below, which would
      // otherwise lose them for the case that checks them.
      setUpErrors() = errors_;
    }
    errors_.clear();
    manager()->setDelegate(&delegate_);
  }
  void TearDown() override {
    // The manager holds a plain pointer to a member of this fixture, so it must be detached before
    // the fixture object is destroyed.
    manager()->setDelegate(nullptr);
    JavaBridgeTest::TearDown();
  }

  // A function-local static outlives the single fixture objects, which GoogleTest creates anew for
  // each case, and its field addresses stay valid for the setup loop.
  static AdDoubles& ads() {
    static AdDoubles doubles;
    return doubles;
  }
  static std::vector<std::string>& setUpErrors() {
    static std::vector<std::string> errors;
    return errors;
  }
  static AdsManager* manager() { return AdsManager::getInstance(); }

  void fire(jobject ad, const char* event) { call(ad, event); }

  RecordingAdsDelegate delegate_;
};

// Comparing the whole vector also fails on a second error or a repeated one. The method belongs to
// the rect ad: the banner's remove does reach Java, as the next case shows.
TEST_F(AdsBridgeTest, TheOnlyMissingJavaMethodIsLoggedAtSetUp) {
  EXPECT_EQ(setUpErrors(), std::vector<std::string>{"JNI get Java method remove Failed!"});
}

TEST_F(AdsBridgeTest, RemovingTheBannerReachesTheJavaBanner) {
  manager()->setVisiable(kTypeBannerAds, true);
  // Reading the log empties it, so this drops the setVisible call and leaves only the removal to
  // compare.
  javaCalls();
  manager()->removeAds(kTypeBannerAds);
  EXPECT_EQ(javaCalls(), "banner.remove()");
  EXPECT_FALSE(manager()->isBannerVisible());
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Each row runs one operation and compares its answer and the exact, ordered Java log. Rows are
// not independent: the rect is removed in one and made visible in a later one, which the check
// after the loop relies on.
TEST_F(AdsBridgeTest, ManagerOperationsReachTheJavaObjects) {
  struct Case {
    const char* name;
    std::function<std::string()> call;  // the manager's answer, "-" for none
    std::string result;
    std::string javaCalls;
  };
  // Used after a comma operator: the void manager call runs first, then "-" becomes the row's
  // result.
  auto none = [] { return std::string("-"); };
  auto answer = [](bool shown) { return std::string(shown ? "true" : "false"); };
  const std::vector<Case> cases = {
      {"preloadAllAds", [&] { return manager()->preloadAllAds(), none(); }, "-",
       "banner.preload()\nbanner.setAutoShow(false)\nrect.preload()\nrect.setAutoShow(false)\n"
       "interstitial.preload()\ncrosspromo.preload()\nrewarded.preload()"},
      {"preloadAds rewarded", [&] { return manager()->preloadAds(kTypeRewardedAds), none(); }, "-",
       "rewarded.preload()"},
      {"showAds banner", [&] { return answer(manager()->showAds(kTypeBannerAds)); }, "true", "banner.show()"},
      {"showAds interstitial gives the Java answer",
       [&] { return answer(manager()->showAds(kTypeInterstitialAds)); }, "false", "interstitial.show()"},
      {"showAds unknown type", [&] { return answer(manager()->showAds(static_cast<ADS_TYPE>(7))); }, "false",
       ""},
      {"removeAds rect lacks the Java method", [&] { return manager()->removeAds(kTypeRectAds), none(); },
       "-", ""},
      {"removeAds of a full-screen type", [&] { return manager()->removeAds(kTypeInterstitialAds), none(); },
       "-", ""},
      {"setVisiable rect", [&] { return manager()->setVisiable(kTypeRectAds, true), none(); }, "-",
       "rect.setVisible(true)"},
      {"setVisiable of a full-screen type",
       [&] { return manager()->setVisiable(kTypeRewardedAds, true), none(); }, "-", ""},
      {"setDebugMode", [&] { return manager()->setDebugMode(true), none(); }, "-",
       "banner.setDebugMode(true)\ninterstitial.setDebugMode(true)\ncrosspromo.setDebugMode(true)\n"
       "rewarded.setDebugMode(true)\nrect.setDebugMode(true)"},
      {"setLayoutBanner", [&] { return manager()->setLayoutBanner(static_cast<LAYOUT_TYPE>(3)), none(); },
       "-", "banner.setLayout(3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The operation has to run before the log is read; since reading empties the log, the next row
    // starts from nothing.
    EXPECT_EQ(c.call(), c.result);
    EXPECT_EQ(javaCalls(), c.javaCalls);
  }
  // removeAds(rect) cleared the flag although Java had no method; setVisiable set it again.
  EXPECT_TRUE(manager()->isRectVisible());
  // The missing rect method was reported at setup, and calling removeAds for it does not report it
  // again.
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Both pauses send a hide to Java, but only the resume that matches the first pause shows the
// banner again.
TEST_F(AdsBridgeTest, TwoPausesNeedTwoResumesAndSetVisiableStartsCountingAgain) {
  manager()->setVisiable(kTypeBannerAds, true);
  manager()->pauseAds(kTypeBannerAds);
  manager()->pauseAds(kTypeBannerAds);
  EXPECT_EQ(javaCalls(), "banner.setVisible(true)\nbanner.setVisible(false)\nbanner.setVisible(false)");
  manager()->resumeAds(kTypeBannerAds);
  EXPECT_EQ(javaCalls(), "");
  manager()->resumeAds(kTypeBannerAds);
  EXPECT_EQ(javaCalls(), "banner.setVisible(true)");

  manager()->pauseAds(kTypeBannerAds);
  manager()->setVisiable(kTypeBannerAds, false);
  manager()->resumeAds(kTypeBannerAds);
  // The three hides come from the pause, from setVisiable and from the resume, which restores the
  // last visibility asked for instead of simply showing the banner.
  EXPECT_EQ(javaCalls(), "banner.setVisible(false)\nbanner.setVisible(false)\nbanner.setVisible(false)");

  // For these types pausing and resuming must send nothing to Java.
  for (ADS_TYPE other : {kTypeInterstitialAds, kTypeCrosspromoAds, kTypeRewardedAds}) {
    manager()->pauseAds(other);
    manager()->resumeAds(other);
  }
  EXPECT_EQ(javaCalls(), "");
}

// Rows run in order because the full-screen flag persists: expanding the interstitial raises it,
// the click leaves it raised and collapsing clears it. An expanded rect does not raise it, and the
// banner and crosspromo events leave the delegate's list empty.
TEST_F(AdsBridgeTest, JavaEventsReachTheManagersDelegateForRectInterstitialAndRewarded) {
  struct Case {
    jobject ad;
    const char* event;
    std::vector<std::string> events;
    bool fullScreenAfter;
  };
  const std::vector<Case> cases = {
      {ads().rect.get(), "nativeOnRectLoaded", {"loaded 2721"}, false},
      {ads().rect.get(), "nativeOnRectExpanded", {"expanded 2721"}, false},
      {ads().interstitial.get(), "nativeOnInterstitialExpanded", {"expanded 2722"}, true},
      {ads().interstitial.get(), "nativeOnInterstitialClicked", {"clicked 2722"}, true},
      {ads().interstitial.get(), "nativeOnInterstitialCollapsed", {"collapsed 2722"}, false},
      {ads().rewarded.get(), "nativeOnRewardedExpanded", {"expanded 2724"}, true},
      {ads().rewarded.get(), "nativeOnRewardedCollapsed", {"collapsed 2724"}, false},
      {ads().banner.get(), "nativeOnBannerLoaded", {}, false},
      {ads().crosspromo.get(), "nativeOnCrosspromoExpanded", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // Cleared for each row so that an empty expectation proves that this event reached nobody.
    delegate_.events.clear();
    fire(c.ad, c.event);
    EXPECT_EQ(delegate_.events, c.events);
    EXPECT_EQ(manager()->isFullScreenShowing(), c.fullScreenAfter);
  }
}

TEST_F(AdsBridgeTest, EventTextsAndRewardsArriveWhole) {
  // Non-ASCII bytes show whether the text survives the trip into a Java string and back.
  const std::string chinese = "\xE4\xB8\xAD\xE6\x96\x87";
  // Natives with arguments are looked up by exact JNI signature; here one String and a void
  // return.
  std::optional<JavaMethod> failed =
      findMethod(ads().interstitial.get(), "nativeOnInterstitialFailed", "(Ljava/lang/String;)V");
  ASSERT_TRUE(failed);
  callVoid(*failed, ads().interstitial.get(), toJString(env_, "no fill " + chinese));
  std::optional<JavaMethod> rewarded =
      findMethod(ads().rewarded.get(), "nativeOnRewarded", "(Ljava/lang/String;IZ)V");
  ASSERT_TRUE(rewarded);
  callVoid(*rewarded, ads().rewarded.get(), toJString(env_, "coins"), jint{5}, jboolean{JNI_TRUE});
  EXPECT_EQ(delegate_.events,
            (std::vector<std::string>{"failed no fill " + chinese + " 2722", "rewarded coins 5 skipped"}));
}

}  // namespace
