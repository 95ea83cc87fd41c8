/*
 * Drives a real SDL window on a private X server and checks what reaches the game through it. The
 * fixture launches a plain red scene with a recording layer on top; its helpers push an SDL event
 * and step the host by one frame, so the event has been handled when the helper returns. The layer
 * and the application count what they receive in one struct owned by the fixture, which the tests
 * then read. The display has to be up, and named in DISPLAY, before the first window is created.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "desktop/WindowHost.h"
#include "engine/host/SceneApplication.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vec2;

// A private X server for the window tests, started once and stopped at the end.
class VirtualDisplay : public ::testing::Environment {
 public:
  void SetUp() override {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_ = fork();
    // The write end of the pipe stays open across exec, so its number still means the same
    // descriptor inside Xvfb.
    if (pid_ == 0) {
      // Xvfb picks a free display itself and writes its number to the pipe.
      close(fds[0]);
      freopen("/dev/null", "w", stderr);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      // Reached only if exec fails. _exit skips the exit handlers and stdio buffers copied from
      // the parent; the closing pipe then ends the parent's read.
      _exit(127);
    }
    // The parent must drop its own write end, or a child that dies would never show up as end of
    // file on the read end.
    close(fds[1]);
    std::string number;
    // The server sends digits and a newline: "7\n" leaves number at "7" and DISPLAY becomes ":7".
    // The poll timeout applies to each byte; a timeout or a closed pipe before the first digit
    // leaves number empty.
    pollfd reader{fds[0], POLLIN, 0};
    char c = 0;
    // Bounded: 10 s for the server to come up.
    while (poll(&reader, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start within 10 s (is the xvfb package installed?)";
    setenv("DISPLAY", (":" + number).c_str(), 1);
    // Keeps SDL on X11 even when the tests are started from a Wayland session.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("WAYLAND_DISPLAY");
  }
  void TearDown() override {
    // A failed fork leaves -1 here, and kill(-1) would signal every process the user is allowed to
    // signal; 0 would signal the test's own process group.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = 0;
};

// Registered during static initialisation, so gtest runs its SetUp before the first test. Gtest
// owns and deletes the environment.
const auto* const kDisplay = ::testing::AddGlobalTestEnvironment(new VirtualDisplay);

struct Seen {
  int touchesBegan = 0, touchesEnded = 0, backKeys = 0, backgrounds = 0, foregrounds = 0;
  Vec2 began, ended;
};

class InputLayer : public engine::Layer {
 public:
  static InputLayer* create(Seen* seen) {
    auto* layer = engine::createObject<InputLayer>();
    layer->seen_ = seen;
    layer->setTouchEnabled(true);
    layer->setKeysEnabled(true);
    return layer;
  }
  bool touchBegan(engine::Touch* touch, engine::Event*) override {
    ++seen_->touchesBegan;
    seen_->began = touch->location();
    return true;
  }
  void touchEnded(engine::Touch* touch, engine::Event*) override {
    ++seen_->touchesEnded;
    seen_->ended = touch->location();
  }
  void keyReleased(engine::KeyCode code, engine::Event*) override {
    if (code == engine::KeyCode::Back) ++seen_->backKeys;
  }

 private:
  Seen* seen_ = nullptr;
};

// Counts the two lifecycle calls and passes them on, so the normal pause and resume still happen
// and can be checked on the Director.
class RecordingApp : public engine::host::SceneApplication {
 public:
  RecordingApp(SceneFactory scene, Seen* seen)
      : SceneApplication(std::move(scene), "window test"), seen_(seen) {}
  void applicationDidEnterBackground() override {
    ++seen_->backgrounds;
    SceneApplication::applicationDidEnterBackground();
  }
  void applicationWillEnterForeground() override {
    ++seen_->foregrounds;
    SceneApplication::applicationWillEnterForeground();
  }

 private:
  Seen* seen_;
};

class WindowHostTest : public ::testing::Test {
 protected:
  // 128 x 192 frame: the 640 x 960 design area at a fifth.
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    shots_ = std::filesystem::temp_directory_path() / ("candy-window-shots-" + std::to_string(getpid()));
    WindowHost::Config config;
    config.frame = engine::Size(128, 192);
    config.shots = shots_.string();
    std::string error;
    host_ = WindowHost::create(config, error);
    ASSERT_TRUE(host_) << error;
    // The scene, its layer and the application all keep this raw pointer, so seen_ has to outlive
    // the host; TearDown therefore resets the host first.
    Seen* seen = &seen_;
    auto scene = [seen] {
      engine::Scene* scene = engine::Scene::create();
      scene->addChild(engine::ColorLayer::create(engine::Rgba8(255, 0, 0, 255)));
      scene->addChild(InputLayer::create(seen));
      return scene;
    };
    ASSERT_TRUE(host_->launch(std::make_unique<RecordingApp>(scene, seen)));
    host_->step(1.0 / 60);
  }
  void TearDown() override {
    host_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(shots_, ignored);
  }

  // SDL copies the event into its queue, so the local may go out of scope. A result of 0 means the
  // event was filtered out and a negative one means an error; either fails the test.
  void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    host_->step(1.0 / 60);
  }
  void key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    push(event);
  }
  // Takes window coordinates with y growing downwards, not design points.
  void mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    push(event);
  }
  void windowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(host_->window());
    push(event);
  }

  std::filesystem::path shots_;
  Seen seen_;
  std::unique_ptr<WindowHost> host_;
};

TEST_F(WindowHostTest, DrawsTheFrameAndF12WritesItAsPng) {
  const uint64_t framesBefore = engine::Director::getInstance()->frameCount();
  key(SDL_KEYDOWN, SDLK_F12);
  EXPECT_GT(engine::Director::getInstance()->frameCount(), framesBefore);
  ASSERT_FALSE(host_->lastScreenshot().empty());
  EXPECT_EQ(std::filesystem::path(host_->lastScreenshot()).parent_path(), shots_);
  engine::Image* shot = engine::Image::create();
  ASSERT_TRUE(shot->loadFile(host_->lastScreenshot()));
  ASSERT_EQ(shot->width(), 128);
  ASSERT_EQ(shot->height(), 192);
  // Row 96, column 64 of a 128-pixel-wide image at 4 bytes a pixel: (96 * 128 + 64) * 4 = byte
  // 49408, the middle of the red layer.
  const uint8_t* centre = shot->data() + (96 * 128 + 64) * 4;
  EXPECT_EQ(centre[0], 255);
  EXPECT_EQ(centre[1], 0);
  EXPECT_EQ(centre[2], 0);
}

TEST_F(WindowHostTest, LeftMouseButtonIsTheFinger) {
  int width = 0, height = 0;
  // Positions are taken from the window's actual size, so the test does not depend on it matching
  // the frame. Half the width is 320 of 640 design points and a quarter is 160; at 128 pixels wide
  // one pixel is 5 points, hence the tolerance.
  SDL_GetWindowSize(host_->window(), &width, &height);
  mouse(SDL_MOUSEBUTTONDOWN, width / 2, height / 2);
  mouse(SDL_MOUSEBUTTONUP, width / 4, height / 2);
  EXPECT_EQ(seen_.touchesBegan, 1);
  EXPECT_EQ(seen_.touchesEnded, 1);
  EXPECT_NEAR(seen_.began.x, 320, 5);
  EXPECT_NEAR(seen_.began.y, 480, 5);
  EXPECT_NEAR(seen_.ended.x, 160, 5);
}

TEST_F(WindowHostTest, EscapeAndBackspaceReleasesAreTheBackKey) {
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  EXPECT_EQ(seen_.backKeys, 0) << "only the release counts";
  key(SDL_KEYUP, SDLK_ESCAPE);
  key(SDL_KEYUP, SDLK_BACKSPACE);
  EXPECT_EQ(seen_.backKeys, 2);
}

TEST_F(WindowHostTest, MinimiseIsBackgroundAndRestoreIsForeground) {
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(seen_.backgrounds, 1);
  EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(seen_.foregrounds, 1);
  EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
}

TEST_F(WindowHostTest, CloseSendsBackgroundThenEnds) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_TRUE(host_->isOver());
  host_->finish();
  // Counted after both the quit event and finish(), so the two together must send the background
  // call exactly once.
  EXPECT_EQ(seen_.backgrounds, 1);
}

TEST_F(WindowHostTest, ArrowsAndWheelTiltOnceAFrame) {
  // The switch is static and outlives this test's host, so it is turned off again at the end.
  engine::Device::setAccelerometerEnabled(true);
  std::vector<engine::Acceleration> readings;
  engine::Director::getInstance()->getEventDispatcher()->addListenerWithFixedPriority(
      engine::AccelerationListener::create(
          [&readings](engine::Acceleration* reading, engine::Event*) { readings.push_back(*reading); }),
      1);
  key(SDL_KEYDOWN, SDLK_LEFT);
  ASSERT_FALSE(readings.empty());
  EXPECT_DOUBLE_EQ(readings.back().x, -0.8);
  // Two further steps without any new event must add exactly two readings.
  const size_t afterPress = readings.size();
  host_->step(1.0 / 60);
  host_->step(1.0 / 60);
  EXPECT_EQ(readings.size(), afterPress + 2) << "one reading a frame";
  EXPECT_DOUBLE_EQ(readings.back().x, -0.8) << "held keys keep tilting";
  key(SDL_KEYUP, SDLK_LEFT);
  key(SDL_KEYDOWN, SDLK_UP);
  EXPECT_DOUBLE_EQ(readings.back().x, 0);
  EXPECT_DOUBLE_EQ(readings.back().y, 0.8);
  key(SDL_KEYUP, SDLK_UP);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  push(wheel);
  // Both arrows are up by now, so the reading comes from the wheel alone.
  EXPECT_NEAR(readings.back().y, 2 * TiltInput::kWheelStep, 1e-9);
  engine::Device::setAccelerometerEnabled(false);
}

// A stall (a dragged window, a debugger) counts as one tenth of a second of game time, so
// the game does not jump ahead; an ordinary frame counts as it is.
TEST_F(WindowHostTest, LongFramesCountAsATenthOfASecondAndShortOnesAsTheyAre) {
  // The game gets the smaller of the wall time and 0.1: 0.5 s becomes 0.1, while 0.09 s, just
  // under the limit, passes unchanged.
  const struct {
    double wall, game;
  } cases[] = {{0.5, 0.1}, {2.0, 0.1}, {1.0 / 60.0, 1.0 / 60.0}, {0.09, 0.09}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wall);
    const double before = host_->gameTime();
    host_->step(c.wall);
    EXPECT_NEAR(host_->gameTime() - before, c.game, 1e-9);
  }
}

TEST(WindowHostWithoutDisplay, SaysSoAndNamesHeadless) {
  // Copied into a string because unsetenv may invalidate the pointer getenv returned. It is put
  // back at the end for tests that run later, as happens with shuffled or repeated runs.
  const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  std::string error;
  EXPECT_EQ(WindowHost::create(WindowHost::Config(), error), nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace
