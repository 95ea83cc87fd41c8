/*
 * Checks what reverse() and clone() return and how the results play on real nodes. Most tests walk
 * a table of named factories, so that a case builds a new action whenever one is needed and a
 * failure prints the case's name. Actions are run by ticking the fixture at 60 frames a second,
 * and poses are compared within small tolerances. A tick drains the autorelease pool, so an action
 * that is used again after a tick is held in a RefPtr, while loops that never tick work with raw
 * pointers.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/actions/Recorder.h"
#include "tests/actions/Stage.h"

namespace engine::testing {
namespace {

class ReverseClone : public StageTest {
 protected:
  struct Pose {
    Vec2 position;
    float scaleX, scaleY, rotation;
    int opacity;
    bool visible;
  };
  static Pose poseOf(const Node* n) {
    return {n->position(), n->scaleX(), n->scaleY(), n->rotation(), n->opacity(), n->isVisible()};
  }
  // Floats get a tolerance because the end pose is summed or interpolated over many frames.
  // Opacity and visibility are discrete and must match exactly.
  static void expectPose(const Pose& got, const Pose& want, const std::string& name) {
    EXPECT_TRUE(got.position.nearlyEquals(want.position, 1e-3f)) << name;
    EXPECT_NEAR(got.scaleX, want.scaleX, 1e-4f) << name;
    EXPECT_NEAR(got.scaleY, want.scaleY, 1e-4f) << name;
    EXPECT_NEAR(got.rotation, want.rotation, 1e-3f) << name;
    EXPECT_EQ(got.opacity, want.opacity) << name;
    EXPECT_EQ(got.visible, want.visible) << name;
  }
  // Runs the action to its end on a fresh node from a fixed pose, returning the end pose.
  Pose runToEnd(Action* action) {
    // The start pose avoids the defaults on purpose of the comparison: with scale 1.5, rotation 30
    // and opacity 200, an action that ignored its target's current values would end elsewhere. The
    // 120 ticks make 2 s, well past the 0.5 s of the longest action passed in.
    Node* node = addNode({10, 20});
    node->setScale(1.5f);
    node->setRotation(30.f);
    node->setOpacity(200);
    node->runAction(action);
    ticks(120);
    return poseOf(node);
  }
};

struct ReversibleCase {
  std::string name;
  // Builds a new action on every call, so that one case can supply both the action under test and
  // an untouched one to compare with.
  std::function<Action*()> make;
};

// Running an action and then its reverse brings the node back where it started.
TEST_F(ReverseClone, ReverseUndoesTheReversibleKinds) {
  const std::vector<ReversibleCase> cases = {
      {"MoveBy",
       [] {
         return MoveBy::create(0.5f, {30, -10});
       }},
      {"JumpBy",
       [] {
         return JumpBy::create(0.5f, {30, 5}, 20, 3);
       }},
      {"BezierBy",
       [] {
         return BezierBy::create(0.5f, {0, 30}, {30, 30}, {30, 0});
       }},
      {"ScaleBy", [] { return ScaleBy::create(0.5f, 2.f, 0.5f); }},
      {"RotateBy", [] { return RotateBy::create(0.5f, 200.f); }},
      {"ToggleVisible", [] { return ToggleVisible::create(); }},
      {"Sequence",
       [] {
         return Sequence::create(MoveBy::create(0.2f, {5, 0}), RotateBy::create(0.3f, 45.f));
       }},
      {"Spawn",
       [] {
         return Spawn::create(MoveBy::create(0.2f, {5, 0}), ScaleBy::create(0.3f, 2.f));
       }},
      {"Repeat",
       [] {
         return Repeat::create(MoveBy::create(0.1f, {5, 5}), 3);
       }},
      {"Ease",
       [] {
         return EaseBackOut::create(MoveBy::create(0.4f, {7, 0}));
       }},
  };
  for (const ReversibleCase& c : cases) {
    Node* node = addNode({10, 20});
    node->setScale(1.5f);
    node->setRotation(30.f);
    // Taken before anything runs, as the sequence must come back to exactly this pose. For ScaleBy
    // the scale goes from (1.5, 1.5) to (3, 0.75) and back.
    const Pose start = poseOf(node);
    // Both actions are inspected and then handed on by pointer. The RefPtrs keep them alive
    // through the pool drain that ends each of the 120 ticks.
    RefPtr<Action> forward(c.make());
    RefPtr<Action> back(forward->reverse());
    // A null reverse has to end the test here, since the next lines dereference it.
    ASSERT_TRUE(back) << c.name;
    EXPECT_FALSE(back->isRunning()) << c.name;
    // The longest pair takes 0.5 s forward and 0.5 s back, so 2 s of ticks leave time to spare.
    node->runAction(Sequence::create(forward.get(), back.get()));
    ticks(120);
    expectPose(poseOf(node), start, c.name);
  }
}

TEST_F(ReverseClone, ReversesOfTheOppositePairs) {
  struct Pair {
    std::string name;
    std::function<Action*()> make;
    // Tests the type of the reverse and, where the case has a length, that the duration is carried
    // over unchanged. The exact float comparison is intended, as no arithmetic should touch the
    // value.
    std::function<bool(const Action*)> isExpected;
  };
  const std::vector<Pair> pairs = {
      {"FadeIn", [] { return FadeIn::create(1.f); },
       [](const Action* a) { return dynamic_cast<const FadeOut*>(a) && a->duration() == 1.f; }},
      {"FadeOut", [] { return FadeOut::create(2.f); },
       [](const Action* a) { return dynamic_cast<const FadeIn*>(a) && a->duration() == 2.f; }},
      {"Show", [] { return Show::create(); }, [](const Action* a) { return dynamic_cast<const Hide*>(a); }},
      {"Hide", [] { return Hide::create(); }, [](const Action* a) { return dynamic_cast<const Show*>(a); }},
      {"Delay", [] { return Delay::create(0.3f); },
       [](const Action* a) { return dynamic_cast<const Delay*>(a) && a->duration() == 0.3f; }},
      {"Place",
       [] {
         return Place::create({1, 2});
       },
       [](const Action* a) { return dynamic_cast<const Place*>(a); }},
      {"RemoveSelf", [] { return RemoveSelf::create(); },
       [](const Action* a) { return dynamic_cast<const RemoveSelf*>(a); }},
      {"Call", [] { return Call::create([] {}); },
       [](const Action* a) { return dynamic_cast<const Call*>(a); }},
      {"CallWithTarget", [] { return CallWithTarget::create([](Node*) {}); },
       [](const Action* a) { return dynamic_cast<const CallWithTarget*>(a); }},
      {"RepeatForever",
       [] {
         return RepeatForever::create(MoveBy::create(1.f, {1, 0}));
       },
       [](const Action* a) { return dynamic_cast<const RepeatForever*>(a); }},
  };
  for (const Pair& p : pairs) {
    // Nothing ticks in this loop, so the pool is not drained and the raw pointers stay usable for
    // the checks below.
    Action* original = p.make();
    Action* back = original->reverse();
    ASSERT_NE(back, nullptr) << p.name;
    // Even a kind whose reverse has the same type, such as Delay or Place, must return a new
    // object and not itself.
    EXPECT_NE(back, original) << p.name;
    EXPECT_TRUE(p.isExpected(back)) << p.name;
  }
}

TEST_F(ReverseClone, BezierReverseRetracesThePath) {
  Node* forward = addNode();
  // Starts where the forward curve ends, so the two nodes pass the same points in opposite order.
  Node* backward = addNode({60, 0});
  forward->runAction(BezierBy::create(1.f, {0, 30}, {60, 30}, {60, 0}));
  backward->runAction(BezierBy::create(1.f, {0, 30}, {60, 30}, {60, 0})->reverse());
  ticks(15);  // t = 0.25 forwards is t = 0.75 backwards
  const Vec2 quarter = forward->position();
  // Brings the total to 45 ticks. The backward node has then done 0.75 of its second and has 0.25
  // of the path left, which is the point the forward node had reached after 15 ticks.
  ticks(30);
  EXPECT_TRUE(backward->position().nearlyEquals(quarter, 1e-3f));
}

// An action that knows only its end value cannot tell where it should go back to, so its reverse
// is null. One such child makes the whole composite null as well: the MoveBy in the sequence could
// be reversed, but the MoveTo beside it could not.
TEST_F(ReverseClone, NotReversibleGivesNull) {
  const std::vector<ReversibleCase> cases = {
      {"MoveTo",
       [] {
         return MoveTo::create(1.f, {1, 1});
       }},
      {"JumpTo",
       [] {
         return JumpTo::create(1.f, {1, 1}, 5, 1);
       }},
      {"BezierTo",
       [] {
         return BezierTo::create(1.f, {1, 1}, {2, 2}, {3, 3});
       }},
      {"ScaleTo", [] { return ScaleTo::create(1.f, 2.f); }},
      {"ScaleBy with a zero factor", [] { return ScaleBy::create(1.f, 0.f, 1.f); }},
      {"RotateTo", [] { return RotateTo::create(1.f, 90.f); }},
      {"FadeTo", [] { return FadeTo::create(1.f, 10); }},
      {"Sequence with a MoveTo",
       [] {
         return Sequence::create(MoveBy::create(1.f, {1, 0}), MoveTo::create(1.f, {0, 0}));
       }},
      {"Spawn with a MoveTo",
       [] {
         return Spawn::create(MoveTo::create(1.f, {0, 0}));
       }},
      {"Repeat of a MoveTo",
       [] {
         return Repeat::create(MoveTo::create(1.f, {0, 0}), 2);
       }},
      {"RepeatForever of a MoveTo",
       [] {
         return RepeatForever::create(MoveTo::create(1.f, {0, 0}));
       }},
  };
  for (const ReversibleCase& c : cases) EXPECT_EQ(c.make()->reverse(), nullptr) << c.name;
}

TEST_F(ReverseClone, ReverseLeavesTheOriginalAlone) {
  Node* node = addNode();
  RefPtr<Action> move(MoveBy::create(0.5f, {30, 0}));
  node->runAction(move.get());
  // Stops halfway, at x = 15, so that reverse() is called on an action with progress to lose.
  ticks(15);
  Action* back = move->reverse();
  EXPECT_FALSE(back->isRunning());
  EXPECT_TRUE(move->isRunning());
  ticks(15);
  // The other 15 ticks complete the 0.5 s. The node reaches 30 only if the call neither restarted
  // nor turned round the running move.
  EXPECT_NEAR(node->positionX(), 30.f, 1e-3f);
}

// A clone of a running, tagged action is new and un-started, and plays the same.
TEST_F(ReverseClone, CloneIsAnUnstartedDeepCopy) {
  const std::vector<ReversibleCase> cases = {
      {"MoveTo",
       [] {
         return MoveTo::create(0.5f, {40, 50});
       }},
      {"JumpTo",
       [] {
         return JumpTo::create(0.5f, {40, 50}, 10, 2);
       }},
      {"BezierTo",
       [] {
         return BezierTo::create(0.5f, {0, 30}, {30, 30}, {40, 50});
       }},
      {"ScaleTo", [] { return ScaleTo::create(0.5f, 0.5f, 3.f); }},
      {"ScaleBy", [] { return ScaleBy::create(0.5f, 2.f); }},
      {"RotateTo", [] { return RotateTo::create(0.5f, -45.f); }},
      {"RotateBy", [] { return RotateBy::create(0.5f, -45.f); }},
      {"FadeTo", [] { return FadeTo::create(0.5f, 10); }},
      {"FadeIn", [] { return FadeIn::create(0.5f); }},
      {"FadeOut", [] { return FadeOut::create(0.5f); }},
      {"Hide", [] { return Hide::create(); }},
      {"Place",
       [] {
         return Place::create({3, 4});
       }},
      {"Sequence",
       [] {
         return Sequence::create(MoveBy::create(0.2f, {5, 0}), Hide::create(), Delay::create(0.1f));
       }},
      {"Spawn",
       [] {
         return Spawn::create(MoveBy::create(0.2f, {5, 0}), FadeOut::create(0.4f));
       }},
      {"Repeat", [] { return Repeat::create(RotateBy::create(0.1f, 10.f), 4); }},
      {"Ease",
       [] {
         return EaseElasticOut::create(MoveBy::create(0.5f, {10, 0}), 0.5f);
       }},
  };
  for (const ReversibleCase& c : cases) {
    RefPtr<Action> original(c.make());
    // Any value other than -1 will do: it shows that the clone falls back to the untagged state
    // and does not take over the tag.
    original->setTag(7);
    Node* holder = addNode();
    holder->runAction(original.get());
    // Gives the original a target and 0.05 s of elapsed time, so that the checks below would
    // notice running state leaking into the clone.
    ticks(3);
    RefPtr<Action> copy(original->clone());
    EXPECT_NE(copy.get(), original.get()) << c.name;
    EXPECT_FALSE(copy->isRunning()) << c.name;
    EXPECT_EQ(copy->tag(), -1) << c.name;
    EXPECT_EQ(copy->target(), nullptr) << c.name;
    EXPECT_EQ(copy->elapsed(), 0.f) << c.name;
    EXPECT_EQ(copy->duration(), original->duration()) << c.name;
    const Pose copied = runToEnd(copy.get());
    // The reference is a newly made action on its own fresh node. The original is no use for this,
    // as it has already been started on the holder.
    expectPose(copied, runToEnd(c.make()), c.name);
  }
}

TEST_F(ReverseClone, CompositesCloneTheirChildren) {
  EventLog log;
  RefPtr<Sequence> sequence(
      Sequence::create(Recorder::create(0.1f, &log, "a"), Recorder::create(0.1f, &log, "b")));
  RefPtr<Sequence> copy(sequence->clone());
  // Stops the test before the children are indexed if the copy has the wrong number of them.
  ASSERT_EQ(copy->children().size(), 2u);
  // Shared children would mix up the progress of two running copies, so the pointers must differ.
  EXPECT_NE(copy->children()[0], sequence->children()[0]);
  // Shows that a child is copied through its own clone() override, so a custom action keeps its
  // type inside a composite.
  EXPECT_NE(dynamic_cast<Recorder*>(copy->children()[1]), nullptr);
  RefPtr<Repeat> repeat(Repeat::create(Recorder::create(0.1f, &log), 2));
  EXPECT_NE(repeat->clone()->inner(), repeat->inner());
  RefPtr<Spawn> spawn(Spawn::create(Recorder::create(0.1f, &log)));
  EXPECT_NE(spawn->clone()->children()[0], spawn->children()[0]);
}

// Reversing a sequence does two things: it swaps the order and reverses each child. From a, b come
// b' and then a', where the mark is the one Recorder adds to the name.
TEST_F(ReverseClone, SequenceReverseRunsReversedChildrenBackwards) {
  EventLog log;
  Node* node = addNode();
  // With zero durations both children start, get a single update at 1 and stop within one tick,
  // which gives six lines with no steps in between.
  node->runAction(
      Sequence::create(Recorder::create(0.f, &log, "a"), Recorder::create(0.f, &log, "b"))->reverse());
  tick();
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"b' start", "b' 1", "b' stop", "a' start", "a' 1", "a' stop"}));
}

}  // namespace
}  // namespace engine::testing
