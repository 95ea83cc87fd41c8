/*
 * Pins down when the scheduler calls timers and per-frame updates, and with what dt. Callbacks
 * write to a log, most of them with the frame number, and tests compare the log with the exact
 * frames expected. A new timer does not count the tick of the frame it was scheduled in, so a
 * delay of n frames set in the test body comes due in frame n. The remaining tests cover changes
 * made from inside a callback, pausing, and the lifetime of targets.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/actions/Stage.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class Timers : public StageTest {
 protected:
  void TearDown() override {
    // The scheduler belongs to the Director and outlives the fixture, while the recorded closures
    // hold a pointer to the fixture. Timers left behind could call into it during a later test.
    scheduler()->clear();
    StageTest::TearDown();
  }
  // Logs "<frame>:<name> <dt>" for each call.
  std::function<void(float)> record(const std::string& name) {
    // The name is copied into the closure, but frame_ is read through this at the time of the
    // call, so the line shows the frame that fired.
    return [this, name](float dt) {
      char line[64];
      std::snprintf(line, sizeof line, "%d:%s %.3f", frame_, name.c_str(), dt);
      log_.add(line);
    };
  }
  void run(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) {
      // Counted up before the tick, so that callbacks inside the tick see the number of their own
      // frame.
      ++frame_;
      tick(dt);
    }
  }
  EventLog log_;
  // The test body schedules in frame 0; the first tick is frame 0's.
  int frame_ = -1;
};

// A game-style layer with member callbacks and a per-frame update.
struct Layer : Node {
  static Layer* create(EventLog* log) {
    auto* layer = createObject<Layer>();
    layer->log_ = log;
    return layer;
  }
  void first(float) { log_->add(name() + " first"); }
  void second(float) { log_->add(name() + " second"); }
  void update(float dt) override {
    char line[64];
    std::snprintf(line, sizeof line, "%s update %.3f", name().c_str(), dt);
    log_->add(line);
  }
  EventLog* log_ = nullptr;
};

TEST_F(Timers, FirstCallAfterTheDelayThenEveryInterval) {
  addNode()->schedule(record("t"), 0.5f, kRepeatForever, 1.0f, "t");
  // Runs frames 0 to 120. Frame 0 is not counted, so the 1 s delay ends in frame 60 and the 0.5 s
  // intervals end in 90 and 120. The logged dt is the time since the previous call, not the length
  // of the frame.
  run(121);
  EXPECT_EQ(log_.lines, (Lines{"60:t 1.000", "90:t 0.500", "120:t 0.500"}));
}

TEST_F(Timers, IntervalZeroCallsEveryFrameWithTheFramesDt) {
  addNode()->schedule(record("t"), 0.f, "t");
  run(3);
  run(1, 0.1f);
  EXPECT_EQ(log_.lines, (Lines{"1:t 0.017", "2:t 0.017", "3:t 0.100"}));
}

TEST_F(Timers, RepeatGivesOneMoreCallThenForgetsTheTimer) {
  Node* node = addNode();
  // Two repeats mean three calls, in frames 6, 12 and 18. The run goes on to frame 29, so a fourth
  // call in frame 24 would show up.
  node->schedule(record("t"), 0.1f, 2, 0.f, "t");
  run(30);
  EXPECT_EQ(log_.lines.size(), 3u);
  EXPECT_FALSE(node->isScheduled("t"));
}

TEST_F(Timers, ALongFrameBringsNoCatchUp) {
  addNode()->schedule(record("t"), 0.05f, "t");
  run(1);
  // Half a second covers ten intervals of 0.05 s, yet gives a single call with the whole 0.5 as
  // its dt. The next one needs three more normal frames: 2, 3 and 4.
  run(1, 0.5f);
  run(3);
  // One call for the long frame; counting restarts from 0 after it.
  EXPECT_EQ(log_.lines, (Lines{"1:t 0.500", "4:t 0.050"}));
}

TEST_F(Timers, OneShotFiresOnceAndIsForgotten) {
  Node* node = addNode();
  node->scheduleOnce(record("once"), 0.1f, "once");
  EXPECT_TRUE(node->isScheduled("once"));
  run(30);
  EXPECT_EQ(log_.lines, Lines{"6:once 0.100"});
  EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(Timers, ATimerScheduledDuringTheTickStartsCountingNextFrame) {
  Node* node = addNode();
  node->scheduleOnce(
      [this, node](float) {
        log_.add(std::to_string(frame_) + ":outer");
        // Set in frame 1 while the scheduler is ticking. Even with no delay it must wait for frame
        // 2, or a callback that schedules again could go round within one tick.
        node->scheduleOnce(record("inner"), 0.f, "inner");
        node->schedule(record("every"), 0.f, "every");
      },
      0.f, "outer");
  run(4);
  EXPECT_EQ(log_.lines, (Lines{"1:outer", "2:inner 0.017", "2:every 0.017", "3:every 0.017"}));
}

TEST_F(Timers, RescheduleReplacesButKeepsOrderAndCountedTime) {
  Node* node = addNode();
  node->schedule(record("a"), 0.5f, "a");
  node->schedule(record("b"), 0.5f, "b");
  run(21);                                  // 20 frames counted by both
  node->schedule(record("a2"), 1.0f, "a");  // due 40 frames later, not 60
  run(40);
  // The replaced timer reports a full 1.000, made of 20 frames counted before the change and 40
  // after. In frame 60 it still comes ahead of b, as it kept its place.
  EXPECT_EQ(log_.lines, (Lines{"30:b 0.500", "60:a2 1.000", "60:b 0.500"}));
  EXPECT_TRUE(node->isScheduled("a"));
  // A closure re-armed while it runs takes effect for the next call.
  node->schedule(
      [this, node](float) {
        log_.add(std::to_string(frame_) + ":self");
        // Replaces the callback that is being run, under its own key. The new one is called in
        // frame 63 and the old one never again.
        node->schedule(record("re-armed"), 0.f, "self");
      },
      0.f, "self");
  log_.lines.clear();
  run(3);
  EXPECT_EQ(log_.lines, (Lines{"62:self", "63:re-armed 0.017"}));
}

TEST_F(Timers, UnscheduleFromInsideStopsEvenLaterInTheSameTick) {
  Node* node = addNode();
  int selfCalls = 0;
  node->schedule(
      [&selfCalls, node](float) {
        ++selfCalls;
        node->unschedule("self");
        // This timer is due in the same tick, right after the current one, so removing it must
        // take effect at once.
        node->unschedule("later");
      },
      0.f, "self");
  node->schedule(record("later"), 0.f, "later");
  run(5);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_TRUE(log_.lines.empty());
  // An unknown key is simply ignored.
  node->unschedule("never scheduled");
  EXPECT_FALSE(node->isScheduled("self"));
}

TEST_F(Timers, MemberCallbacksAreKeyedByMethod) {
  Layer* layer = Layer::create(&log_);
  layer->setName("L");
  stage_->addChild(layer);
  layer->schedule(&Layer::first, 0.1f);
  layer->scheduleOnce(&Layer::second, 0.2f);
  EXPECT_TRUE(layer->isScheduled(&Layer::first));
  EXPECT_TRUE(layer->isScheduled(&Layer::second));
  // Ends with frame 12, where the second 0.1 s call and the 0.2 s one-shot fall together and run
  // in the order they were scheduled.
  run(13);
  EXPECT_EQ(log_.lines, (Lines{"L first", "L first", "L second"}));
  EXPECT_FALSE(layer->isScheduled(&Layer::second));
  layer->unschedule(&Layer::first);
  // Frames 13 to 24 would hold two more calls of first if it were still scheduled.
  run(12);
  EXPECT_EQ(log_.lines.size(), 3u);
}

TEST_F(Timers, PerFrameUpdatesRunByPriorityThenSchedulingOrder) {
  std::vector<Layer*> layers;
  for (const char* name : {"a", "b", "c", "d"}) {
    Layer* layer = Layer::create(&log_);
    layer->setName(name);
    stage_->addChild(layer);
    layers.push_back(layer);
  }
  layers[0]->scheduleUpdate(5);
  layers[1]->scheduleUpdate(0);
  layers[2]->scheduleUpdate(-1);
  layers[3]->scheduleUpdate(0);
  // One frame is enough, because updates, unlike timers, run in the first tick after scheduling.
  // Lower priorities go first, and b comes before d as both have 0 and b was scheduled earlier.
  run(1);
  EXPECT_EQ(log_.lines, (Lines{"c update 0.017", "b update 0.017", "d update 0.017", "a update 0.017"}));
  log_.lines.clear();
  layers[3]->scheduleUpdate(0);  // only the priority is replaced: d stays after b
  layers[0]->scheduleUpdate(-2);
  layers[2]->unscheduleUpdate();
  run(1);
  EXPECT_EQ(log_.lines, (Lines{"a update 0.017", "b update 0.017", "d update 0.017"}));
}

TEST_F(Timers, UpdatesRunBeforeTimers) {
  Layer* layer = Layer::create(&log_);
  layer->setName("L");
  stage_->addChild(layer);
  // Scheduled ahead of the update on purpose of the test: the update must still come first.
  layer->schedule([this](float) { log_.add("timer"); }, 0.f, "t");
  layer->scheduleUpdate();
  run(1);  // the timer starts counting next frame; the update runs at once
  log_.lines.clear();
  run(1);
  EXPECT_EQ(log_.lines, (Lines{"L update 0.017", "timer"}));
}

TEST_F(Timers, UnscheduleAllCallbacksLeavesActionsAlone) {
  Layer* layer = Layer::create(&log_);
  stage_->addChild(layer);
  layer->schedule(&Layer::first, 0.f);
  layer->schedule(record("keyed"), 0.f, "keyed");
  layer->scheduleUpdate();
  layer->runAction(MoveBy::create(1.f, {60, 0}));
  layer->unscheduleAllCallbacks();
  run(30);
  EXPECT_TRUE(log_.lines.empty());
  // 30 of the move's 60 frames have passed, so the action went on undisturbed.
  EXPECT_NEAR(layer->positionX(), 30.f, 1e-3f);
}

TEST_F(Timers, UnscheduleAllOfATargetWithOnlyTimersForgetsItCleanly) {
  // Killing the last timer forgets the target's record; nothing may read it afterwards
  // (the sanitizer build catches a read of the freed record).
  Layer* layer = Layer::create(&log_);
  stage_->addChild(layer);
  layer->schedule(record("only"), 0.5f, "only");
  layer->unscheduleAllCallbacks();
  EXPECT_FALSE(layer->isScheduled("only"));
  // Scheduling again after the target was forgotten must set up a working timer from nothing.
  layer->schedule(record("again"), 0.f, "again");
  run(2);
  ASSERT_FALSE(log_.lines.empty());
  EXPECT_NE(log_.lines.front().find("again"), std::string::npos);
  for (const std::string& line : log_.lines) EXPECT_EQ(line.find("only"), std::string::npos);
}

TEST_F(Timers, TimersFollowTheirNodeOffStageAndPaused) {
  RefPtr<Node> offStage(Node::create());
  offStage->schedule(record("off"), 0.5f, "off");  // scheduled before it runs: paused
  Node* onStage = addNode();
  onStage->schedule(record("on"), 0.5f, "on");
  run(21);
  onStage->pause();
  // Ten seconds in which neither timer may count: one node is paused and the other has never been
  // on stage.
  run(600);
  EXPECT_TRUE(log_.lines.empty());
  onStage->resume();
  stage_->addChild(offStage.get());
  run(31);
  // The first timer had 20 frames counted and needs 621 to 630. The second counts all 30 from 621
  // to 650, since the uncounted first frame belongs to scheduling and not to resuming.
  EXPECT_EQ(log_.lines, (Lines{"630:on 0.500", "650:off 0.500"}));
}

TEST_F(Timers, CleanupRemovesTheSubtreesTimers) {
  Node* parent = addNode();
  Node* child = Node::create();
  // Keeps the child alive after its parent is removed, so that it can still be asked about its
  // timer at the end.
  RefPtr<Node> keepChild(child);
  parent->addChild(child);
  parent->schedule(record("parent"), 0.1f, "p");
  child->scheduleOnce(record("child"), 0.5f, "c");
  child->scheduleUpdate();
  parent->removeFromParent(true);
  run(60);
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_FALSE(child->isScheduled("c"));
}

struct Mortal : Node {
  // Writes through the pointer without a check, so destroyed must be set before the last release.
  ~Mortal() override { *destroyed = true; }
  bool* destroyed = nullptr;
};

TEST_F(Timers, HoldsTheTargetDuringACall) {
  bool destroyed = false;
  auto* node = createObject<Mortal>();
  node->destroyed = &destroyed;
  node->retain();
  node->onEnter();  // a running root, owned only by the test
  // Drops the pool's reference, which leaves the test's retain as the only one.
  AutoreleasePool::instance().drain();
  node->scheduleOnce(
      [this, node, &destroyed](float) {
        node->onExit();
        // Gives up the test's reference in the middle of the call. The node must survive until the
        // callback returns, as setPosition still uses it, and be destroyed by the end of the run.
        node->release();
        log_.add(destroyed ? "dead" : "alive");
        node->setPosition(1, 1);
      },
      0.f, "bye");
  run(2);
  EXPECT_EQ(log_.lines, Lines{"alive"});
  EXPECT_TRUE(destroyed);
}

TEST_F(Timers, ADyingNodeTakesItsTimersWithIt) {
  {
    RefPtr<Node> node(Node::create());
    node->onEnter();
    node->schedule(record("t"), 0.f, "t");
    node->scheduleUpdate();
    node->onExit();
  }
  // With the RefPtr gone at the end of the block, this drops the pool's reference too, before any
  // tick could reach the timer.
  AutoreleasePool::instance().drain();
  run(3);
  EXPECT_TRUE(log_.lines.empty());
}

}  // namespace
}  // namespace engine::testing
