/*
 * Follows the game from its launch: the first settings, the splash and the change to the home
 * screen, the loading animation, a rendered shot, the splash position on three frame sizes, and
 * the stop in the background. Every test boots its own host, so storage folder, frame size and
 * graphics can differ from one to the next. Game time moves only through wait() and frames(),
 * which lets the checks sit just before and just after the moment a change is due.
 */
#include <unistd.h>

#include <filesystem>
#include <set>

#include "GameHost.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureRegistry.h"
#include "engine/runtime/View.h"
#include "engine/scene/Image.h"
#include "engine/storage/Settings.h"
#include "shell/HomeScene.h"
#include "shell/LoadingScene.h"
#include "shell/ads/AdsLoadingLayer.h"

using engine::Director;
using engine::Vec2;

namespace {

TEST(StartupTest, FirstLaunchWritesTheDefaultsAndALaterOneKeepsTheWallet) {
  // The process id keeps this folder apart from that of another test run going on at the same
  // time.
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("candy-startup-" + std::to_string(::getpid()))).string();
  // A folder left over from an earlier run would make the first launch look like a later one.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    // The inner scope ends this host before the second one boots on the same folder.
    engine::test::TestOptions options;
    options.storage = folder;
    auto host = bootGame(options);
    EXPECT_TRUE(host->expectSetting("first", "true"));
    EXPECT_TRUE(host->expectSetting("coinNum", "0"));
    engine::Settings::instance().setInt("coinNum", 12);
    // Writes the 12 to disk, so that the second launch has something to read back. Had that launch
    // written the defaults again, coinNum would be 0.
    engine::Settings::instance().flush();
  }
  {
    engine::test::TestOptions options;
    options.storage = folder;
    auto host = bootGame(options);
    EXPECT_TRUE(host->expectSetting("coinNum", "12"));
  }
  std::filesystem::remove_all(folder);
}

TEST(StartupTest, HomeComesTwoSecondsAfterTheSplashThenTheNewsOnce) {
  auto host = bootGame();
  host->frames(1);
  EXPECT_NE(dynamic_cast<LoadingScene*>(runningScene()), nullptr);
  // One frame and 1.9 s make about 1.92 s, just short of the 2 s the splash stays; the 0.2 s below
  // go past it.
  host->wait(1.9);
  EXPECT_NE(dynamic_cast<LoadingScene*>(runningScene()), nullptr);
  EXPECT_EQ(countLog(*host, "SystemFunctionManager::doNewsBlast() failed!"), 0);
  host->wait(0.2);
  EXPECT_NE(dynamic_cast<HomeScene*>(runningScene()), nullptr);
  EXPECT_EQ(Director::getInstance()->sceneCount(), 1u);
  // Three seconds give the news call time to happen and to repeat, so a count of 1 also shows that
  // it did not repeat within them.
  host->wait(3);
  EXPECT_EQ(countLog(*host, "SystemFunctionManager::doNewsBlast() failed!"), 1);
}

TEST(StartupTest, TheLoadingAnimationOutlivesTheSplashSoTheAdWaitShowsItsSpinner) {
  auto host = bootGame();
  engine::anim::ArmatureRegistry& registry = engine::anim::ArmatureRegistry::instance();
  EXPECT_TRUE(registry.isRegistered("images/loading/loading3.ExportJson"));
  host->wait(2.1);  // the splash scene was replaced and released
  ASSERT_NE(dynamic_cast<HomeScene*>(runningScene()), nullptr);
  EXPECT_TRUE(registry.isRegistered("images/loading/loading3.ExportJson"));

  // The overlay builds its spinner from the registered animation, so it depends on the splash
  // leaving the registration behind.
  AdLoadingLayerBase::showLoading<AdsLoadingLayer>(false, nullptr, 50);
  host->frames(1);
  auto* overlay = dynamic_cast<AdsLoadingLayer*>(AdLoadingLayerBase::s_currentInstance);
  ASSERT_NE(overlay, nullptr);
  engine::anim::Armature* spinner = nullptr;
  for (engine::Node* child : overlay->children())
    if (auto* armature = dynamic_cast<engine::anim::Armature*>(child)) spinner = armature;
  ASSERT_NE(spinner, nullptr);
  EXPECT_TRUE(spinner->isPlaying());
  EXPECT_EQ(spinner->currentMovement(), "Animation1");
}

TEST(StartupTest, AShotOfTheHomeScreenShowsAColourfulFrame) {
  engine::test::TestOptions options;
  options.graphics = true;
  auto host = bootGame(options);
  // Covers the 2 s of splash and the intro, whose buttons are up 8.3 s after the home screen is
  // built: 10.3 s in all.
  host->wait(11);
  const std::string path = host->storage() + "home.png";
  ASSERT_TRUE(host->shot(path));
  engine::Image* image = engine::Image::create();
  ASSERT_TRUE(image->loadFile(path));
  EXPECT_EQ(image->width(), 640);
  EXPECT_EQ(image->height(), 960);
  // Not one flat colour: sample a column and count distinct colours.
  std::set<uint32_t> colours;
  for (int y = 0; y < 960; y += 40) {
    // Four bytes a pixel and 640 pixels a row: for y = 40 the offset of column 320 is (40 * 640 +
    // 320) * 4 = 103680. Steps of 40 give 24 samples.
    const uint8_t* px = image->data() + (static_cast<size_t>(y) * 640 + 320) * 4;
    // The fourth byte is left out, so pixels that differ only there count as one colour.
    colours.insert(static_cast<uint32_t>(px[0]) << 16 | static_cast<uint32_t>(px[1]) << 8 | px[2]);
  }
  EXPECT_GT(colours.size(), 5u);
}

TEST(StartupTest, SplashSitsOnTheScreenCentreOnEveryShape) {
  // Three different proportions: 2:3, 3:4 and 9:16.
  const engine::Size frames[] = {{640, 960}, {768, 1024}, {1080, 1920}};
  for (const engine::Size& frame : frames) {
    SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
    engine::test::TestOptions options;
    options.frame = frame;
    auto host = bootGame(options);
    host->frames(1);
    engine::Scene* loading = runningScene();
    ASSERT_NE(loading, nullptr);
    ASSERT_FALSE(loading->children().empty());
    // The splash is taken to be the first child of the loading scene.
    engine::Node* splash = loading->children().front();
    const engine::Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 centre =
        splash->toWorld(Vec2(splash->contentSize().width / 2, splash->contentSize().height / 2));
    // The centre is compared with half the visible size and not half the frame, because nodes are
    // placed in design units and not in frame pixels.
    EXPECT_TRUE(centre.nearlyEquals(Vec2(visible.width / 2, visible.height / 2), 0.01f));
  }
}

TEST(StartupTest, BackgroundStopsTheClockAndTheMusicForegroundRestartsThem) {
  auto host = bootGame();
  // The home screen is now 1.5 s old and its pedestal still growing, as it reaches full size by
  // 2.6 s. A later or finished scale would not show whether the clock runs.
  host->wait(3.5);
  ASSERT_TRUE(engine::audio::SoundEngine::instance().isMusicPlaying());
  host->background();
  EXPECT_FALSE(Director::getInstance()->isAnimating());
  EXPECT_FALSE(engine::audio::SoundEngine::instance().isMusicPlaying());
  HomeLayer* home = homeLayer();
  ASSERT_NE(home, nullptr);
  const float scale = home->pedestal()->scale();
  host->wait(1.0);
  EXPECT_EQ(home->pedestal()->scale(), scale);  // nothing runs in the background
  host->foreground();
  EXPECT_TRUE(Director::getInstance()->isAnimating());
  EXPECT_TRUE(engine::audio::SoundEngine::instance().isMusicPlaying());
  // Only these 0.5 s count for the game, which makes the home screen 2.0 s old and leaves the
  // pedestal still growing.
  host->wait(0.5);
  EXPECT_GT(home->pedestal()->scale(), scale);
}

}  // namespace
