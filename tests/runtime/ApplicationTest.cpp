/*
 * Checks that an Application reports going to the background and back in a fixed order, and just
 * on a real change of state. The app's overrides, two notification observers and the background
 * hook append to one shared log, so a single comparison covers the order across all three
 * channels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Application.h"

namespace engine {
namespace {

// The function-local static gives the captureless lambdas and the app one common list. It outlives
// each test, hence the clear in SetUp.
std::vector<std::string>& calls() {
  static std::vector<std::string> log;
  return log;
}

class RecordingApp : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { calls().push_back("didEnterBackground"); }
  void applicationWillEnterForeground() override { calls().push_back("willEnterForeground"); }
};

class ApplicationLifeCycle : public ::testing::Test {
 protected:
  void SetUp() override {
    calls().clear();
    NotificationCenter* center = NotificationCenter::getInstance();
    center->addObserver(
        &observer, [](Object*) { calls().push_back("posted background"); }, "event_come_to_background");
    center->addObserver(
        &observer, [](Object*) { calls().push_back("posted foreground"); }, "event_come_to_foreground");
    Application::setBackgroundHook([] { calls().push_back("flush"); });
  }
  void TearDown() override {
    // The observer is a fixture member, so it must be unregistered before the fixture goes away.
    NotificationCenter::getInstance()->removeAllObservers(&observer);
    Application::setBackgroundHook(nullptr);
  }

  Object observer;
  RecordingApp app;
};

TEST_F(ApplicationLifeCycle, IsTheOneInstance) { EXPECT_EQ(Application::getInstance(), &app); }

TEST_F(ApplicationLifeCycle, BackgroundThenForegroundInTheirOrders) {
  app.enterBackground();
  EXPECT_TRUE(app.isInBackground());
  app.enterForeground();
  EXPECT_FALSE(app.isInBackground());
  // The order is not mirrored: the app's override runs before the observers on the way out, with
  // the hook last, but after them on the way back.
  EXPECT_EQ(calls(), (std::vector<std::string>{"didEnterBackground", "posted background", "flush",
                                               "posted foreground", "willEnterForeground"}));
}

TEST_F(ApplicationLifeCycle, RepeatsAreIgnored) {
  app.enterForeground();  // already in the foreground
  app.enterBackground();
  app.enterBackground();
  app.enterForeground();
  app.enterForeground();
  EXPECT_EQ(calls(), (std::vector<std::string>{"didEnterBackground", "posted background", "flush",
                                               "posted foreground", "willEnterForeground"}));
}

}  // namespace
}  // namespace engine
