/*
 * Checks what nodes and layers get from a running director: actions, timers, keys and touches. The
 * fixture puts one scene on stage, and a call to frame() advances the director by a fixed step,
 * which updates actions and timers, delivers queued input and drains the autorelease pool. Tests
 * change the tree, step a frame and then read the counters of a ProbeAction or the call list of a
 * RecordingLayer. An object read after a frame needs an owner, such as a parent or a RefPtr, to
 * survive the drain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/actions/Action.h"
#include "engine/input/Events.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace scenetest;

namespace {

constexpr float kFrame = 1.f / 60;

// Reports every update and its stop.
class ProbeAction : public IntervalAction {
 public:
  static ProbeAction* create(float duration, std::function<void(Node*)> onUpdate = nullptr) {
    // The duration goes on to init; a null result is handed back to the caller untouched.
    ProbeAction* action = createObject<ProbeAction>(duration);
    if (action) action->onUpdate_ = std::move(onUpdate);
    return action;
  }
  bool init(float duration) { return initWithDuration(duration); }
  void update(float t) override {
    ++updates;
    // The target is looked up at the time of the call, so a callback can act on the node without
    // capturing it.
    if (onUpdate_) onUpdate_(target());
  }
  void stop() override {
    ++stops;
    IntervalAction::stop();
  }
  // The copy shares duration and callback but starts with its own counters at zero.
  Action* clone() const override { return create(duration_, onUpdate_); }
  int updates = 0;
  int stops = 0;

 private:
  std::function<void(Node*)> onUpdate_;
};

// Records what its built-in listeners forward.
class RecordingLayer : public Layer {
 public:
  static RecordingLayer* create(bool claims) {
    RecordingLayer* layer = createObject<RecordingLayer>();
    layer->claims_ = claims;
    return layer;
  }
  void keyReleased(KeyCode code, Event*) override { calls.push_back("key " + std::to_string(int(code))); }
  bool touchBegan(Touch*, Event*) override {
    // Recorded before the answer is given, so a touch that the layer refuses still shows up as
    // began.
    calls.push_back("began");
    return claims_;
  }
  void touchMoved(Touch*, Event*) override { calls.push_back("moved"); }
  void touchEnded(Touch*, Event*) override { calls.push_back("ended"); }
  std::vector<std::string> calls;

 private:
  bool claims_ = true;
};

class NodeServicesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scene_ = Scene::create();
    director()->runWithScene(scene_);
    // Spends one frame up front, so that the scene is on stage before a test adds nodes to it.
    frame();
  }
  void TearDown() override {
    // The director goes before the base fixture is torn down, the reverse of the set-up order.
    Director::destroyInstance();
    SceneTest::TearDown();
  }
  Director* director() { return Director::getInstance(); }
  void frame() { director()->frame(kFrame); }

  // Not owned here: the pointer is good only while the director keeps the scene, so it must not be
  // used after destroyInstance.
  Scene* scene_ = nullptr;
};

TEST_F(NodeServicesTest, ActionsAndTimersRunOnlyWhileTheNodeIsOnStage) {
  Node* node = Node::create();
  // Carries the node through the stretches without a parent, when a frame's drain could otherwise
  // free it.
  RefPtr<Node> hold(node);
  // At 60 frames a second, 100 seconds are 6000 frames, so the action cannot end by itself within
  // the test.
  RefPtr<ProbeAction> action(ProbeAction::create(100));
  node->runAction(action.get());
  int calls = 0;
  node->schedule([&](float) { ++calls; }, 0.f, "tick");
  frame();
  EXPECT_EQ(action->updates, 0);  // added paused: the node is not running
  EXPECT_EQ(calls, 0);

  scene_->addChild(node);
  frame();
  EXPECT_EQ(action->updates, 1);
  EXPECT_EQ(calls, 1);

  node->removeFromParent(false);  // kept, paused
  frame();
  EXPECT_EQ(action->updates, 1);
  // Paused work still counts: these getters tell whether an action or timer is present, not
  // whether it is advancing.
  EXPECT_EQ(node->runningActionCount(), 1u);
  EXPECT_TRUE(node->isScheduled("tick"));
  // The count is taken one frame after the removal and must hold still from there on.
  const int callsOffStage = calls;
  frame();
  EXPECT_EQ(calls, callsOffStage);

  scene_->addChild(node);
  frame();
  EXPECT_EQ(action->updates, 2);  // continues where it stopped

  node->removeFromParent(true);
  // Clean-up stops the action and drops the timer at once, with no frame in between.
  EXPECT_EQ(action->stops, 1);
  EXPECT_EQ(node->runningActionCount(), 0u);
  EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(NodeServicesTest, PauseAndResumeActOnTheNodeOnly) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  scene_->addChild(parent);
  ProbeAction* own = ProbeAction::create(100);
  ProbeAction* childs = ProbeAction::create(100);
  parent->runAction(own);
  child->runAction(childs);
  // The child's action has to keep advancing, which separates pause() from leaving the stage,
  // where a whole subtree falls still.
  parent->pause();
  frame();
  EXPECT_EQ(own->updates, 0);
  EXPECT_EQ(childs->updates, 1);
  parent->resume();
  frame();
  EXPECT_EQ(own->updates, 1);
}

TEST_F(NodeServicesTest, CleanupReachesTheWholeSubtree) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  scene_->addChild(parent);
  RefPtr<ProbeAction> action(ProbeAction::create(100));
  child->runAction(action.get());
  child->scheduleOnce([](float) { FAIL() << "a cleaned-up one-shot fired"; }, 0.f, "late");
  parent->removeFromParent();
  EXPECT_EQ(action->stops, 1);
  EXPECT_FALSE(child->isScheduled("late"));
  // Gives the one-shot the frame in which it would fire if clean-up had missed it.
  frame();
}

TEST_F(NodeServicesTest, NodeRemovingItselfFromItsOwnCallbacksStaysValidUntilTheDrain) {
  CountedNode* viaTimer = CountedNode::create();
  CountedNode* viaAction = CountedNode::create();
  scene_->addChild(viaTimer);
  scene_->addChild(viaAction);
  viaTimer->scheduleOnce(
      [viaTimer](float) {
        viaTimer->removeFromParent();
        // Writes to the node after its removal, so this relies on the node living on until its
        // callback has returned.
        viaTimer->setTag(1);
      },
      0.f, "close");
  viaAction->runAction(ProbeAction::create(1, [](Node* target) {
    target->removeFromParent();
    target->setTag(2);
  }));
  frame();  // the action removes its node; the one-shot is due next frame
  frame();
  EXPECT_EQ(scene_->childCount(), 0u);
  EXPECT_EQ(CountedNode::destroyed, 2);  // both freed by the frame's drain
}

TEST_F(NodeServicesTest, DestroyedNodeDropsItsActionsWithoutStop) {
  RefPtr<ProbeAction> action(ProbeAction::create(100));
  {
    RefPtr<Node> node(Node::create());
    node->runAction(action.get());
    // Drains the pool, leaving the RefPtr as the node's last owner, so the end of the block
    // destroys it. The node is off stage, which is why no update is counted.
    frame();
  }
  frame();
  // Destruction runs no clean-up, so the action is dropped without its stop hook; code that must
  // undo something in stop() cannot count on it here.
  EXPECT_EQ(action->stops, 0);
  EXPECT_EQ(action->updates, 0);
}

TEST_F(NodeServicesTest, KeySwitchForwardsReleasesToTheLayer) {
  RecordingLayer* layer = RecordingLayer::create(true);
  // The switch may be set before the layer is on stage; the layer hears keys once it has been
  // added.
  layer->setKeysEnabled(true);
  scene_->addChild(layer);
  director()->queueKeyReleased(KeyCode::Back);
  frame();
  // keyReleased writes the numeric value of the enumerator, so renumbering KeyCode changes this
  // text.
  EXPECT_EQ(layer->calls, (std::vector<std::string>{"key 6"}));
  layer->setKeysEnabled(false);
  director()->queueKeyReleased(KeyCode::Back);
  frame();
  EXPECT_EQ(layer->calls.size(), 1u);
}

TEST_F(NodeServicesTest, TouchSwitchForwardsTheTouchAndSwallowsByDefault) {
  struct Case {
    const char* what;
    bool topSwallows;
    std::vector<std::string> bottomSees;
  };
  const Case cases[] = {
      {"swallowing top layer", true, {}},
      {"top layer letting touches through", false, {"began", "moved", "ended"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingLayer* bottom = RecordingLayer::create(true);
    RecordingLayer* top = RecordingLayer::create(true);
    bottom->setTouchEnabled(true);
    top->setTouchEnabled(true);
    top->setSwallowing(c.topSwallows);
    scene_->addChild(bottom);
    // Both layers have the same order, so the one added last is on top and is offered the touch
    // first.
    scene_->addChild(top);
    director()->queueTouchBegan(Vec2(10, 10));
    director()->queueTouchMoved(Vec2(12, 10));
    director()->queueTouchEnded(Vec2(12, 10));
    // The whole touch is delivered within one frame, in the order in which it was queued.
    frame();
    EXPECT_EQ(top->calls, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(bottom->calls, c.bottomSees);
    // Takes both layers off, so the next case's touches meet just its own pair.
    scene_->removeAllChildren();
  }
}

TEST_F(NodeServicesTest, SwitchesReadOffAfterCleanupAndCanBeTurnedOnAgain) {
  RefPtr<RecordingLayer> layer(RecordingLayer::create(true));
  layer->setKeysEnabled(true);
  layer->setTouchEnabled(true);
  scene_->addChild(layer.get());
  layer->removeFromParent();  // clean-up removes the layer's listeners
  EXPECT_FALSE(layer->isKeysEnabled());
  EXPECT_FALSE(layer->isTouchEnabled());

  // Clean-up took the old listener away, so this must install a new one; a single entry after the
  // key press shows that the two do not add up.
  layer->setKeysEnabled(true);
  scene_->addChild(layer.get());
  director()->queueKeyReleased(KeyCode::Back);
  frame();
  EXPECT_EQ(layer->calls, (std::vector<std::string>{"key 6"}));
}

TEST_F(NodeServicesTest, AllAtOnceModeClaimsEveryTouch) {
  // touchBegan answers false here, yet the end of the touch still arrives, so in this mode the
  // answer does not decide who hears the rest.
  RecordingLayer* layer = RecordingLayer::create(false);
  layer->setTouchMode(TouchMode::AllAtOnce);
  layer->setTouchEnabled(true);
  scene_->addChild(layer);
  director()->queueTouchBegan(Vec2(10, 10));
  director()->queueTouchEnded(Vec2(10, 10));
  frame();
  EXPECT_EQ(layer->calls, (std::vector<std::string>{"began", "ended"}));
}

// A layer starts with touches and keys off: it hears nothing until switched on, and choosing
// a touch mode while off installs no listener.
TEST_F(NodeServicesTest, ALayerHearsNoTouchOrKeyUntilSwitchedOn) {
  RecordingLayer* quiet = RecordingLayer::create(true);
  RecordingLayer* modeOnly = RecordingLayer::create(true);
  modeOnly->setTouchMode(TouchMode::AllAtOnce);
  scene_->addChild(quiet);
  scene_->addChild(modeOnly);
  director()->queueTouchBegan(Vec2(10, 10));
  director()->queueTouchEnded(Vec2(10, 10));
  director()->queueKeyReleased(KeyCode::Back);
  frame();
  EXPECT_EQ(quiet->calls, std::vector<std::string>{});
  EXPECT_EQ(modeOnly->calls, std::vector<std::string>{});

  // Switching on works for a layer already on stage. The touch from the earlier frame is not
  // replayed, so one began and one ended are expected.
  quiet->setTouchEnabled(true);
  director()->queueTouchBegan(Vec2(10, 10));
  director()->queueTouchEnded(Vec2(10, 10));
  frame();
  EXPECT_EQ(quiet->calls, (std::vector<std::string>{"began", "ended"}));
}

}  // namespace
