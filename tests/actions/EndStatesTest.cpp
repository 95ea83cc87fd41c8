/*
 * Runs actions on a node and compares its whole visible state at chosen frames, so a property that
 * an action should leave alone is checked too. A table of cases feeds one parameterized test,
 * which applies the start look, runs the action and steps the stage from checkpoint to checkpoint.
 * The plain tests at the end cover what the table cannot show: exact landing on the target, and
 * relative actions that add up with other changes.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/actions/Stage.h"

namespace engine::testing {
namespace {

// The properties actions change, compared all at once.
struct Look {
  // The start is away from the origin, so that a relative move and an absolute one to the same
  // numbers end in different places.
  Vec2 position{10, 20};
  float scaleX = 1.f;
  float scaleY = 1.f;
  float rotation = 0.f;
  int opacity = 255;
  bool visible = true;
};

Look lookOf(const Node* node) {
  // Filled by position, so the order here must match the fields of Look. Several are floats, and a
  // swap of those would compile.
  return {node->position(), node->scaleX(),  node->scaleY(),
          node->rotation(), node->opacity(), node->isVisible()};
}

// Sets each field of Look, so a case starts from its own look whatever a new node's defaults are.
void apply(const Look& look, Node* node) {
  node->setPosition(look.position);
  node->setScale(look.scaleX, look.scaleY);
  node->setRotation(look.rotation);
  node->setOpacity(look.opacity);
  node->setVisible(look.visible);
}

std::ostream& operator<<(std::ostream& out, const Look& l) {
  return out << "pos (" << l.position.x << ", " << l.position.y << ") scale (" << l.scaleX << ", " << l.scaleY
             << ") rot " << l.rotation << " opacity " << l.opacity << " visible " << l.visible;
}

bool near(const Look& a, const Look& b) {
  constexpr float eps = 1e-3f;
  // Floats may differ by rounding, but opacity and visibility must match exactly. The rotation is
  // compared as a plain number, so 360 and 0 count as different.
  return a.position.nearlyEquals(b.position, eps) && std::fabs(a.scaleX - b.scaleX) <= eps &&
         std::fabs(a.scaleY - b.scaleY) <= eps && std::fabs(a.rotation - b.rotation) <= eps &&
         a.opacity == b.opacity && a.visible == b.visible;
}

// After `frame` steps of 1/60 s: the look, and whether the action still runs.
struct Checkpoint {
  // Counted from the start of the action, not from the checkpoint before, so a case must list its
  // frames in rising order.
  int frame;
  Look look;
  bool running;
};

struct EndStateCase {
  std::string name;
  // A function rather than an action, because the table is built when the tests are registered.
  // The action itself is made only inside the test that runs it.
  std::function<Action*()> make;
  Look start;
  std::vector<Checkpoint> checkpoints;
};

// GoogleTest finds this by its name and argument type. Without it a failing case would be printed
// as raw bytes.
void PrintTo(const EndStateCase& c, std::ostream* out) { *out << c.name; }

// Gives the default look with some fields changed, so a case names only what differs from it.
Look with(std::function<void(Look&)> change) {
  Look look;
  change(look);
  return look;
}
Look at(float x, float y) {
  return with([=](Look& l) { l.position = {x, y}; });
}

// Some rows rest on rounding or on angles. A fade from 255 to 0 is at 127.5 halfway, which must
// read 128. A turn from 350 to 10 takes the short way of +20, so it passes 360 at frame 30 and is
// then set to 10. A start of 750 counts as 30, so a turn to 0 is at 15 halfway.
std::vector<EndStateCase> endStateCases() {
  return {
      {"MoveTo",
       [] {
         // 60 units on each axis in 60 frames is one unit a frame. Frame 59 must still be running,
         // which catches an action that ends a frame early.
         return MoveTo::create(1.f, {70, 80});
       },
       Look(),
       {{1, at(11, 21), true}, {30, at(40, 50), true}, {59, at(69, 79), true}, {60, at(70, 80), false}}},
      {"MoveBy",
       [] {
         return MoveBy::create(1.f, {60, 0});
       },
       at(0, 0),
       {{1, at(1, 0), true}, {30, at(30, 0), true}, {59, at(59, 0), true}, {60, at(60, 0), false}}},
      {"MoveBy negative duration is instant",
       [] {
         // Taken as a duration of zero: the whole move is applied in the first frame, and the
         // action is over.
         return MoveBy::create(-2.f, {5, 5});
       },
       Look(),
       {{1, at(15, 25), false}}},
      {"JumpBy two hops",
       [] {
         // Each hop takes 30 frames. Frame 15 is the top of the first, at y 20 + 10, and frame 30
         // is the landing between the two, back at y 20.
         return JumpBy::create(1.f, {60, 0}, 10, 2);
       },
       Look(),
       {{15, at(25, 30), true}, {30, at(40, 20), true}, {60, at(70, 20), false}}},
      {"JumpBy with no hops acts as one",
       [] {
         // Zero hops must not lead to a division by zero or a flat path: the top is at frame 30,
         // as with a single hop.
         return JumpBy::create(1.f, {60, 0}, 10, 0);
       },
       Look(),
       {{30, at(40, 30), true}, {60, at(70, 20), false}}},
      {"JumpTo",
       [] {
         return JumpTo::create(1.f, {70, 20}, 10, 1);
       },
       Look(),
       {{30, at(40, 30), true}, {60, at(70, 20), false}}},
      {"BezierBy",
       [] {
         // At the halfway point a cubic curve weighs its points 1/8, 3/8, 3/8, 1/8. That gives x =
         // 22.5 + 7.5 = 30 and y = 11.25 + 11.25 = 22.5, added to the start (10, 20).
         return BezierBy::create(1.f, {0, 30}, {60, 30}, {60, 0});
       },
       Look(),
       {{30, at(40, 42.5f), true}, {60, at(70, 20), false}}},
      {"BezierTo",
       [] {
         // The same curve as in the row before, given in absolute points, so the checkpoints are
         // equal.
         return BezierTo::create(1.f, {10, 50}, {70, 50}, {70, 20});
       },
       Look(),
       {{30, at(40, 42.5f), true}, {60, at(70, 20), false}}},
      {"ScaleTo one value",
       [] { return ScaleTo::create(0.5f, 2.f); },
       Look(),
       {{15, with([](Look& l) { l.scaleX = l.scaleY = 1.5f; }), true},
        {30, with([](Look& l) { l.scaleX = l.scaleY = 2.f; }), false}}},
      {"ScaleTo two values",
       [] { return ScaleTo::create(0.5f, 2.f, 3.f); },
       Look(),
       {{15, with([](Look& l) { l.scaleX = 1.5f, l.scaleY = 2.f; }), true},
        {30, with([](Look& l) { l.scaleX = 2.f, l.scaleY = 3.f; }), false}}},
      {"ScaleBy multiplies the start scale",
       [] { return ScaleBy::create(0.5f, 2.f, 0.5f); },
       with([](Look& l) { l.scaleX = l.scaleY = 1.5f; }),
       {{15, with([](Look& l) { l.scaleX = 2.25f, l.scaleY = 1.125f; }), true},
        {30, with([](Look& l) { l.scaleX = 3.f, l.scaleY = 0.75f; }), false}}},
      {"RotateTo",
       [] { return RotateTo::create(1.f, 90.f); },
       Look(),
       {{30, with([](Look& l) { l.rotation = 45.f; }), true},
        {60, with([](Look& l) { l.rotation = 90.f; }), false}}},
      {"RotateTo turns the short way",
       [] { return RotateTo::create(1.f, 10.f); },
       with([](Look& l) { l.rotation = 350.f; }),
       {{30, with([](Look& l) { l.rotation = 360.f; }), true},
        {60, with([](Look& l) { l.rotation = 10.f; }), false}}},
      {"RotateTo starts from the angle modulo 360",
       [] { return RotateTo::create(1.f, 0.f); },
       with([](Look& l) { l.rotation = 750.f; }),
       {{30, with([](Look& l) { l.rotation = 15.f; }), true},
        {60, with([](Look& l) { l.rotation = 0.f; }), false}}},
      {"RotateBy",
       [] { return RotateBy::create(1.f, 90.f); },
       with([](Look& l) { l.rotation = 30.f; }),
       {{30, with([](Look& l) { l.rotation = 75.f; }), true},
        {60, with([](Look& l) { l.rotation = 120.f; }), false}}},
      {"FadeIn from the present opacity",
       [] { return FadeIn::create(1.f); },
       with([](Look& l) { l.opacity = 55; }),
       {{30, with([](Look& l) { l.opacity = 155; }), true}, {60, Look(), false}}},
      {"FadeIn at full opacity changes nothing",
       [] { return FadeIn::create(1.f); },
       Look(),
       {{30, Look(), true}, {60, Look(), false}}},
      {"FadeOut",
       [] { return FadeOut::create(1.f); },
       Look(),
       {{30, with([](Look& l) { l.opacity = 128; }), true},
        {60, with([](Look& l) { l.opacity = 0; }), false}}},
      {"FadeTo",
       [] { return FadeTo::create(1.f, 100); },
       with([](Look& l) { l.opacity = 200; }),
       {{30, with([](Look& l) { l.opacity = 150; }), true},
        {60, with([](Look& l) { l.opacity = 100; }), false}}},
      {"Delay", [] { return Delay::create(0.5f); }, Look(), {{29, Look(), true}, {30, Look(), false}}},
      {"Delay shorter than a frame ends in the first",
       [] { return Delay::create(0.01f); },
       Look(),
       {{1, Look(), false}}},
      {"Show", [] { return Show::create(); }, with([](Look& l) { l.visible = false; }), {{1, Look(), false}}},
      {"Hide", [] { return Hide::create(); }, Look(), {{1, with([](Look& l) { l.visible = false; }), false}}},
      {"ToggleVisible",
       [] { return ToggleVisible::create(); },
       Look(),
       {{1, with([](Look& l) { l.visible = false; }), false}}},
      {"Place",
       [] {
         return Place::create({5, 6});
       },
       Look(),
       {{1, at(5, 6), false}}},
      {"Sequence",
       [] {
         // At frame 30 the move is complete and the turn has not yet changed the angle; frame 45
         // is halfway through the turn.
         return Sequence::create(MoveBy::create(0.5f, {30, 0}), RotateBy::create(0.5f, 90.f));
       },
       Look(),
       {{30, at(40, 20), true},
        {45, with([](Look& l) {
           l.position = {40, 20}, l.rotation = 45.f;
         }),
         true},
        {60, with([](Look& l) {
           l.position = {40, 20}, l.rotation = 90.f;
         }),
         false}}},
      {"Spawn",
       [] {
         // Lasts as long as its longest child. The fade is done at frame 30, and its result must
         // hold while the move goes on to frame 60.
         return Spawn::create(MoveBy::create(1.f, {60, 0}), FadeTo::create(0.5f, 0));
       },
       Look(),
       {{15, with([](Look& l) {
           l.position = {25, 20}, l.opacity = 128;
         }),
         true},
        {30, with([](Look& l) {
           l.position = {40, 20}, l.opacity = 0;
         }),
         true},
        {60, with([](Look& l) {
           l.position = {70, 20}, l.opacity = 0;
         }),
         false}}},
      {"Repeat",
       [] {
         // Each round starts where the last one ended. Frame 45 is halfway through the second: 10
         // + 10 + 5 = 25. Frame 89 is 29/30 of the third: 10 + 20 + 9.667.
         return Repeat::create(MoveBy::create(0.5f, {10, 0}), 3);
       },
       Look(),
       {{45, at(25, 20), true}, {89, at(39.667f, 20), true}, {90, at(40, 20), false}}},
      {"RepeatForever",
       [] {
         // Frame 600 is the end of round 20, at 10 + 20 * 10 = 210; the action still counts as
         // running.
         return RepeatForever::create(MoveBy::create(0.5f, {10, 0}));
       },
       Look(),
       {{90, at(40, 20), true}, {600, at(210, 20), true}}},
      {"Ease in-out",
       [] {
         return EaseSineInOut::create(MoveTo::create(1.f, {70, 20}));
       },
       Look(),
       {{30, at(40, 20), true}, {60, at(70, 20), false}}},
  };
}

// Shared with the plain TEST_F tests below, which have no parameter and so must not call GetParam.
class EndStates : public StageTest, public ::testing::WithParamInterface<EndStateCase> {};

TEST_P(EndStates, LookAtEachCheckpoint) {
  const EndStateCase& c = GetParam();
  Node* node = addNode();
  apply(c.start, node);
  node->runAction(c.make());
  int frame = 0;
  for (const Checkpoint& point : c.checkpoints) {
    // Checkpoints hold absolute frames, so only the difference from the last one is stepped.
    ticks(point.frame - frame);
    frame = point.frame;
    Look look = lookOf(node);
    EXPECT_TRUE(near(look, point.look)) << "frame " << frame << ": " << look << ", expected " << point.look;
    EXPECT_EQ(node->runningActionCount(), point.running ? 1u : 0u) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, EndStates, ::testing::ValuesIn(endStateCases()),
                         [](const ::testing::TestParamInfo<EndStateCase>& info) {
                           // GoogleTest allows only letters, digits and underscores here and needs
                           // unique names. "Ease in-out" becomes Ease_in_out, so two case names
                           // must differ by more than spaces or punctuation.
                           std::string name;
                           for (char ch : info.param.name)
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

TEST_F(EndStates, ToActionsEndExactlyOnTheTarget) {
  Node* node = addNode({0.1f, 0.3f});
  node->runAction(MoveTo::create(0.7f, {123.456f, -78.9f}));
  node->setScale(0.3f);
  node->runAction(ScaleTo::create(0.7f, 1.7f));
  ticks(42);
  // Exact equality on purpose: start plus difference, worked out in floats, can miss the target by
  // a rounding error. 0.7 s is 42 frames.
  EXPECT_EQ(node->position(), Vec2(123.456f, -78.9f));
  EXPECT_EQ(node->scale(), 1.7f);
}

TEST_F(EndStates, ByActionsAddToMovesMadeMeanwhile) {
  Node* node = addNode();
  node->runAction(MoveBy::create(1.f, {60, 0}));
  ticks(30);
  // The move has to apply its change since the last frame, not start plus progress, or the next
  // step would wipe out this shift.
  node->setPosition(node->position() + Vec2(0, 100));  // a drag or a physics push
  ticks(30);
  EXPECT_TRUE(node->position().nearlyEquals({60, 100}, 1e-3f));
}

TEST_F(EndStates, TwoByActionsOnOneNodeAddUp) {
  Node* node = addNode();
  node->runAction(MoveBy::create(1.f, {60, 0}));
  node->runAction(MoveBy::create(0.5f, {0, 30}));
  node->runAction(RotateBy::create(1.f, 90.f));
  node->runAction(RotateBy::create(1.f, -30.f));
  ticks(60);
  EXPECT_TRUE(node->position().nearlyEquals({60, 30}, 1e-3f));
  // Both turns write the same property and still add up: 90 - 30 = 60.
  EXPECT_NEAR(node->rotation(), 60.f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
