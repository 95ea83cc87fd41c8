/*
 * Checks the order and timing of actions that contain other actions: sequences, spawns, repeats
 * and eases. Recorder and note() write to one shared log, so the expected lines show when a child
 * started, what progress it was given and when it stopped. Progress is elapsed time over duration,
 * and a tick is 1/60 s. The exact fractions therefore also prove how left-over time is passed on.
 */
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/actions/Recorder.h"
#include "tests/actions/Stage.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class Composites : public StageTest {
 protected:
  Call* note(const std::string& line) {
    // The line is copied into the closure because the call runs long after the argument is gone;
    // the log is reached through the fixture.
    return Call::create([this, line] { log_.add(line); });
  }
  EventLog log_;
};

TEST_F(Composites, ZeroSecondChildrenRunTheMomentTheSequenceReachesThem) {
  Node* node = addNode();
  node->runAction(Sequence::create(Recorder::create(0.f, &log_, "a"), note("A"),
                                   Recorder::create(0.f, &log_, "b"), Delay::create(0.5f), note("C")));
  // The first child starts inside runAction(), before any tick.
  EXPECT_EQ(log_.lines, Lines{"a start"});
  tick();
  EXPECT_EQ(log_.lines, (Lines{"a start", "a 1", "a stop", "A", "b start", "b 1", "b stop"}));
  // Thirty ticks in all make up the 0.5 s delay, so C runs on the last of them.
  ticks(29);
  EXPECT_EQ(log_.lines.back(), "C");
  EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(Composites, ChildrenThatFitInOneStepAllRunInIt) {
  addNode()->runAction(Sequence::create(Recorder::create(0.005f, &log_, "a"),
                                        Recorder::create(0.005f, &log_, "b"),
                                        Recorder::create(0.1f, &log_, "c")));
  // The first two children use 0.01 s of the 0.01667 s tick; the remaining 0.00667 s is given to
  // c, and 0.00667 / 0.1 = 0.06667.
  tick();
  EXPECT_EQ(log_.lines,
            (Lines{"a start", "a 1", "a stop", "b start", "b 1", "b stop", "c start", "c 0.06667"}));
}

TEST_F(Composites, RemoveSelfThenCallStillCalls) {
  Node* node = addNode();
  // Holds the node through its own removal, so the checks afterwards do not touch a deleted
  // object.
  RefPtr<Node> keep(node);
  node->runAction(RepeatForever::create(Call::create([this] { log_.add("other"); })));
  node->runAction(Sequence::create(RemoveSelf::create(), Call::create([this, node] {
                                     log_.add(node->parent() ? "C on stage" : "C removed");
                                   }),
                                   Delay::create(1.f), note("never")));
  tick();
  // The endless call ran once before the removal stopped it; the call after the removal ran too.
  EXPECT_EQ(log_.lines, (Lines{"other", "C removed"}));
  EXPECT_EQ(node->runningActionCount(), 0u);
  // 1.5 s is longer than the 1 s delay, so a sequence still alive would have logged "never" by
  // now.
  ticks(90);
  EXPECT_EQ(log_.lines.size(), 2u);
}

TEST_F(Composites, RemoveSelfOnAnOrphanDoesNothing) {
  Node* node = Node::create();
  RefPtr<Node> keep(node);
  // Entered by hand, since this node has no parent to do it; onExit() at the end balances the
  // call.
  node->onEnter();
  node->runAction(Sequence::create(RemoveSelf::create(), note("after")));
  tick();
  EXPECT_EQ(log_.lines, Lines{"after"});
  node->onExit();
}

TEST_F(Composites, StartValuesAreReadWhenTheSequenceReachesAChild) {
  Node* node = addNode();
  node->runAction(Sequence::create(Delay::create(0.5f), MoveTo::create(0.5f, {10, 0})));
  ticks(10);
  // Moved during the delay. The move must start from 5, so halfway it stands at 5 + (10 - 5) * 0.5
  // = 7.5; a start read in runAction() would give 5.
  node->setPosition(5, 0);
  ticks(35);  // 0.25 s into the move
  EXPECT_NEAR(node->positionX(), 7.5f, 1e-3f);
}

TEST_F(Composites, NullChildrenAreSkipped) {
  auto* sequence = Sequence::create(nullptr, MoveBy::create(0.5f, {1, 0}), nullptr);
  EXPECT_EQ(sequence->children().size(), 1u);
  EXPECT_FLOAT_EQ(sequence->duration(), 0.5f);
  // A list with nothing usable still gives a valid, empty Spawn, whereas Repeat has nothing to
  // wrap and returns null.
  EXPECT_EQ(Spawn::create(std::vector<Action*>{nullptr})->children().size(), 0u);
  EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
}

TEST_F(Composites, EndlessRepeatIsRefusedInsideFiniteComposites) {
  // An endless child would keep a composite from ever ending. Sequence and Spawn drop it and keep
  // the rest; the wrappers with a single inner action return null.
  auto endless = [] { return RepeatForever::create(MoveBy::create(1.f, {1, 0})); };
  EXPECT_EQ(Sequence::create(endless(), Delay::create(1.f))->children().size(), 1u);
  EXPECT_EQ(Spawn::create(endless(), Delay::create(1.f))->children().size(), 1u);
  EXPECT_EQ(Repeat::create(endless(), 2), nullptr);
  EXPECT_EQ(RepeatForever::create(endless()), nullptr);
  EXPECT_EQ(EaseSineIn::create(endless()), nullptr);
  EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
}

TEST_F(Composites, SpawnChildrenStopAtTheirOwnEndInGivenOrder) {
  Node* node = addNode();
  node->runAction(Spawn::create(Recorder::create(0.02f, &log_, "a"), Recorder::create(0.05f, &log_, "b")));
  EXPECT_EQ(log_.lines, (Lines{"a start", "b start"}));
  // After one tick a is at 0.01667 / 0.02 = 0.8333 and b at 0.01667 / 0.05 = 0.3333. The second
  // tick passes a's end, so its progress is held at 1 and it stops while b goes on.
  ticks(2);
  EXPECT_EQ(log_.lines, (Lines{"a start", "b start", "a 0.8333", "b 0.3333", "a 1", "a stop", "b 0.6667"}));
  tick();
  EXPECT_EQ(log_.lines.back(), "b stop");
  EXPECT_EQ(node->runningActionCount(), 0u);
}

// A round ending mid-step hands its left-over time to the next round in the same step.
TEST_F(Composites, RepeatCarriesTimeIntoTheNextRound) {
  Node* node = addNode();
  node->runAction(Repeat::create(Recorder::create(0.04f, &log_), 2));
  // Tick 3 reaches 0.05 s, 0.01 s past the first round's end, so round two opens at 0.01 / 0.04 =
  // 0.25. Tick 5 passes 0.08 s and ends it.
  ticks(5);
  EXPECT_EQ(log_.lines, (Lines{"r start", "r 0.4167", "r 0.8333", "r 1", "r stop", "r start", "r 0.25",
                               "r 0.6667", "r 1", "r stop"}));
  EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(Composites, RepeatForeverCarriesTimeAndNeverEnds) {
  Node* node = addNode();
  node->runAction(RepeatForever::create(Recorder::create(0.04f, &log_)));
  // Five ticks are 0.08333 s: two rounds of 0.04 s and 0.00333 s of a third, which gives 0.08333.
  ticks(5);
  EXPECT_EQ(log_.lines, (Lines{"r start", "r 0.4167", "r 0.8333", "r 1", "r stop", "r start", "r 0.25",
                               "r 0.6667", "r 1", "r stop", "r start", "r 0.08333"}));
  ticks(600);
  EXPECT_EQ(node->runningActionCount(), 1u);
}

TEST_F(Composites, RepeatForeverOfAnInstantRunsOncePerFrame) {
  int calls = 0;
  // An instant uses up no time, so carrying the left-over into new rounds would never finish; one
  // round per frame avoids that.
  addNode()->runAction(RepeatForever::create(Call::create([&calls] { ++calls; })));
  ticks(5);
  EXPECT_EQ(calls, 5);
  ticks(1, 1.0f);  // a long frame brings no extra rounds
  EXPECT_EQ(calls, 6);
}

TEST_F(Composites, RepeatOfZeroOrFewerRoundsEndsWithoutRunningTheInnerAction) {
  for (int times : {0, -3}) {
    Node* node = addNode();
    node->runAction(Repeat::create(Recorder::create(0.5f, &log_), times));
    // One tick is enough to end it, and the empty log shows that the inner action was not even
    // started.
    tick();
    EXPECT_EQ(node->runningActionCount(), 0u) << times;
  }
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(Composites, RepeatOfAnInstantRunsEveryRoundInOneStep) {
  Node* node = addNode();
  // A finite count can safely run out in one step, unlike the endless repeat. Each round moves by
  // 1 from where the last one ended, giving 3.
  node->runAction(Repeat::create(Sequence::create(note("x"), MoveBy::create(0.f, {1, 0})), 3));
  tick();
  EXPECT_EQ(log_.lines, (Lines{"x", "x", "x"}));
  EXPECT_FLOAT_EQ(node->positionX(), 3.f);
  EXPECT_EQ(node->runningActionCount(), 0u);
}

// Stopping a composite early stops its running child once; later children never start.
TEST_F(Composites, StoppingACompositeStopsItsRunningChild) {
  Node* node = addNode();
  node->runAction(Sequence::create(Recorder::create(0.1f, &log_, "a"), Recorder::create(0.1f, &log_, "b")));
  node->runAction(Spawn::create(Recorder::create(0.02f, &log_, "c"), Recorder::create(0.1f, &log_, "d")));
  node->runAction(Repeat::create(Recorder::create(0.1f, &log_, "e"), 3));
  node->runAction(RepeatForever::create(Recorder::create(0.1f, &log_, "f")));
  node->runAction(EaseSineIn::create(Recorder::create(0.1f, &log_, "g")));
  // At 0.05 s c has already finished its 0.02 s and b is still waiting behind a.
  ticks(3);
  // Cleared so that only the stops caused by stopAllActions() remain; they come in the order the
  // actions were added.
  log_.lines.clear();
  node->stopAllActions();
  EXPECT_EQ(log_.lines, (Lines{"a stop", "d stop", "e stop", "f stop", "g stop"}));
}

}  // namespace
}  // namespace engine::testing
