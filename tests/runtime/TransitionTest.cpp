/*
 * Checks transitions from two sides: how they play in the frame loop, and what picture each kind
 * gives at a fixed progress. The playing tests push or replace through a transition, step frames
 * until it leaves the stage, and look at hooks, input, stack calls and drawn offsets along the
 * way. The picture table needs no frames: it sets the progress directly and compares offsets,
 * areas, angles or tile alphas with worked numbers for the fixture's 640 × 960 view.
 */
#include <cmath>
#include <functional>

#include "HookScene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Transitions.h"

namespace engine::test {
namespace {

using Names = std::vector<std::string>;

// Records the world offset it is drawn at, once per visit.
class OffsetMarker : public Node {
 public:
  static OffsetMarker* create() { return createObject<OffsetMarker>(); }
  // The translation of the world transform is where the node's own origin lands, so it shows how
  // far the transition has shifted the scene above it.
  void draw(Renderer&, const Affine& toWorld) override { offsets.push_back(Vec2(toWorld.tx, toWorld.ty)); }
  std::vector<Vec2> offsets;
};

class TransitionTest : public DirectorTest {
 protected:
  // While a transition plays it is itself the running scene, and the incoming scene takes its
  // place at the end. That makes this the loop condition for playing one out.
  bool transitionOnStage() const {
    return dynamic_cast<TransitionScene*>(director()->getRunningScene()) != nullptr;
  }
};

TEST_F(TransitionTest, OneSecondShowsSixtyFramesWithHooksAtStartAndEnd) {
  buildStack({"O"});
  auto* incoming = HookScene::create("I");
  auto* transition = TransitionMoveInFromBottom::create(1.0f, incoming);
  director()->replaceScene(transition);
  int drawnFrames = 0;
  // Counts after drawing, so a frame in which the transition has already given way to the incoming
  // scene is left out.
  director()->setAfterDrawHook([&] {
    if (transitionOnStage()) ++drawnFrames;
  });
  step();
  EXPECT_EQ(hookLog(), (Names{"O.exitStart", "I.enter"}));
  // The switching frame already moves the transition on by one step; it does not start at zero.
  EXPECT_NEAR(transition->progress(), 1.0f / 60, 1e-5);
  EXPECT_TRUE(incoming->isInTransition());
  // The fixed limit makes a stuck transition fail the checks below instead of looping forever.
  for (int i = 0; i < 100 && transitionOnStage(); ++i) step();
  EXPECT_EQ(drawnFrames, 60);
  EXPECT_EQ(shownName(), "I");
  EXPECT_FALSE(incoming->isInTransition());
  EXPECT_EQ(hookLog(), (Names{"O.exitStart", "I.enter", "O.exit", "O.cleanup", "O.free", "I.finish"}));
  EXPECT_EQ(stackNames(), (Names{"I"}));
}

TEST_F(TransitionTest, ZeroOrNegativeDurationEndsAtItsFirstStep) {
  for (float duration : {0.f, -1.f}) {
    buildStack({"O"});
    director()->pushScene(TransitionSlideInFromRight::create(duration, HookScene::create("I")));
    step();
    // Even with no time to run, the transition stays on stage for the frame that switches to it
    // and ends in the next one.
    EXPECT_TRUE(transitionOnStage()) << duration;
    step();
    EXPECT_EQ(hookLog(), (Names{"O.exitStart", "I.enter", "O.exit", "I.finish"})) << duration;
    director()->popToRootScene();
    director()->replaceScene(HookScene::create("next"));
    step();
    director()->popToRootScene();
    hookLog().clear();
    // Starts the second duration with a new director. SetUp has to follow, since it gives the new
    // instance its view and empties the hook log.
    Director::destroyInstance();
    SetUp();
  }
}

TEST_F(TransitionTest, NullIncomingGivesNull) { EXPECT_EQ(TransitionWipeUp::create(1.0f, nullptr), nullptr); }

TEST_F(TransitionTest, StackCallDuringTransitionWaitsForItsEnd) {
  buildStack({"O"});
  director()->replaceScene(TransitionMoveInFromBottom::create(0.5f, HookScene::create("I")));
  step(10);
  // At 0.5 s the transition lasts about 30 frames, so this call, 10 frames in, comes while it is
  // still playing.
  director()->replaceScene(HookScene::create("X"));
  step();
  EXPECT_TRUE(transitionOnStage());
  for (int i = 0; i < 60 && transitionOnStage(); ++i) step();
  EXPECT_EQ(shownName(), "X");
  // "I" gets its finish hook before its exitStart, although it is about to be replaced: the first
  // switch is completed in full before the second one starts.
  EXPECT_EQ(hookLog(), (Names{"O.exitStart", "I.enter", "O.exit", "O.cleanup", "O.free", "I.finish",
                              "I.exitStart", "I.exit", "I.cleanup", "I.free", "X.enter", "X.finish"}));
}

TEST_F(TransitionTest, NodeAddedToIncomingMidwayFinishesEnteringWithIt) {
  buildStack({"O"});
  auto* incoming = HookScene::create("I");
  director()->pushScene(TransitionMoveInFromBottom::create(1.0f, incoming));
  step(5);
  Node* late = Node::create();
  incoming->addChild(late);
  // The incoming scene has entered, so a child added now enters at once, but its finish hook has
  // to wait for the scene's own at the end of the transition.
  EXPECT_TRUE(late->isRunning());
  EXPECT_FALSE(late->hasFinishedEntering());
  for (int i = 0; i < 100 && transitionOnStage(); ++i) step();
  EXPECT_TRUE(late->hasFinishedEntering());
}

TEST_F(TransitionTest, TouchesAndKeysAreDroppedWhileCustomEventsFlow) {
  buildStack({"O"});
  Names got;
  auto* touches = TouchListener::create();
  touches->onTouchBegan = [&](Touch*, Event*) {
    got.push_back("began");
    return true;
  };
  touches->onTouchMoved = [&](Touch*, Event*) { got.push_back("moved"); };
  touches->onTouchEnded = [&](Touch*, Event*) { got.push_back("ended"); };
  auto* keys = KeyListener::create();
  keys->onKeyReleased = [&](KeyCode, Event*) { got.push_back("key"); };
  auto* custom = CustomListener::create("ping", [&](CustomEvent*) { got.push_back("ping"); });
  EventDispatcher* events = director()->getEventDispatcher();
  events->addListenerWithFixedPriority(touches, 1);
  events->addListenerWithFixedPriority(keys, 1);
  events->addListenerWithFixedPriority(custom, 1);

  // The touch begins before the transition, so the move and the end queued later belong to a touch
  // the listener has already claimed.
  director()->queueTouchBegan(Vec2(10, 10));
  step();
  director()->pushScene(TransitionMoveInFromBottom::create(0.5f, HookScene::create("I")));
  // Queued for the very frame that brings the transition on stage, and dropped already there.
  director()->queueTouchMoved(Vec2(20, 20));
  step();
  director()->queueTouchEnded(Vec2(20, 20));
  director()->queueKeyReleased(KeyCode::Back);
  // Custom events are dispatched directly and not through the input queue, so the listener hears
  // this one during the transition.
  events->dispatchCustomEvent("ping");
  step();
  // The listener never hears the end of the touch it began, so code that tracks a touch cannot
  // count on an end event across a scene change.
  EXPECT_EQ(got, (Names{"began", "ping"}));

  for (int i = 0; i < 60 && transitionOnStage(); ++i) step();
  director()->queueKeyReleased(KeyCode::Back);
  director()->queueTouchBegan(Vec2(1, 1));
  step();
  // Input flows again after the transition, and nothing dropped during it is delivered late.
  EXPECT_EQ(got, (Names{"began", "ping", "key", "began"}));
}

TEST_F(TransitionTest, BothScenesRunAndDrawWhileItPlays) {
  buildStack({"O"});
  Scene* outgoing = director()->getRunningScene();
  auto* outgoingMarker = OffsetMarker::create();
  outgoing->addChild(outgoingMarker);
  auto* incoming = HookScene::create("I");
  auto* incomingMarker = OffsetMarker::create();
  incoming->addChild(incomingMarker);
  auto* transition = TransitionSlideInFromRight::create(1.0f, incoming);
  director()->pushScene(transition);
  // Thirty frames bring a one-second transition to progress 0.5.
  step(30);
  ASSERT_EQ(incomingMarker->offsets.size(), 30u);
  EXPECT_EQ(outgoingMarker->offsets.size(), 30u);
  // The slide is eased as p × (2 - p), which gives 0.75 at half time. The incoming scene is then
  // 640 × 0.25 = 160 from its place, and the outgoing one has moved 480 to the left.
  const float e = 0.5f * (2.f - 0.5f);
  EXPECT_NEAR(incomingMarker->offsets.back().x, 640 * (1 - e), 1e-2);
  EXPECT_NEAR(outgoingMarker->offsets.back().x, -640 * e, 1e-2);
  EXPECT_TRUE(outgoingMarker->isRunning());
  for (int i = 0; i < 100 && transitionOnStage(); ++i) step();
  // Properties are back as they were, so the covered scene is intact when popped back.
  EXPECT_EQ(outgoing->position(), Vec2::Zero);
  EXPECT_TRUE(outgoing->isVisible());
  director()->popScene();
  step();
  // The newest offset comes from the frame after the pop, so the revealed scene is really drawn at
  // its old place, not just marked as being there.
  EXPECT_NEAR(outgoingMarker->offsets.back().x, 0, 1e-4);
}

// Picture parameters of each kind at a given progress, on the 640 × 960 window.
struct PictureCase {
  const char* label;
  float t;
  // Returning plain numbers lets kinds with quite different properties share one table and one
  // comparison.
  std::function<std::vector<float>(float)> measure;  // makes the kind, sets t, reads numbers
  std::vector<float> expected;
};

void PrintTo(const PictureCase& row, std::ostream* out) { *out << row.label; }

// Makes a transition of the given kind around an empty scene and sets its progress by hand. It is
// never put on stage, so the picture depends on the progress alone.
template <typename T>
T* at(float t) {
  T* transition = T::create(1.0f, Scene::create());
  transition->setProgress(t);
  return transition;
}

std::vector<float> rectValues(const Rect& r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }

class TransitionPicture : public DirectorTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(TransitionPicture, MatchesTheKindsPicture) {
  const PictureCase& row = GetParam();
  const std::vector<float> got = row.measure(row.t);
  // Both lists are indexed together below, so a difference in length has to stop the test first.
  ASSERT_EQ(got.size(), row.expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], row.expected[i], 1e-3) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TransitionPicture,
    ::testing::Values(
        PictureCase{"MoveInStart", 0.f,
                    [](float t) {
                      Vec2 o = at<TransitionMoveInFromBottom>(t)->incomingOffset();
                      return std::vector<float>{o.x, o.y};
                    },
                    {0, -960}},
        PictureCase{"MoveInHalf", 0.5f,
                    [](float t) {
                      // Eased as in the slide: at 0.5 a quarter of the way is left, 960 × 0.25 =
                      // 240 below the window.
                      Vec2 o = at<TransitionMoveInFromBottom>(t)->incomingOffset();
                      return std::vector<float>{o.x, o.y};
                    },
                    {0, -240}},
        PictureCase{"SlideHalf", 0.5f,
                    [](float t) {
                      auto* s = at<TransitionSlideInFromRight>(t);
                      return std::vector<float>{s->incomingOffset().x, s->outgoingOffset().x};
                    },
                    {160, -480}},
        PictureCase{"SlideEnd", 1.f,
                    [](float t) {
                      auto* s = at<TransitionSlideInFromRight>(t);
                      return std::vector<float>{s->incomingOffset().x, s->outgoingOffset().x};
                    },
                    {0, -640}},
        PictureCase{"GrowHalf", 0.5f,
                    [](float t) { return rectValues(at<TransitionGrowFromCentre>(t)->incomingArea()); },
                    {160, 240, 320, 480}},
        PictureCase{"WipeQuarter", 0.25f,
                    [](float t) { return rectValues(at<TransitionWipeUp>(t)->incomingArea()); },
                    {0, 0, 640, 240}},
        PictureCase{"RadialQuarter", 0.25f,
                    [](float t) {
                      // The sweep is linear, a quarter of 360 degrees. Both directions report a
                      // positive angle, so the sign does not tell them apart.
                      return std::vector<float>{at<TransitionRadialSweepCW>(t)->sweptDegrees(),
                                                at<TransitionRadialSweepCCW>(t)->sweptDegrees()};
                    },
                    {90, 90}},
        PictureCase{"TilesAtStart", 0.f,
                    [](float t) {
                      auto* f = at<TransitionTileFadeTopRight>(t);
                      return std::vector<float>{f->tileAlpha(0, 0), f->tileAlpha(15, 23)};
                    },
                    {1, 1}},
        // Bottom-left tile centre c = (1/32 + 1/48) / 2; top-right c = (31/32 + 47/48) / 2.
        PictureCase{"TilesWaveFromBottomLeft", 0.3f,
                    [](float t) {
                      // A tile starts to fade at 0.75 × c and takes 0.25 to vanish. At 0.3 the
                      // first tile is gone and the top-right one, which starts near 0.73, is
                      // untouched. Tile (8, 0) has c = 0.276 and starts at 0.207, so its alpha is
                      // 1 - 0.093 / 0.25, about 0.63.
                      auto* f = at<TransitionTileFadeTopRight>(t);
                      return std::vector<float>{f->tileAlpha(0, 0), f->tileAlpha(15, 23), f->tileAlpha(8, 0)};
                    },
                    {0, 1, 1.f - std::clamp((0.3f - 0.75f * ((8.5f / 16 + 0.5f / 24) / 2)) / 0.25f, 0.f, 1.f)}},
        PictureCase{"TilesAllGone", 1.f,
                    [](float t) {
                      auto* f = at<TransitionTileFadeTopRight>(t);
                      return std::vector<float>{f->tileAlpha(0, 0), f->tileAlpha(15, 23)};
                    },
                    {0, 0}},
        PictureCase{"TileGeometry", 0.f,
                    [](float t) { return rectValues(at<TransitionTileFadeTopRight>(t)->tileArea(15, 23)); },
                    {600, 920, 40, 40}},
        PictureCase{"RowsQuarter", 0.25f,
                    [](float t) {
                      // Neighbouring rows move in opposite directions. The motion eases in over
                      // the first half: 2 × 0.25 × 0.25 = 0.125 of the width of 640 is 80.
                      auto* s = at<TransitionSplitRows>(t);
                      return std::vector<float>{s->rowOffset(0).x, s->rowOffset(1).x, s->rowOffset(2).x};
                    },
                    {80, -80, 80}},
        PictureCase{"RowsThreeQuarters", 0.75f,
                    [](float t) {
                      // The second half eases out and mirrors the first: 1 - 0.125 = 0.875 of 640
                      // is 560.
                      auto* s = at<TransitionSplitRows>(t);
                      return std::vector<float>{s->rowOffset(0).x, s->rowOffset(1).x, s->rowOffset(2).x};
                    },
                    {560, -560, 560}}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace engine::test
