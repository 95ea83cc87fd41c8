/*
 * Checks what one director frame runs, in which order, and what pausing or stopping the animation
 * takes out of it. The fixture gives one scene a stepper and a draw logger and adds a touch
 * listener and an after-draw hook, all writing to one log, so a full frame reads touch, step,
 * draw, after. Tests drive frames by hand and compare that log, the recorded step sizes or the
 * tilt readings. The last tests use the bare director fixture for its services, sizes and
 * renderer.
 */
#include "HookScene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Renderer.h"

namespace engine::test {
namespace {

using Names = std::vector<std::string>;

// Logs "step dt" each physics phase.
class RecordingStepper : public SceneStepper {
 public:
  explicit RecordingStepper(Names& log) : log_(log) {}
  void frameStep(float dt) override {
    log_.push_back("step");
    steps.push_back(dt);
  }
  std::vector<float> steps;

 private:
  Names& log_;
};

// Logs each time it is drawn.
class DrawLogger : public Node {
 public:
  static DrawLogger* create(Names* log) {
    DrawLogger* node = createObject<DrawLogger>();
    node->log_ = log;
    return node;
  }
  void draw(Renderer&, const Affine&) override { log_->push_back("draw"); }

 private:
  Names* log_ = nullptr;
};

class FrameLoop : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    // This runs a frame of its own, before the loggers are attached, so the log is still empty
    // when a test begins.
    buildStack({"main"});
    stage = director()->getRunningScene();
    stepper = new RecordingStepper(log);
    stage->setStepper(stepper);
    // Drops the reference that came from new. The stage keeps the stepper alive from here on, and
    // the raw pointer is good just as long as it does.
    stepper->release();
    stage->addChild(DrawLogger::create(&log));
    auto* touches = TouchListener::create();
    touches->onTouchBegan = [this](Touch*, Event*) {
      log.push_back("touch");
      return true;
    };
    director()->getEventDispatcher()->addListenerWithFixedPriority(touches, 1);
    director()->setAfterDrawHook([this] { log.push_back("after"); });
  }
  void TearDown() override {
    // These settings are made through static Device calls, not on the fixture's director, so they
    // are put back before the next test.
    Device::setAccelerometerEnabled(false);
    Device::setAccelerometerInterval(1.0 / 60);
    DirectorTest::TearDown();
  }

  Names log;
  Scene* stage = nullptr;
  RecordingStepper* stepper = nullptr;
};

TEST_F(FrameLoop, RunsInputThenTickThenDrawThenDrains) {
  director()->queueTouchBegan(Vec2(5, 5));
  Object* dropped = nullptr;
  // This takes the place of the fixture's hook, so it has to log "after" itself. The node made
  // here gets an extra reference, which lets the test look at its count once the frame is over.
  director()->setAfterDrawHook([&] {
    log.push_back("after");
    dropped = Node::create();
    dropped->retain();
  });
  director()->frame(1.0f / 60);
  EXPECT_EQ(log, (Names{"touch", "step", "draw", "after"}));
  // Released by the frame's drain: only our own reference is left.
  EXPECT_EQ(dropped->refCount(), 1u);
  dropped->release();
}

TEST_F(FrameLoop, PauseStopsTheTickButNotInputOrDrawing) {
  director()->pause();
  director()->queueTouchBegan(Vec2(5, 5));
  step();
  EXPECT_EQ(log, (Names{"touch", "draw", "after"}));
  EXPECT_TRUE(director()->isPaused());
}

TEST_F(FrameLoop, FirstFrameAfterResumeOrRestartHasTheInterval) {
  director()->pause();
  // A paused frame does no step, so this 0.5 leaves no entry in the step list.
  director()->frame(0.5f);
  director()->resume();
  director()->frame(0.5f);
  director()->stopAnimation();
  director()->startAnimation();
  director()->frame(0.25f);
  director()->frame(0.25f);
  // Four frames give three steps. The first one after resume and the first after the restart get
  // 1/60 in place of the 0.5 and 0.25 passed in; the last frame gets its own 0.25.
  EXPECT_EQ(stepper->steps, (std::vector<float>{1.0f / 60, 1.0f / 60, 0.25f}));
}

TEST_F(FrameLoop, StoppedAnimationRunsNothingAndDropsInput) {
  const double before = director()->gameTime();
  director()->stopAnimation();
  EXPECT_FALSE(director()->isAnimating());
  director()->queueTouchBegan(Vec2(5, 5));
  director()->pushScene(HookScene::create("next"));
  step(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(shownName(), "main");
  EXPECT_EQ(director()->gameTime(), before);
  director()->startAnimation();
  // The push made while stopped is kept and takes effect in this first frame after the restart,
  // unlike the touch.
  step();
  EXPECT_EQ(shownName(), "next");
  EXPECT_EQ(log, (Names{"after"}));  // the main scene is covered; the queued touch was dropped
}

TEST_F(FrameLoop, TiltFollowsTheAccelerometerSwitchAndInterval) {
  std::vector<double> readings;
  auto* tilt = AccelerationListener::create([&](Acceleration* a, Event*) { readings.push_back(a->x); });
  director()->getEventDispatcher()->addListenerWithFixedPriority(tilt, 1);
  // A reading set while the accelerometer is off reaches no listener, but it is remembered: the
  // same 0.5 arrives in each frame once the switch is on.
  director()->setAcceleration(Acceleration{0.5, 0, -1, 0});
  step(3);
  EXPECT_TRUE(readings.empty());

  Device::setAccelerometerEnabled(true);
  director()->pause();  // tilt is input: it flows while paused
  step(3);
  EXPECT_EQ(readings, (std::vector<double>{0.5, 0.5, 0.5}));

  readings.clear();
  Device::setAccelerometerInterval(0.1);
  // Twelve frames of 1/60 s span 0.2 s, so an interval of 0.1 s lets two readings through.
  step(12);
  EXPECT_EQ(readings.size(), 2u);
}

TEST_F(DirectorTest, ServicesAndSizesComeFromTheDirector) {
  EXPECT_NE(director()->getScheduler(), nullptr);
  EXPECT_NE(director()->getActionManager(), nullptr);
  EXPECT_NE(director()->getEventDispatcher(), nullptr);
  EXPECT_NE(director()->getTextureCache(), nullptr);
  EXPECT_NE(director()->getRenderer(), nullptr);
  EXPECT_EQ(director()->getWindowSize(), Size(640, 960));
  director()->getView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::NoBorder);
  EXPECT_EQ(director()->getWindowSize(), Size(640, 1136));
  EXPECT_EQ(director()->getVisibleSize(), Size(640, 960));
  // The 640 × 1136 design fills the 640 × 960 window at scale 1, so the surplus height is cut
  // equally at both ends: (1136 - 960) / 2 = 88.
  EXPECT_EQ(director()->getVisibleOrigin(), Vec2(0, 88));
  EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, HostRendererIsUsedAndNullRestoresTheDefault) {
  struct CountingRenderer : Renderer {
    int frames = 0;
    void beginFrame() override { ++frames; }
  } counting;
  Renderer* fallback = director()->getRenderer();
  director()->setRenderer(&counting);
  step(2);
  EXPECT_EQ(counting.frames, 2);
  // The counting renderer is a local, so the director has to let go of it before the test returns.
  director()->setRenderer(nullptr);
  EXPECT_EQ(director()->getRenderer(), fallback);
}

}  // namespace
}  // namespace engine::test
