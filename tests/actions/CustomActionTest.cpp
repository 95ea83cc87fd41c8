/*
 * Checks what a custom action is told, and when, by means of Recorder, which logs its start, its
 * updates with their progress, and its stop. The tests step a stage in frames of 1/60 s and
 * compare the log with the expected lines. Lines land in the log in the order the calls arrive, so
 * an equal log proves the order as well as the number of calls.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/actions/Recorder.h"
#include "tests/actions/Stage.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class CustomActions : public StageTest {
 protected:
  long count(const std::string& line) const { return std::count(log_.lines.begin(), log_.lines.end(), line); }
  EventLog log_;
};

TEST_F(CustomActions, GetsOneUpdatePerFrameEndingInOneThenStopOnce) {
  Node* node = addNode();
  auto* recorder = Recorder::create(1.f, &log_);
  // The checks below read recorder after its run has ended, so the test holds a reference of its
  // own.
  RefPtr<Recorder> keep(recorder);
  node->runAction(recorder);
  ticks(59);
  EXPECT_EQ(recorder->updates, 59);
  EXPECT_EQ(count("r stop"), 0);
  tick();
  EXPECT_EQ(recorder->updates, 60);
  ASSERT_GE(log_.lines.size(), 2u);
  EXPECT_EQ(log_.lines[log_.lines.size() - 2], "r 1");
  EXPECT_EQ(log_.lines.back(), "r stop");
  ticks(10);
  EXPECT_EQ(recorder->updates, 60);
  EXPECT_EQ(count("r stop"), 1);
  EXPECT_FALSE(recorder->isRunning());
  EXPECT_EQ(recorder->target(), nullptr);
}

TEST_F(CustomActions, ACutShortRunStillGetsStopExactlyOnce) {
  struct Way {
    std::string name;
    std::function<void(Node*)> cut;
  };
  const std::vector<Way> ways = {
      {"stop all", [](Node* n) { n->stopAllActions(); }},
      {"stop by tag", [](Node* n) { n->stopActionByTag(5); }},
      {"stop the action", [](Node* n) { n->stopAction(n->actionByTag(5)); }},
      {"removal with clean-up", [](Node* n) { n->removeFromParent(); }},
      {"parent's clean-up", [](Node* n) { n->parent()->cleanup(); }},
  };
  for (const Way& way : ways) {
    log_.lines.clear();
    Node* holder = addNode();
    Node* node = Node::create();
    holder->addChild(node);
    node->runAction(Recorder::create(1.f, &log_))->setTag(5);
    ticks(3);
    way.cut(node);
    // Three more frames after the cut would bring to light a late update or a second stop.
    ticks(3);
    EXPECT_EQ(count("r stop"), 1) << way.name;
    EXPECT_EQ(log_.lines.size(), 5u) << way.name;  // start, three updates, stop
  }
}

TEST_F(CustomActions, InARepeatTheRoundEndAndTheNextStartShareAFrame) {
  // 0.05 s is three frames, so the progress goes 1/3, 2/3, 1. The third frame ends round one with
  // no time left over and opens round two at progress 0.
  addNode()->runAction(Repeat::create(Recorder::create(0.05f, &log_), 2));
  ticks(3);
  EXPECT_EQ(log_.lines, (Lines{"r start", "r 0.3333", "r 0.6667", "r 1", "r stop", "r start", "r 0"}));
}

TEST_F(CustomActions, ADyingNodeDropsItsActionsWithoutStop) {
  auto* recorder = Recorder::create(1.f, &log_);
  RefPtr<Recorder> keep(recorder);
  {
    RefPtr<Node> offStage(Node::create());
    offStage->runAction(recorder);
    // Draining drops the pool's reference and leaves offStage as the node's last owner, so the
    // node dies at the closing brace.
    AutoreleasePool::instance().drain();
  }
  ticks(2);
  EXPECT_EQ(log_.lines, Lines{"r start"});
  EXPECT_FALSE(recorder->isRunning());
  // And it can run again elsewhere.
  Node* node = addNode();
  node->runAction(recorder);
  EXPECT_EQ(node->runningActionCount(), 1u);
}

TEST_F(CustomActions, RunningOneThatRunsIsRefusedOneThatEndedMayRunAgain) {
  Node* first = addNode();
  Node* second = addNode();
  auto* recorder = Recorder::create(0.05f, &log_);
  RefPtr<Recorder> keep(recorder);
  first->runAction(recorder);
  // Refused, because the action still runs on first; it stays there with its target unchanged.
  second->runAction(recorder);
  EXPECT_EQ(second->runningActionCount(), 0u);
  EXPECT_EQ(recorder->target(), first);
  ticks(3);
  EXPECT_EQ(first->runningActionCount(), 0u);
  second->runAction(recorder);
  EXPECT_EQ(second->runningActionCount(), 1u);
  EXPECT_EQ(count("r start"), 2);
}

TEST_F(CustomActions, AnEaseFeedsItTheCurveAndPassesStartAndStop) {
  // Quadratic-in squares the progress: (1/3)^2 = 0.1111 and (2/3)^2 = 0.4444.
  addNode()->runAction(EaseQuadraticIn::create(Recorder::create(0.05f, &log_)));
  ticks(3);
  EXPECT_EQ(log_.lines, (Lines{"r start", "r 0.1111", "r 0.4444", "r 1", "r stop"}));
}

}  // namespace
}  // namespace engine::testing
