/*
 * Pins down how the action manager orders, pauses, stops and releases actions, above all when
 * callbacks change the set of running actions in the middle of a step. Most tests let actions
 * write to a shared log and compare it after a known number of frames. Starting a Recorder logs a
 * line at once, before any tick, so several tests clear the log after their set-up. Nodes on the
 * stage step their actions, while nodes off it keep them paused.
 */
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/actions/Recorder.h"
#include "tests/actions/Stage.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class Manager : public StageTest {
 protected:
  Call* note(const std::string& line) {
    return Call::create([this, line] { log_.add(line); });
  }
  // The wrapped call takes no time, and the repeat runs it once per step, so each frame adds one
  // line.
  Action* everyFrame(const std::string& line) { return RepeatForever::create(note(line)); }
  EventLog log_;
};

// Counts its destruction, to see how long the manager keeps a node alive.
struct Mortal : Node {
  static Mortal* create(bool* destroyed) {
    auto* node = createObject<Mortal>();
    // The destructor writes through this pointer, so the flag must outlive the node.
    node->destroyed_ = destroyed;
    return node;
  }
  ~Mortal() override { *destroyed_ = true; }
  bool* destroyed_ = nullptr;
};

TEST_F(Manager, StepsInStartOrderAcrossNodes) {
  Node* a = addNode();
  Node* b = addNode();
  b->runAction(everyFrame("b1"));
  a->runAction(everyFrame("a1"));
  b->runAction(everyFrame("b2"));
  tick();
  // The order is that of the runAction calls, not grouped by node: a1 comes between the two
  // actions of b.
  EXPECT_EQ(log_.lines, (Lines{"b1", "a1", "b2"}));
}

TEST_F(Manager, ActionsRunDuringThePhaseGetTheirFirstStepNextFrame) {
  Node* a = addNode();
  Node* b = addNode();
  // The action for b is added while the step is under way and must not join it, or the first tick
  // would already log "b".
  a->runAction(Sequence::create(note("a"), Call::create([this, b] { b->runAction(note("b")); })));
  tick();
  EXPECT_EQ(log_.lines, Lines{"a"});
  tick();
  EXPECT_EQ(log_.lines, (Lines{"a", "b"}));
}

TEST_F(Manager, AnOffStageNodeStartsPausedAndKeepsItsPlaceInStartOrder) {
  RefPtr<Node> offStage(Node::create());
  Node* onStage = addNode();
  offStage->runAction(everyFrame("off"));
  onStage->runAction(everyFrame("on"));
  EXPECT_EQ(offStage->runningActionCount(), 1u);
  ticks(3);
  EXPECT_EQ(log_.lines, (Lines{"on", "on", "on"}));
  log_.lines.clear();
  stage_->addChild(offStage.get());
  tick();
  // "off" comes first because its action was started first; the frames spent paused do not cost it
  // its place.
  EXPECT_EQ(log_.lines, (Lines{"off", "on"}));
}

TEST_F(Manager, AFinishedActionIsGoneAtOnce) {
  Node* node = addNode();
  Node* watcher = addNode();
  node->runAction(Delay::create(0.01f))->setTag(9876);
  // Started after the delay, so it steps later in the same frame and sees the list just after the
  // delay has ended.
  watcher->runAction(Call::create([this, node] {
    log_.add(node->actionByTag(9876) ? "still listed" : "gone");
    log_.add(std::to_string(node->runningActionCount()));
  }));
  EXPECT_NE(node->actionByTag(9876), nullptr);
  tick();
  EXPECT_EQ(log_.lines, (Lines{"gone", "0"}));
}

TEST_F(Manager, StopAllStopsOnlyThatNodeInStartOrder) {
  Node* node = addNode();
  Node* child = Node::create();
  node->addChild(child);
  node->runAction(Recorder::create(1.f, &log_, "a"));
  child->runAction(Recorder::create(1.f, &log_, "child"));
  node->runAction(Recorder::create(1.f, &log_, "b"));
  // A position set by hand shows that stopping only ends the actions and does not move the node
  // back.
  node->setPosition(3, 4);
  log_.lines.clear();
  node->stopAllActions();
  EXPECT_EQ(log_.lines, (Lines{"a stop", "b stop"}));
  EXPECT_EQ(child->runningActionCount(), 1u);
  EXPECT_EQ(node->position(), Vec2(3, 4));
}

TEST_F(Manager, StopByTagStopsTheOldestAndNeverMatchesMinusOne) {
  Node* node = addNode();
  node->runAction(Recorder::create(1.f, &log_, "first"))->setTag(1101);
  Action* second = node->runAction(Recorder::create(1.f, &log_, "second"));
  second->setTag(1101);
  node->runAction(Recorder::create(1.f, &log_, "untagged"));
  log_.lines.clear();
  node->stopActionByTag(1101);
  EXPECT_EQ(log_.lines, Lines{"first stop"});
  EXPECT_EQ(node->actionByTag(1101), second);
  // -1 is not a tag that can be looked up: the untagged action must survive this call, as the
  // final count of 2 confirms.
  node->stopActionByTag(-1);
  node->stopActionByTag(42);
  EXPECT_EQ(node->actionByTag(-1), nullptr);
  EXPECT_EQ(node->runningActionCount(), 2u);
}

TEST_F(Manager, StopActionIgnoresActionsNotRunningOnTheNode) {
  Node* node = addNode();
  Node* other = addNode();
  Action* action = other->runAction(Recorder::create(1.f, &log_));
  // Three calls that must do nothing: an action running on another node, one that was never run,
  // and null.
  node->stopAction(action);
  node->stopAction(Delay::create(1.f));
  node->stopAction(nullptr);
  EXPECT_EQ(other->runningActionCount(), 1u);
}

TEST_F(Manager, PausedActionsAreFoundAndCounted) {
  Node* node = addNode();
  node->runAction(Delay::create(1.f))->setTag(3);
  node->pause();
  EXPECT_NE(node->actionByTag(3), nullptr);
  EXPECT_EQ(node->runningActionCount(), 1u);
}

// The stepped action's stop waits for its step: every 0 s child it reaches still runs.
TEST_F(Manager, StoppingTheSteppedActionLetsItsStepFinish) {
  Node* node = addNode();
  // The stop comes from inside the sequence, which still goes on through its instant children. The
  // half-second delay ends the step, so "never" is not reached. The node's second action has not
  // had its turn yet and is dropped before it.
  node->runAction(Sequence::create(Call::create([node] { node->stopAllActions(); }), note("same step"),
                                   Recorder::create(0.f, &log_, "z"), Delay::create(0.5f), note("never")));
  node->runAction(Sequence::create(note("later action"), Delay::create(1.f)));
  tick();
  EXPECT_EQ(log_.lines, (Lines{"same step", "z start", "z 1", "z stop"}));
  EXPECT_EQ(node->runningActionCount(), 0u);
  ticks(60);
  EXPECT_EQ(log_.lines.size(), 4u);
}

TEST_F(Manager, StoppingAnotherActionDuringThePhaseTakesEffectAtOnce) {
  Node* a = addNode();
  Node* b = addNode();
  // Steps first, as it was started first, so both actions of b are stopped before their turn. The
  // last action counts zero for b within the same phase.
  a->runAction(Call::create([b] { b->stopAllActions(); }));
  // Started after the stopper, so they would step later in the same phase.
  b->runAction(Recorder::create(1.f, &log_, "b"));
  b->runAction(note("b2"));
  a->runAction(Call::create([this, b] { log_.add("count " + std::to_string(b->runningActionCount())); }));
  log_.lines.clear();
  tick();
  EXPECT_EQ(log_.lines, (Lines{"b stop", "count 0"}));
}

TEST_F(Manager, AStoppedActionNeverRunsItsRemainingCallbacks) {
  Node* node = addNode();
  node->runAction(Sequence::create(Delay::create(0.1f), note("flower sound")));
  ticks(2);
  // The delay needs six frames and has had two. The removal cleans up the node, so the note must
  // not come later.
  node->removeFromParent();
  ticks(30);
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(Manager, HoldsTheTargetDuringItsStep) {
  bool destroyed = false;
  Mortal* node = Mortal::create(&destroyed);
  node->retain();
  node->onEnter();  // a running root, owned only by the test
  // After this the test's own retain is the only reference left.
  AutoreleasePool::instance().drain();
  node->runAction(Sequence::create(
      Call::create([node] {
        // Leaves the stage and gives up the last outside reference in the middle of the step. Only
        // the manager's hold keeps the node alive for the next callback, and it must end with the
        // step, as the check after the tick shows.
        node->onExit();
        node->release();
      }),
      Call::create([this, &destroyed] { log_.add(destroyed ? "dead" : "alive"); }), Delay::create(1.f)));
  tick();
  EXPECT_EQ(log_.lines, Lines{"alive"});
  EXPECT_TRUE(destroyed);
}

TEST_F(Manager, PauseFollowsTheNodeWithoutLosingTime) {
  Node* node = addNode();
  node->runAction(MoveBy::create(1.f, {60, 0}));
  ticks(18);
  node->onExit();
  ticks(600);
  EXPECT_NEAR(node->positionX(), 18.f, 1e-3f);
  node->onEnter();
  // 18 + 41 = 59 frames have counted, so the action needs exactly one more. The 600 frames off
  // stage added nothing.
  ticks(41);
  EXPECT_EQ(node->runningActionCount(), 1u);
  tick();
  EXPECT_NEAR(node->positionX(), 60.f, 1e-3f);
  EXPECT_EQ(node->runningActionCount(), 0u);

  node->runAction(MoveBy::create(1.f, {60, 0}));
  node->pause();
  ticks(30);
  EXPECT_NEAR(node->positionX(), 60.f, 1e-3f);
  node->resume();
  ticks(30);
  EXPECT_NEAR(node->positionX(), 90.f, 1e-3f);
}

TEST_F(Manager, ActionsRunWhilePausedWaitForTheResume) {
  Node* node = addNode();
  node->pause();
  // Accepted while the node is paused, but its time starts at the resume: the full 30 frames are
  // still to come.
  node->runAction(MoveBy::create(0.5f, {30, 0}));
  ticks(10);
  EXPECT_EQ(node->positionX(), 0.f);
  node->resume();
  ticks(30);
  EXPECT_NEAR(node->positionX(), 30.f, 1e-3f);
}

TEST_F(Manager, CleanupStopsTheWholeSubtree) {
  Node* parent = addNode();
  Node* child = Node::create();
  Node* grandchild = Node::create();
  parent->addChild(child);
  child->addChild(grandchild);
  parent->runAction(Recorder::create(1.f, &log_, "parent"));
  grandchild->runAction(Recorder::create(1.f, &log_, "grandchild"));
  log_.lines.clear();
  // The clean-up goes from parent to descendants and reaches the grandchild through a child that
  // has no actions itself.
  parent->removeFromParent(true);
  EXPECT_EQ(log_.lines, (Lines{"parent stop", "grandchild stop"}));
  EXPECT_EQ(grandchild->runningActionCount(), 0u);
}

TEST_F(Manager, RemovalWithoutCleanupKeepsActionsPausedUntilReadded) {
  Node* holder = addNode();
  Node* node = Node::create();
  // Removal takes away the parent's reference, so the test must keep the node alive until it is
  // added again.
  RefPtr<Node> keep(node);
  holder->addChild(node);
  node->runAction(MoveBy::create(1.f, {60, 0}));
  ticks(30);
  node->removeFromParent(false);
  ticks(30);
  EXPECT_NEAR(node->positionX(), 30.f, 1e-3f);
  EXPECT_EQ(node->runningActionCount(), 1u);
  // A different parent will do: the actions belong to the node and go on from the half they had
  // done.
  addNode()->addChild(node);
  ticks(30);
  EXPECT_NEAR(node->positionX(), 60.f, 1e-3f);
}

TEST_F(Manager, ClearStopsEverything) {
  ActionManager manager;
  RefPtr<Node> node(Node::create());
  // Goes straight to a separate manager, which the test updates itself. With false as the last
  // argument the actions step even though the node is not on stage.
  manager.addAction(Recorder::create(1.f, &log_, "a"), node.get(), false);
  manager.addAction(Recorder::create(1.f, &log_, "b"), node.get(), false);
  manager.update(kFrame);
  manager.clear();
  EXPECT_EQ(log_.lines, (Lines{"a start", "b start", "a 0.01667", "b 0.01667", "a stop", "b stop"}));
  EXPECT_EQ(manager.runningActionCount(node.get()), 0u);
}

TEST_F(Manager, NothingIsLeftAliveAfterActionsEnd) {
  const size_t before = Object::liveCount();
  {
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(0.1f, {1, 0}), Spawn::create(FadeOut::create(0.1f)),
                                     RemoveSelf::create()));
    // The sequence needs 6 + 6 frames and removes the node at its end. The remaining frames leave
    // time for the last references to be dropped before the count.
    ticks(20);
  }
  EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
}  // namespace engine::testing
