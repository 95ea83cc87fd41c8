/*
 * Checks what the shell's system services, album saving and ads do when no call can reach Java.
 * The fixture swaps the engine's log sink for one that collects error texts, so each test can
 * compare both the returned values and the exact list of failures logged on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Image.h"
#include "jni/utils/SystemFunctionManager.h"
#include "shell/BromSystemFunction.h"
#include "shell/ads/AdsManager.h"

// A process with no Java VM: a phone whose Java side is missing, or `candy --no-java`.
namespace {

class UnconnectedBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this, so TearDown has to put the previous one back before the fixture is
    // destroyed; otherwise later logging would write into a dead errors_.
    previousSink_ =
        engine::setLogSink([this](engine::LogLevel level, const std::string& tag, const std::string& text) {
          if (level == engine::LogLevel::Error && tag == "from jni") errors_.push_back(text);
        });
  }
  void TearDown() override { engine::setLogSink(previousSink_); }

  // Compared as a whole list, so an extra, missing or reordered failure line breaks a test.
  std::vector<std::string> errors_;

 private:
  engine::LogSink previousSink_;
};

TEST_F(UnconnectedBridgeTest, ServicesGiveTheirDefaultsAndLogTheirFailure) {
  BromSystemFunction services;
  EXPECT_EQ(services.getSDCardPath(), "");
  // A failed call still answers true here and on the next line, so only the log tells it from a
  // real yes.
  EXPECT_TRUE(services.checkNetworkAvailable());
  EXPECT_TRUE(services.isTablet());
  EXPECT_EQ(services.densityScale(), 0.0f);
  services.showMoreGame();
  services.rateUs();
  services.endSession();
  EXPECT_EQ(errors_, (std::vector<std::string>{
                         "SystemFunctionManager::getSdCardPath() failed!",
                         "SystemFunctionManager::checkNetworkAvailable() failed!",
                         "SystemFunctionManager::isTabletAvailable() failed!",
                         "SystemFunctionManager::densityScale() failed!",
                         "SystemFunctionManager::showMoreGame() failed!",
                         "SystemFunctionManager::rateUs() failed!",
                         "SystemFunctionManager::endSession() failed!",
                     }));
}

TEST_F(UnconnectedBridgeTest, AnAlbumSaveFailsWithoutWritingAnything) {
  // 4 x 4 pixels of 4 bytes each: 64 bytes.
  std::vector<uint8_t> rgba(4 * 4 * 4, 0xFF);
  engine::RefPtr<engine::Image> image(engine::Image::create());
  image->setPixels(rgba.data(), rgba.size(), 4, 4);
  std::vector<bool> results;
  // No frames run before the check below, so the callback must fire exactly once, with false,
  // before saveToAlbum returns.
  BromSystemFunction().saveToAlbum(
      image.get(), [&](bool written) { results.push_back(written); }, "Wexolt");
  EXPECT_EQ(results, std::vector<bool>{false});
  // No refreshDCIM was asked for: its failure line would be here.
  EXPECT_EQ(errors_, (std::vector<std::string>{"SystemFunctionManager::getSdCardPath() failed!",
                                               "saveToAlbum: no shared storage, photo not saved"}));
}

TEST_F(UnconnectedBridgeTest, AdsDoNothingButTheManagerKeepsItsFlags) {
  AdsManager* ads = AdsManager::getInstance();
  ads->setVisiable(kTypeBannerAds, true);
  EXPECT_TRUE(ads->isBannerVisible());
  ads->removeAds(kTypeBannerAds);
  EXPECT_FALSE(ads->isBannerVisible());

  ads->setVisiable(kTypeRectAds, true);
  // Removing or hiding other kinds must leave the rect flag set just above untouched.
  ads->removeAds(kTypeInterstitialAds);
  ads->setVisiable(kTypeRewardedAds, false);
  EXPECT_TRUE(ads->isRectVisible());

  // The banner kind reports true even after its removal above.
  EXPECT_TRUE(ads->showAds(kTypeBannerAds));
  EXPECT_FALSE(ads->showAds(kTypeInterstitialAds));
  EXPECT_FALSE(ads->showAds(kTypeCrosspromoAds));
  EXPECT_FALSE(ads->isFullScreenShowing());
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

}  // namespace
