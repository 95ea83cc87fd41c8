/*
 * Drives scenes through Director::frame and logs each event with the number of its frame, so the
 * expected lines state both order and timing. The director is a singleton, so TearDown destroys it
 * to give the next test a fresh one.
 */
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "tests/actions/Stage.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// The same timing rules through the director's own frame loop.
class DirectorFrames : public ::testing::Test {
 protected:
  void TearDown() override { Director::destroyInstance(); }
  void frame() {
    // Counted before the director runs, so that callbacks inside this frame log its own number.
    ++frame_;
    Director::getInstance()->frame(kFrame);
  }
  void note(const std::string& text) { log_.add(std::to_string(frame_) + ":" + text); }

  EventLog log_;
  int frame_ = 0;  // frame 1 is the first the director runs
};

TEST_F(DirectorFrames, WorkSetUpBeforeTheFirstFrameStartsInIt) {
  Scene* scene = Scene::create();
  Node* node = Node::create();
  scene->addChild(node);
  // Set up first, yet logged second: within a frame, actions step before timers. The second frame
  // shows that neither fires again.
  node->scheduleOnce([this](float) { note("once"); }, 0.f, "once");
  node->runAction(Sequence::create(Delay::create(0.01f), Call::create([this] { note("delayed call"); })));
  Director::getInstance()->runWithScene(scene);
  frame();
  frame();
  EXPECT_EQ(log_.lines, (Lines{"1:delayed call", "1:once"}));
}

TEST_F(DirectorFrames, AOneShotFromAnActionCallbackWaitsForTheNextFrame) {
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  frame();
  // Frame 1 is over, so the 0.05 s delay spans frames 2 to 4. Although timers run after actions,
  // the one-shot added in frame 4 waits for frame 5.
  scene->runAction(Sequence::create(Delay::create(0.05f), Call::create([this, scene] {
                                      note("call");
                                      scene->scheduleOnce([this](float) { note("once"); }, 0.f, "once");
                                    })));
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(log_.lines, (Lines{"4:call", "5:once"}));
}

TEST_F(DirectorFrames, APausedDirectorFreezesActionsAndTimers) {
  Scene* scene = Scene::create();
  Director* director = Director::getInstance();
  director->runWithScene(scene);
  frame();
  // Turns the elapsed time into whole frames: 0.25 * 60 + 0.5 = 15.5 is cut to 15.
  scene->schedule([this](float dt) { note(std::to_string(static_cast<int>(dt * 60 + 0.5f)) + " frames"); },
                  0.25f, "t");
  scene->runAction(MoveBy::create(0.5f, {30, 0}));
  for (int i = 0; i < 10; ++i) frame();
  director->pause();
  for (int i = 0; i < 100; ++i) frame();
  director->resume();
  for (int i = 0; i < 20; ++i) frame();
  // The timer gets frames 2 to 11, nothing during the pause from 12 to 111, then its last five
  // frames from 112 to 116.
  EXPECT_EQ(log_.lines, (Lines{"116:15 frames", "131:15 frames"}));
  EXPECT_NEAR(scene->positionX(), 30.f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
