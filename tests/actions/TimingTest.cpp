/*
 * Plays whole scenarios frame by frame and compares the notes they leave with the exact frames
 * expected. A case supplies a handler that acts before the tick, and sometimes a second hook that
 * looks at the result after it. Within a tick, actions run before the scheduler, so a short action
 * started by a handler can finish in the same frame while a timer set there waits for the next
 * one. The fixture is handed to the hooks, which keep nodes in it from one frame to another.
 */
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/actions/Stage.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// Declared early because the hooks in TimingCase take a Timing, which in turn needs TimingCase as
// its parameter type.
class Timing;

// Frame 0 is the frame of the handler; `handler` runs at the start of every frame, before its
// tick, as input does; `after` runs once the frame's tick is over.
struct TimingCase {
  std::string name;
  int frames;
  std::function<void(Timing&, int frame)> handler;
  Lines expected;
  std::function<void(Timing&, int frame)> after = nullptr;
};

// GoogleTest finds this by its name and prints the case's name with a failure, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.name; }

class Timing : public StageTest, public ::testing::WithParamInterface<TimingCase> {
 public:
  // Adds the frame at the moment of the call, so a closure made in frame 0 is still labelled with
  // the frame it runs in.
  void note(const std::string& text) { lines.push_back("f" + std::to_string(frame) + ":" + text); }
  std::function<void()> noting(const std::string& text) {
    return [this, text] { note(text); };
  }
  std::function<void(float)> notingDt(const std::string& text) {
    return [this, text](float dt) {
      char line[64];
      std::snprintf(line, sizeof line, "%s %.2f", text.c_str(), dt);
      note(line);
    };
  }
  // Makes the protected helper of the base class reachable for the handlers, which are lambdas
  // outside the class.
  Node* addNode() { return StageTest::addNode(); }
  Node* stage() const { return stage_; }

  Lines lines;
  int frame = 0;
  Node* a = nullptr;
  Node* b = nullptr;
};

// Runs a 1 s move from its own enter hook.
struct EnteringNode : Node {
  void onEnter() override {
    Node::onEnter();
    runAction(MoveBy::create(1.f, {60, 0}));
  }
};

std::vector<TimingCase> timingCases() {
  return {
      {"ZeroSecondMoveThenShortDelayedActionCallAllInTheHandlersFrame",
       3,
       [](Timing& w, int frame) {
         if (frame != 0) return;
         Node* panel = w.addNode();
         // The zero-length move completes in its first step and hands over to the call within it,
         // so the note already sees x = 5.
         panel->runAction(Sequence::create(MoveBy::create(0.f, {5, 0}), Call::create([&w, panel] {
                                             w.note("A x=" +
                                                    std::to_string(static_cast<int>(panel->positionX())));
                                           })));
         // One frame lasts about 0.017 s, longer than the 0.01 s delay, so the first tick also
         // reaches the call.
         w.addNode()->runAction(Sequence::create(Delay::create(0.01f), Call::create(w.noting("B"))));
       },
       {"f0:A x=5", "f0:B"}},
      {"ShortOneShotComesTheFrameAfterTheHandler",
       3,
       [](Timing& w, int frame) {
         if (frame != 0) return;
         Node* panel = w.addNode();
         panel->runAction(Sequence::create(MoveBy::create(0.f, {5, 0}), Call::create(w.noting("A"))));
         w.addNode()->scheduleOnce([&w](float) { w.note("B"); }, 0.01f, "B");
       },
       {"f0:A", "f1:B"}},
      {"ZeroDelayOneShotFromAHandlerOrAnActionCallbackComesNextFrame",
       3,
       [](Timing& w, int frame) {
         if (frame != 0) return;
         Node* node = w.addNode();
         node->scheduleOnce([&w](float) { w.note("from handler"); }, 0.f, "h");
         // This one-shot is set during the action part of the tick, before the scheduler's part,
         // and still has to wait for frame 1.
         node->runAction(Call::create(
             [&w, node] { node->scheduleOnce([&w](float) { w.note("from action"); }, 0.f, "c"); }));
       },
       {"f1:from handler", "f1:from action"}},
      {"MoveRunFromOnEnterShowsItsFirstStepAndStopsAtTheSixtieth",
       61,
       [](Timing& w, int frame) {
         if (frame != 0) return;
         w.a = createObject<EnteringNode>();
         w.stage()->addChild(w.a);
       },
       {"f0:x=1 running", "f58:x=59 running", "f59:x=60 stopped"},
       [](Timing& w, int frame) {
         // Frame n shows x = n + 1, as the tick of frame 0 already makes one of the 60 steps. The
         // move therefore ends in frame 59.
         if (frame != 0 && frame != 58 && frame != 59) return;
         char line[64];
         std::snprintf(line, sizeof line, "x=%.0f %s", w.a->positionX(),
                       w.a->runningActionCount() ? "running" : "stopped");
         w.note(line);
       }},
      {"HalfSecondTimerFiresEveryThirtyFrames",
       91,
       [](Timing& w, int frame) {
         if (frame == 0) w.addNode()->schedule(w.notingDt("f"), 0.5f, "f");
       },
       {"f30:f 0.50", "f60:f 0.50", "f90:f 0.50"}},
      {"RescheduleKeepsTheCountedTime",
       700,
       [](Timing& w, int frame) {
         if (frame == 0) {
           w.a = w.addNode();
           w.a->schedule(w.notingDt("f"), 5.5f, "drift");
         }
         // The 5.5 s timer fired in frame 330 and has since counted 331 to 510, which is 180
         // frames or 3 s. The new 5 s interval lacks 120 more, 511 to 630.
         if (frame == 511) w.a->schedule(w.notingDt("g"), 5.0f, "drift");  // 3.0 s after the call
       },
       {"f330:f 5.50", "f630:g 5.00"}},
      {"RemoveSelfThenCallRunsInTheSameStep",
       3,
       [](Timing& w, int frame) {
         if (frame != 0) return;
         Node* node = w.addNode();
         // The rest of the sequence must still run after the node has left the stage, and within
         // the same step.
         node->runAction(Sequence::create(RemoveSelf::create(), Call::create([&w, node] {
                                            w.note(node->parent() ? "C on stage" : "C removed");
                                          })));
       },
       {"f0:C removed"}},
      {"CoveredSceneResumesActionAndTimerWhereTheyStood",
       662,
       [](Timing& w, int frame) {
         if (frame == 0) {
           w.a = w.addNode();
           w.a->schedule(w.notingDt("timer"), 0.5f, "t");
         }
         // Started one frame after the timer, whose first tick is not counted. Both have therefore
         // covered 18 frames when the scene is covered in frame 19.
         if (frame == 1)
           w.a->runAction(Sequence::create(Delay::create(1.f), Call::create(w.noting("action end"))));
         if (frame == 19)
           w.stage()->onExitTransitionDidStart(), w.stage()->onExit();  // pushed under, at 0.3 s
         // Counting goes on with this frame's tick. The timer lacks 12 frames and fires in 630,
         // the delay lacks 42 and ends in 660, where the action's note comes before the timer's.
         if (frame == 619)
           w.stage()->onEnter(), w.stage()->onEnterTransitionDidFinish();  // popped, 10 s later
       },
       {"f630:timer 0.50", "f660:action end", "f660:timer 0.50"}},
      {"ActionsRunBeforeTimersDueInTheSameFrame",
       3,
       [](Timing& w, int frame) {
         // Due in frame 1, the frame in which the action is started. The timer was set first but
         // is noted second.
         if (frame == 0) w.addNode()->scheduleOnce([&w](float) { w.note("timer"); }, 0.01f, "t");
         if (frame == 1)
           w.addNode()->runAction(
               Sequence::create(MoveBy::create(0.f, {1, 0}), Call::create(w.noting("action"))));
       },
       {"f1:action", "f1:timer"}},
  };
}

TEST_P(Timing, At60FramesASecond) {
  const TimingCase& c = GetParam();
  // Uses the member as the loop variable, since note() reads it.
  for (frame = 0; frame < c.frames; ++frame) {
    c.handler(*this, frame);
    tick();
    if (c.after) c.after(*this, frame);
  }
  EXPECT_EQ(lines, c.expected);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Frames, Timing, ::testing::ValuesIn(timingCases()),
                         [](const ::testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::testing
