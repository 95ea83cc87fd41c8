/*
 * Calls the game's native services with the desktop jar loaded in a real Java VM and checks both
 * ends of each call. A global environment starts the VM once over a temporary storage folder, and
 * all tests share it. On the native side a log sink collects what was logged during the test; on
 * the Java side takeCalls() hands over the calls recorded since it was last asked. That record
 * outlives a single test, so a test that leaves calls behind would disturb the next one's
 * comparison.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/files/FileUtils.h"
#include "engine/jni/EmbeddedJvm.h"
#include "engine/jni/Jni.h"
#include "engine/render/ImageWriter.h"
#include "engine/scene/Image.h"
#include "jni/JavaSetup.h"
#include "jni/utils/SystemFunctionManager.h"
#include "shell/BromSystemFunction.h"
#include "shell/ExtensionFunc.h"
#include "shell/ads/AdsManager.h"

using namespace engine;
using namespace engine::jni;
namespace fs = std::filesystem;

namespace {

// The desktop jar in one VM, set up as the host does it, over a storage folder of its own.
class DesktopJvm : public ::testing::Environment {
 public:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so afterwards the string holds the real folder
    // name.
    std::string pattern = (fs::temp_directory_path() / "candy-desktop-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    storage_ = pattern;
    ASSERT_TRUE(files().setWritablePath(storage_));
    fs::create_directory(storage_ + "/shared");
    installImageWriter();

    JvmOptions options;
    options.classPath = {CANDY_DESKTOP_JAR};
    // Makes the VM check the arguments and state of JNI calls, so misuse is reported instead of
    // passing unnoticed.
    options.extraOptions = {"-Xcheck:jni"};
    JvmStartResult started = EmbeddedJvm::start(options);
    ASSERT_EQ(started.status, JvmStartStatus::Started) << toString(started.status);
    jvm_ = std::move(started.jvm);
    ASSERT_TRUE(setUpDesktopJava(getEnv()));
  }
  void TearDown() override {
    SystemFunctionManager::destroy();
    jvm_.reset();
    std::error_code ignored;
    fs::remove_all(storage_, ignored);
  }

 private:
  std::string storage_;
  std::unique_ptr<EmbeddedJvm> jvm_;
};

// The variable exists only for its initialiser, which registers the environment before main runs;
// gtest owns the object.
[[maybe_unused]] ::testing::Environment* const kDesktopJvm =
    ::testing::AddGlobalTestEnvironment(new DesktopJvm);

class DesktopJavaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown has to put the previous one back before the
    // fixture is destroyed. Errors tagged "from jni" are also kept apart, so a test can demand
    // that there were none.
    previousSink_ = setLogSink([this](LogLevel level, const std::string& tag, const std::string& text) {
      lines_.push_back(text);
      if (level == LogLevel::Error && tag == "from jni") errors_.push_back(text);
    });
  }
  void TearDown() override { setLogSink(previousSink_); }

  bool logged(const std::string& line) const {
    for (const std::string& text : lines_)
      if (text == line) return true;
    return false;
  }

  // Looks up a static Java method without arguments that returns a String. If it is missing, the
  // returned text makes the caller's comparison fail with a readable reason.
  static std::string takeCalls(const char* className) {
    std::optional<JavaMethod> take = findStaticMethod(className, "takeCalls", "()Ljava/lang/String;");
    if (!take) return "no takeCalls";
    LocalRef text = callStaticObject(*take);
    return fromJString(text.as<jstring>());
  }

  std::vector<std::string> lines_;
  std::vector<std::string> errors_;

 private:
  LogSink previousSink_;
};

TEST_F(DesktopJavaTest, ServicesAnswerForADesktopAndLogWhatItCannotDo) {
  BromSystemFunction services;
  EXPECT_EQ(services.getSDCardPath(), files().writablePath() + "shared");
  EXPECT_FALSE(services.checkNetworkAvailable());
  EXPECT_FALSE(services.isTablet());
  EXPECT_EQ(services.densityScale(), 1.0f);
  services.rateUs();
  services.showMoreGame();
  services.showNewsBlast(kNewsBlastModeDefault);
  services.endSession();
  for (const char* line :
       {"desktop: rating(): no store on the desktop", "desktop: showMoreGame(): no store on the desktop",
        "desktop: newsBlast(): no news message on the desktop",
        "desktop: endSession(): analytics session ended"}) {
    EXPECT_TRUE(logged(line)) << line;
  }
  // One call per line in the order made, so a missing, extra or reordered call fails.
  EXPECT_EQ(takeCalls("candy/app/ZellSystemFunction"),
            "getSdCardPath()\ncheckNetworkAvailable()\nisTabletAvailable()\ndensityScale()\nrating()\n"
            "showMoreGame()\nnewsBlast()\nendSession()");
  // Comparing with an empty vector, rather than asking empty(), makes a failure print the
  // messages.
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(DesktopJavaTest, TheMoreGamesUrlIsEmptyOnTheDesktopAndTheCallIsLogged) {
  EXPECT_EQ(ExtensionFunc::getMoregameUrl(), "");
  EXPECT_TRUE(logged("desktop: getMoreGameUrl(): no more-games service on the desktop"));
  EXPECT_EQ(takeCalls("candy/app/ZellSystemFunction"), "getMoreGameUrl()");
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(DesktopJavaTest, AnAlbumPhotoLandsInTheSharedFolderAndItsRefreshIsLogged) {
  // 6 x 5 pixels at 4 bytes each, 120 bytes in all.
  std::vector<uint8_t> rgba(6 * 5 * 4, 0x40);
  RefPtr<Image> image(Image::create());
  image->setPixels(rgba.data(), rgba.size(), 6, 5);
  bool written = false;
  BromSystemFunction().saveToAlbum(
      image.get(), [&](bool result) { written = result; }, "Wexolt");
  // Checked straight after the call, so the callback must have run before saveToAlbum returns.
  ASSERT_TRUE(written);

  std::vector<std::string> photos;
  for (const auto& entry : fs::directory_iterator(files().writablePath() + "shared/Wexolt"))
    photos.push_back(entry.path().string());
  // The test does not know the file name in advance; it needs exactly one file to build the
  // expected log line from its path.
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_TRUE(logged("desktop: refreshDCIM(" + photos[0] + "): no media index on the desktop"));
  // Discards the calls recorded while saving, so they do not show up in a later test.
  takeCalls("candy/app/ZellSystemFunction");
}

TEST_F(DesktopJavaTest, TheHomeScreensBannerRemovalReachesTheDesktopBanner) {
  // Drops banner calls recorded earlier, for instance during set-up, so that the removal stands
  // alone below.
  takeCalls("candy/app/ads/DesktopAd");
  AdsManager::getInstance()->removeAds(kTypeBannerAds);
  EXPECT_EQ(takeCalls("candy/app/ads/DesktopAd"), "banner.remove()");
  EXPECT_FALSE(AdsManager::getInstance()->showAds(kTypeInterstitialAds));
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(DesktopJavaTest, WithoutAnEnvironmentNothingIsSetUp) { EXPECT_FALSE(setUpDesktopJava(nullptr)); }

}  // namespace
