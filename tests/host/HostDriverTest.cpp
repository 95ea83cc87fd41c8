/*
 * Tests the host that runs a game without a window: exit codes of scripts, the fixed frame clock,
 * seeds, time limits, failed launches, shutdown and the graphics hooks. A Fixture launches an
 * application that notes what reaches the game in a Journal, so a test can compare what the host
 * sent with what arrived. runScript() gives 0 for success or an early end, 1 for a failed expect
 * and 2 for a bad line. The graphics hooks are global, so the tests that set them also empty them
 * again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestScene.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostHooks.h"
#include "engine/host/TestHost.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"

namespace engine::test {
namespace {

// A host running the test scene through the journal app.
struct Fixture {
  explicit Fixture(TestOptions options = TestOptions()) : host(options) {
    EXPECT_TRUE(host.launch([this] { return std::make_unique<JournalApplication>(journal); }));
  }
  Vec2 designPoint(const Journal::TouchEvent& e) { return host.headless().worldToDesign(e.location); }

  // Declared before the host because members are destroyed in reverse order: the application
  // writes into the journal and must not outlive it.
  Journal journal;
  Host host;
};

struct FrameCase {
  Size frame;
};

class TapOnFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(TapOnFrame, LandsOnTheSameDesignPoint) {
  TestOptions options;
  options.frame = GetParam().frame;
  Fixture f(options);
  // The tap is given in design units, while the journal keeps world locations. Converting back has
  // to give (320, 480) on every frame size, within 0.01.
  ASSERT_TRUE(f.host.tap(320, 480));
  ASSERT_EQ(f.journal.phases(), (std::vector<std::string>{"began", "ended"}));
  for (const auto& event : f.journal.touches) {
    Vec2 design = f.designPoint(event);
    EXPECT_NEAR(design.x, 320, 0.01);
    EXPECT_NEAR(design.y, 480, 0.01);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, TapOnFrame,
                         ::testing::Values(FrameCase{{640, 960}}, FrameCase{{1080, 1920}},
                                           FrameCase{{768, 1024}}));

TEST(Driver, ABadLineExitsTwoNamingTheLine) {
  Fixture f;
  EXPECT_EQ(f.host.runScript("wait 0.1\n\ntap 1\nexpect node nope\n"), 2);
  EXPECT_TRUE(f.host.logContains("line 3: tap 1: missing Y"));
  EXPECT_EQ(f.host.frameIndex(), 0u) << "nothing of a bad script runs";
}

TEST(Driver, AFailedExpectExitsOneWithWhatWasFound) {
  Fixture f;
  // The failed expect ends the script, and quit does not turn the result into 0.
  EXPECT_EQ(f.host.runScript("frames 2\nexpect node missing\nquit\n"), 1);
  EXPECT_TRUE(f.host.logContains("script line 2: expect node missing: no node missing in engine::Scene"));
}

TEST(Driver, WaitOneIsExactlySixtyFramesOfOneSixtieth) {
  Fixture f;
  // These 0.5 s are 30 frames, so the second wait ends at index 30 + 60 = 90 and at 1.5 s. The
  // differences below leave them out.
  ASSERT_TRUE(f.host.wait(0.5));
  uint64_t before = Director::getInstance()->frameCount();
  size_t updatesBefore = f.journal.updateDts.size();
  ASSERT_TRUE(f.host.wait(1));
  EXPECT_EQ(Director::getInstance()->frameCount() - before, 60u);
  EXPECT_EQ(f.host.frameIndex(), 90u);
  EXPECT_DOUBLE_EQ(f.host.now(), 1.5);
  ASSERT_EQ(f.journal.updateDts.size() - updatesBefore, 60u);
  // The step is a constant and not a measured time, which is why an exact comparison works.
  for (float dt : f.journal.updateDts) EXPECT_EQ(dt, static_cast<float>(1.0 / 60));
}

TEST(Driver, OneSeedGivesOneTree) {
  // Every call builds and destroys its own host, so two equal trees come from the seed and not
  // from state they share.
  auto dump = [](unsigned seed) {
    TestOptions options;
    options.seed = seed;
    Fixture f(options);
    f.host.frames(3);
    return f.host.treeLines();
  };
  std::vector<std::string> first = dump(9);
  EXPECT_EQ(first, dump(9));
  EXPECT_NE(first, dump(10)) << "the seed must reach the scene's random placement";
}

TEST(Driver, SecondsEndTheRunWhateverTheScriptDoes) {
  TestOptions options;
  // Half a second is 30 frames. The limit cuts the 10 s wait short, and the expect that would fail
  // is not reached, so the exit code is 0.
  options.seconds = 0.5;
  Fixture f(options);
  EXPECT_EQ(f.host.runScript("wait 10\nexpect node missing\n"), 0);
  EXPECT_EQ(f.host.frameIndex(), 30u);
  EXPECT_TRUE(f.host.isOver());
}

TEST(Driver, TheGameEndingEndsTheScript) {
  Fixture f;
  f.host.frames(1);
  Director::getInstance()->end();
  EXPECT_EQ(f.host.runScript("wait 1\nexpect node missing\n"), 0);
  // One frame ran before end(), and at most one more may run before the script notices.
  EXPECT_LE(f.host.frameIndex(), 2u);
}

TEST(Driver, AFailedLaunchIsReported) {
  Host host;
  EXPECT_FALSE(host.launchScene([]() -> Scene* { return nullptr; }));
  EXPECT_TRUE(host.logContains("application failed to launch"));
}

TEST(Driver, TheEndSendsTheBackgroundAndFlushes) {
  Fixture f;
  f.host.frames(1);
  std::string settingsFile = f.host.storage() + "settings.json";
  // Called by hand while the fixture is still alive, so that the journal and the settings file can
  // be looked at afterwards.
  f.host.headless().finish();
  EXPECT_EQ(f.journal.backgrounds, 1);
  EXPECT_TRUE(files().exists(settingsFile));
  EXPECT_NE(files().readText(settingsFile).find("\"backgrounds\""), std::string::npos);
}

TEST(Driver, EachHostStartsAfresh) {
  std::string firstStorage;
  {
    Fixture f;
    firstStorage = f.host.storage();
    f.host.frames(1);
    Settings::instance().setBool("kept", true);
  }
  // Settings is one instance for the whole process, so the new host has to start it without the
  // values of the last one, just as it gets a new folder and a clock at 0.
  Fixture f;
  EXPECT_NE(f.host.storage(), firstStorage);
  EXPECT_FALSE(files().dirExists(firstStorage));
  EXPECT_FALSE(Settings::instance().has("kept"));
  EXPECT_EQ(f.host.frameIndex(), 0u);
  EXPECT_TRUE(files().dirExists(f.host.storage() + "shared"));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST(Graphics, StartBeforeTheLaunchAndStopAfterTheScenes) {
  std::vector<std::string> calls;
  // The start hook answers with an error text, and an empty one means success.
  host::setGraphicsHooks({[&](int w, int h) {
                            calls.push_back("start " + std::to_string(w) + "x" + std::to_string(h));
                            return std::string();
                          },
                          [&] { calls.push_back("stop"); }});
  {
    // The inner scope destroys the host while the hooks are still set, since its end is what calls
    // stop.
    TestOptions options;
    options.frame = Size(768, 1024);
    Host host(options);
    ASSERT_TRUE(host.launchScene([&] {
      calls.push_back("scene");
      return Scene::create();
    }));
    host.frames(1);
  }
  // Emptied before the vector goes away, because both hooks refer to it.
  host::setGraphicsHooks({});
  EXPECT_EQ(calls, (std::vector<std::string>{"start 768x1024", "scene", "stop"}));
}

TEST(Graphics, AMissingPieceFailsTheLaunch) {
  // The text from the start hook becomes the reason for the failed launch and ends up in the log.
  host::setGraphicsHooks({[](int, int) { return std::string("no EGL display"); }, nullptr});
  Host host;
  EXPECT_FALSE(host.launchScene(nullptr));
  host::setGraphicsHooks({});
  EXPECT_TRUE(host.logContains("cannot draw headless: no EGL display"));
}

}  // namespace
}  // namespace engine::test
