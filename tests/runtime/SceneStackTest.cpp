/*
 * Checks how the director's scene stack changes under run, push, pop, replace and end calls, and
 * which life-cycle hooks the scenes get and when. Two tables drive most of it: one compares the
 * resulting stack and the scene shown, the other the exact hook sequence. Each row builds a stack,
 * makes its calls with no frame between them, then steps one frame for the switch and, where a
 * transition plays, more frames to its end. Single tests after the tables cover timing, children
 * of covered scenes and the end of the director.
 */
#include <algorithm>
#include <functional>

#include "HookScene.h"
#include "engine/runtime/Transitions.h"

namespace engine::test {
namespace {

using Names = std::vector<std::string>;
using Calls = std::function<void(Director*)>;

Scene* scene(const std::string& name) { return HookScene::create(name); }

// Wraps a new scene in a one-second transition named "T", so that name stands for the transition
// in stack and stage checks while it plays. Once it ends, the incoming scene's own name appears
// instead.
Scene* moveIn(const std::string& name) {
  Scene* transition = TransitionMoveInFromBottom::create(1.0f, scene(name));
  transition->setName("T");
  return transition;
}

// Runs frames until no transition is on stage (at most two seconds).
void finishTransitions(const std::function<void()>& step) {
  // The frame limit keeps a transition that never ends from hanging the test; the checks that
  // follow then fail because "T" is still shown. One-second transitions end well inside it.
  for (int i = 0; i < 120 && dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene()); ++i)
    step();
}

// One row of the stack table. All of its calls run before the next frame, so a row with two calls
// also tests how they combine into one switch.
struct StackCase {
  const char* label;
  Names before;
  bool paused;
  Calls calls;
  Names duringTransition;  // empty: no transition
  Names after;
  std::string shown;
};

// GoogleTest finds this overload through the argument's namespace and prints the label in failure
// messages instead of the raw bytes of the row.
void PrintTo(const StackCase& row, std::ostream* out) { *out << row.label; }

class SceneStack : public DirectorTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(SceneStack, EndsWithTheExpectedStack) {
  const StackCase& row = GetParam();
  buildStack(row.before);
  if (row.paused) director()->pause();
  row.calls(director());
  // The stack has changed by now, but the new scene comes on stage in this frame.
  step();
  if (!row.duringTransition.empty()) {
    EXPECT_EQ(stackNames(), row.duringTransition);
    EXPECT_EQ(shownName(), "T");
    // The step function is a protected member of the fixture, so the free helper gets it wrapped
    // in a lambda.
    finishTransitions([] { step(); });
  }
  EXPECT_EQ(stackNames(), row.after);
  EXPECT_EQ(shownName(), row.shown);
  // The running scene is used without a null check, so each row has to end with a scene on stage.
  EXPECT_TRUE(director()->getRunningScene()->isRunning());
  // This says something new just for the row that pauses first: switching scenes must resume the
  // director.
  EXPECT_FALSE(director()->isPaused());
  // Every scene below the top is covered: off stage but alive.
  for (size_t i = 0; i + 1 < director()->sceneCount(); ++i)
    EXPECT_FALSE(director()->sceneStack()[i]->isRunning()) << director()->sceneStack()[i]->name();
}

// Labels double as test names through the generator at the end, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneStack,
    ::testing::Values(
        StackCase{"RunOnEmpty",
                  {},
                  false,
                  [](Director* d) { d->runWithScene(scene("loading")); },
                  {},
                  {"loading"},
                  "loading"},
        StackCase{
            "PushOnEmptyRuns", {}, false, [](Director* d) { d->pushScene(scene("a")); }, {}, {"a"}, "a"},
        StackCase{"ReplaceTwice",
                  {"a"},
                  false,
                  [](Director* d) {
                    // Both calls come before a frame, so the second one replaces "b" while "a" is
                    // still on stage.
                    d->replaceScene(scene("b"));
                    d->replaceScene(scene("c"));
                  },
                  {},
                  {"c"},
                  "c"},
        StackCase{"PushThroughTransition",
                  {"home"},
                  false,
                  [](Director* d) { d->pushScene(moveIn("chooser")); },
                  {"home", "T"},
                  {"home", "chooser"},
                  "chooser"},
        StackCase{
            "Pop", {"home", "chooser"}, false, [](Director* d) { d->popScene(); }, {}, {"home"}, "home"},
        StackCase{"PopThenPush",
                  {"home", "chooser", "game"},
                  false,
                  [](Director* d) {
                    // The pop takes "game" off the stack at once, so the push lands on "chooser"
                    // and not on the scene still being shown.
                    d->popScene();
                    d->pushScene(scene("game2"));
                  },
                  {},
                  {"home", "chooser", "game2"},
                  "game2"},
        StackCase{"PopThenPushThroughTransition",
                  {"home", "chooser", "game"},
                  false,
                  [](Director* d) {
                    d->popScene();
                    // The transition takes the slot that "game" left. When it ends, its incoming
                    // scene takes over that same slot, so the depth of three does not change.
                    d->pushScene(moveIn("game2"));
                  },
                  {"home", "chooser", "T"},
                  {"home", "chooser", "game2"},
                  "game2"},
        StackCase{"PopToRootThenReplace",
                  {"decoration", "last"},
                  false,
                  [](Director* d) {
                    // The pop leaves "decoration" alone on the stack, and the replace then swaps
                    // out that root, so nothing is left below "home".
                    d->popToRootScene();
                    d->replaceScene(scene("home"));
                  },
                  {},
                  {"home"},
                  "home"},
        // A null scene switches nothing, whatever the call.
        StackCase{"NullRunKeepsTheStack",
                  {"home", "chooser"},
                  false,
                  [](Director* d) { d->runWithScene(nullptr); },
                  {},
                  {"home", "chooser"},
                  "chooser"},
        StackCase{"NullReplaceKeepsTheStack",
                  {"home", "chooser"},
                  false,
                  [](Director* d) { d->replaceScene(nullptr); },
                  {},
                  {"home", "chooser"},
                  "chooser"},
        StackCase{"NullPushKeepsTheStack",
                  {"home", "chooser"},
                  false,
                  [](Director* d) { d->pushScene(nullptr); },
                  {},
                  {"home", "chooser"},
                  "chooser"},
        StackCase{"NullPushOnEmptyRunsNothing",
                  {},
                  false,
                  [](Director* d) {
                    // On an empty stack the null push must leave no entry behind, or "a" would end
                    // up as the second scene instead of the first.
                    d->pushScene(nullptr);
                    d->pushScene(scene("a"));
                  },
                  {},
                  {"a"},
                  "a"},
        StackCase{"ReplaceResumesPausedDirector",
                  {"home"},
                  true,
                  [](Director* d) { d->replaceScene(scene("b")); },
                  {},
                  {"b"},
                  "b"}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.label); });

// One row of the hook table. The two lists split the hooks by time: those of the switching frame
// and those that wait until the transition is over.
struct HookCase {
  const char* label;
  Names before;
  Calls calls;
  Names atSwitch;         // hooks in the frame after the calls
  Names atTransitionEnd;  // hooks when the transition ends (empty: none runs)
};

void PrintTo(const HookCase& row, std::ostream* out) { *out << row.label; }

class HookOrder : public DirectorTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(HookOrder, RunsHooksInOrder) {
  const HookCase& row = GetParam();
  buildStack(row.before);
  row.calls(director());
  // Hooks belong to the frame, not to the call, so code that pops or replaces its own scene is not
  // torn down in the middle of that call.
  EXPECT_TRUE(hookLog().empty()) << "stack calls run no hook";
  step();
  EXPECT_EQ(hookLog(), row.atSwitch);
  if (row.atTransitionEnd.empty()) return;
  // Clearing here leaves just the closing hooks for the second comparison.
  hookLog().clear();
  finishTransitions([] { step(); });
  EXPECT_EQ(hookLog(), row.atTransitionEnd);
}

// Scenes that leave the stack get cleanup and are freed, while a covered scene gets just its two
// exit hooks and stays alive to be entered again. With a transition, the outgoing scene's exit and
// the incoming scene's finish wait for its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, HookOrder,
    ::testing::Values(
        HookCase{"Run", {}, [](Director* d) { d->runWithScene(scene("I")); }, {"I.enter", "I.finish"}, {}},
        HookCase{"Replace",
                 {"O"},
                 [](Director* d) { d->replaceScene(scene("I")); },
                 {"O.exitStart", "O.exit", "O.cleanup", "O.free", "I.enter", "I.finish"},
                 {}},
        HookCase{"Push",
                 {"O"},
                 [](Director* d) { d->pushScene(scene("I")); },
                 {"O.exitStart", "O.exit", "I.enter", "I.finish"},
                 {}},
        HookCase{"Pop",
                 {"R", "O"},
                 [](Director* d) { d->popScene(); },
                 {"O.exitStart", "O.exit", "O.cleanup", "O.free", "R.enter", "R.finish"},
                 {}},
        HookCase{
            "PopToRoot",
            {"R", "M", "O"},
            [](Director* d) { d->popToRootScene(); },
            {"O.exitStart", "O.exit", "O.cleanup", "M.cleanup", "M.free", "O.free", "R.enter", "R.finish"},
            {}},
        HookCase{"PopToRootThenReplace",
                 {"R", "M", "O"},
                 [](Director* d) {
                   // "R" is back on top after the pop but is replaced before a frame runs, so it
                   // never enters. "O" was on stage and exits in full; "R" and "M" were already
                   // off stage and get cleanup alone. All cleanups come before the first free.
                   d->popToRootScene();
                   d->replaceScene(scene("N"));
                 },
                 {"O.exitStart", "O.exit", "O.cleanup", "R.cleanup", "M.cleanup", "R.free", "M.free",
                  "O.free", "N.enter", "N.finish"},
                 {}},
        HookCase{"PopThenPush",
                 {"B", "O"},
                 [](Director* d) {
                   // "B" is covered before and after these calls, so it logs nothing: being on top
                   // for a moment between two frames does not reveal it.
                   d->popScene();
                   d->pushScene(scene("N"));
                 },
                 {"O.exitStart", "O.exit", "O.cleanup", "O.free", "N.enter", "N.finish"},
                 {}},
        HookCase{"AddedAndRemovedBeforeTheSwitch",
                 {"O"},
                 [](Director* d) {
                   // "X" never reaches the stage, so it has nothing to exit or clean up and is
                   // merely freed. "O" is on top again when the frame comes and gets no hook at
                   // all.
                   d->pushScene(scene("X"));
                   d->popScene();
                 },
                 {"X.free"},
                 {}},
        HookCase{"ReplaceThroughTransition",
                 {"O"},
                 [](Director* d) { d->replaceScene(moveIn("I")); },
                 {"O.exitStart", "I.enter"},
                 {"O.exit", "O.cleanup", "O.free", "I.finish"}},
        HookCase{"PushThroughTransition",
                 {"O"},
                 [](Director* d) { d->pushScene(moveIn("I")); },
                 {"O.exitStart", "I.enter"},
                 {"O.exit", "I.finish"}},
        HookCase{"PopThenPushThroughTransition",
                 {"B", "O"},
                 [](Director* d) {
                   // The popped "O" is off the stack but still takes part in the transition, so
                   // its exit, cleanup and release come at the end of it.
                   d->popScene();
                   d->pushScene(moveIn("N"));
                 },
                 {"O.exitStart", "N.enter"},
                 {"O.exit", "O.cleanup", "O.free", "N.finish"}},
        HookCase{"PopToRootThenReplaceThroughTransition",
                 {"R", "M", "O"},
                 [](Director* d) {
                   // The covered "R" and "M" have no part in the picture and are released in the
                   // switching frame, before "N" enters. "O" is still being shown and has to last
                   // until the transition ends.
                   d->popToRootScene();
                   d->replaceScene(moveIn("N"));
                 },
                 {"O.exitStart", "R.cleanup", "M.cleanup", "R.free", "M.free", "N.enter"},
                 {"O.exit", "O.cleanup", "O.free", "N.finish"}}),
    [](const ::testing::TestParamInfo<HookCase>& info) { return std::string(info.param.label); });

TEST_F(DirectorTest, StackCallsChangeTheStackAtOnceButTheStageNextFrame) {
  buildStack({"home"});
  director()->pushScene(scene("chooser"));
  EXPECT_EQ(stackNames(), (Names{"home", "chooser"}));
  EXPECT_EQ(shownName(), "home");
  step();
  EXPECT_EQ(shownName(), "chooser");
}

TEST_F(DirectorTest, RunWithSceneOnAStackReplaces) {
  buildStack({"a"});
  director()->runWithScene(scene("b"));
  step();
  // The old scene is gone rather than covered: a push would have given "a" and "b".
  EXPECT_EQ(stackNames(), (Names{"b"}));
}

TEST_F(DirectorTest, RevealedSceneResumesItsPausedWork) {
  buildStack({"home"});
  Scene* home = director()->getRunningScene();
  Node* child = Node::create();
  home->addChild(child);
  director()->pushScene(scene("chooser"));
  step();
  // Covering a scene takes its children off stage as well, not just the scene itself.
  EXPECT_FALSE(child->isRunning());
  director()->popScene();
  step();
  EXPECT_TRUE(child->isRunning());
  // The second flag shows that the finish hook reaches the children again on a reveal, after the
  // enter.
  EXPECT_TRUE(child->hasFinishedEntering());
}

TEST_F(DirectorTest, PoppingTheOnlySceneEndsAtTheEndOfTheFrame) {
  buildStack({"only"});
  director()->popScene();
  // Popping the last scene leaves nothing to show, so it becomes a request to end. The next frame
  // carries it out, still with the full set of exit hooks.
  EXPECT_TRUE(director()->isEnding());
  EXPECT_FALSE(director()->hasEnded());
  step();
  EXPECT_TRUE(director()->hasEnded());
  EXPECT_EQ(hookLog(), (Names{"only.exitStart", "only.exit", "only.cleanup", "only.free"}));
  EXPECT_EQ(director()->sceneCount(), 0u);
}

TEST_F(DirectorTest, EndExitsTheSceneOnStageAndReleasesCoveredOnes) {
  buildStack({"below", "top"});
  director()->end();
  step();
  EXPECT_TRUE(director()->hasEnded());
  // The on-stage scene exits whole before anything is released; the release order is free.
  Names log = hookLog();
  // Stops the test here if the count is off, since the iterator arithmetic below needs at least
  // four entries.
  ASSERT_EQ(log.size(), 6u);
  // "below" had its exit hooks when "top" covered it, so ending the director adds just its
  // cleanup.
  EXPECT_EQ(Names(log.begin(), log.begin() + 4),
            (Names{"top.exitStart", "top.exit", "top.cleanup", "below.cleanup"}));
  // Sorting the tail alone makes the two releases comparable in either order, while the first four
  // entries keep their exact sequence.
  std::sort(log.begin() + 4, log.end());
  EXPECT_EQ(Names(log.begin() + 4, log.end()), (Names{"below.free", "top.free"}));
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  // Nothing runs after the end.
  const uint64_t frames = director()->frameCount();
  // A frame after the end is a harmless call that does not even advance the frame counter.
  step();
  EXPECT_EQ(director()->frameCount(), frames);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(DirectorTest, EndDuringATransitionExitsBothScenesOnce) {
  buildStack({"O"});
  director()->pushScene(TransitionMoveInFromBottom::create(1.0f, HookScene::create("I")));
  // Ten frames are a sixth of the one-second transition, so both scenes are on stage when the end
  // is asked for.
  step(10);
  hookLog().clear();
  director()->end();
  step();
  Names log = hookLog();
  ASSERT_EQ(log.size(), 7u);
  // "O" had its exitStart when the transition began, and the cleared log no longer shows it, so it
  // must not come a second time. "I" has entered but not finished, and still gets its whole exit
  // sequence.
  EXPECT_EQ(Names(log.begin(), log.begin() + 5),
            (Names{"I.exitStart", "I.exit", "I.cleanup", "O.exit", "O.cleanup"}));
  std::sort(log.begin() + 5, log.end());
  EXPECT_EQ(Names(log.begin() + 5, log.end()), (Names{"I.free", "O.free"}));
}

}  // namespace
}  // namespace engine::test
