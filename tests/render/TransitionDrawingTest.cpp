/*
 * Freezes scene transitions at a chosen progress and checks which scene shows at selected pixels.
 * Each table row carries a factory for one transition, a progress value and the expected colours,
 * and a single test body runs them all. The incoming red scene goes in when the transition is made
 * and the outgoing green one through begin; after that the progress is set and one frame is drawn.
 * The first table covers transitions that move scenes, the second those that mask or fade them.
 */
#include <functional>

#include "engine/runtime/Transitions.h"
#include "engine/runtime/View.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "tests/render/RenderFixture.h"

namespace engine::test {
namespace {

// O is all green, I all red, on a 64 x 64 window; each row checks points of the picture.
struct TransitionCase {
  const char* name;
  // Transitions are built inside the test and not in the table, because the table is set up before
  // the fixture exists.
  std::function<TransitionScene*(Scene* incoming)> make;
  // The progress before easing. A transition applies its own curve to it, so 0.5 becomes 0.75 for
  // the move-in row.
  float progress;
  // Expected colours can be mixes of both scenes. Green at alpha 0.422 over red gives 255 * 0.578
  // = 147 red and 255 * 0.422 = 108 green.
  std::vector<std::pair<Vec2, Rgba8>> expected;
};

Scene* filledScene(Rgba8 color) {
  Scene* scene = Scene::create();
  // The layer is created without a size. The probed points, which reach from (1, 1) to (62, 62),
  // rely on it filling the window.
  scene->addChild(ColorLayer::create(color));
  return scene;
}

void PrintTo(const TransitionCase& c, std::ostream* out) { *out << c.name; }

class TransitionDrawing : public RenderTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionDrawing, ShowsBothScenesThroughItsMask) {
  const TransitionCase& c = GetParam();
  View* view = View::createWithFrame("test", Size(kFrameWidth, kFrameHeight));
  Director::getInstance()->setView(view);
  // With the design size equal to the frame size, one point is one pixel, so the points in the
  // table serve directly as pixel coordinates.
  view->setDesignResolutionSize(kFrameWidth, kFrameHeight, ResolutionPolicy::NoBorder);
  TransitionScene* transition = c.make(filledScene(kRed));
  ASSERT_TRUE(transition);
  transition->begin(filledScene(kGreen));
  transition->setProgress(c.progress);
  drawFrame(transition);
  for (const auto& [point, color] : c.expected) {
    // The tolerance of 4 leaves room for rounding where a tile is half faded and the two colours
    // blend.
    EXPECT_TRUE(near(pixel(static_cast<int>(point.x), static_cast<int>(point.y)), color, 4))
        << "at (" << point.x << ", " << point.y << ")";
  }
  // Nothing here runs the transition to its end, so the test lets go of both scenes itself.
  transition->releaseScenes();
}

// Wraps the static create of a transition class in a common function type, so one table can hold
// many classes. The duration is a plain 1 because the test sets the progress by hand.
template <typename T>
std::function<TransitionScene*(Scene*)> maker() {
  return [](Scene* incoming) { return T::create(1.f, incoming); };
}

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique
// within a suite, so the names in the tables have to follow that.
std::string caseName(const ::testing::TestParamInfo<TransitionCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Offsets, TransitionDrawing,
                         ::testing::Values(
                             // e(0.5) = 0.75: I 16 below its place.
                             TransitionCase{"MoveInFromBottom",
                                            maker<TransitionMoveInFromBottom>(),
                                            0.5f,
                                            {{{32, 40}, kRed}, {{32, 56}, kGreen}}},
                             // I from x = 16, O pushed to -48.
                             TransitionCase{"SlideInFromRight",
                                            maker<TransitionSlideInFromRight>(),
                                            0.5f,
                                            {{{40, 32}, kRed}, {{8, 32}, kGreen}}}),
                         caseName);

// These draw through the renderer's clip and layer hooks (pushClipRect, pushClipSector,
// pushLayer / popLayer).
INSTANTIATE_TEST_SUITE_P(
    Masks, TransitionDrawing,
    ::testing::Values(
        TransitionCase{"GrowFromCentre",
                       maker<TransitionGrowFromCentre>(),
                       0.5f,
                       {{{32, 32}, kRed}, {{20, 44}, kRed}, {{8, 8}, kGreen}, {{56, 32}, kGreen}}},
        TransitionCase{"RadialSweepClockwise",
                       maker<TransitionRadialSweepCW>(),
                       0.25f,
                       {{{48, 48}, kRed}, {{16, 48}, kGreen}, {{48, 16}, kGreen}, {{16, 16}, kGreen}}},
        TransitionCase{"RadialSweepCounterClockwise",
                       maker<TransitionRadialSweepCCW>(),
                       0.5f,
                       {{{16, 48}, kRed}, {{16, 16}, kRed}, {{48, 48}, kGreen}, {{48, 16}, kGreen}}},
        TransitionCase{"WipeUp", maker<TransitionWipeUp>(), 0.5f, {{{32, 16}, kRed}, {{32, 48}, kGreen}}},
        // Bottom-left tiles are gone at t = 0.5, top-right ones still whole.
        TransitionCase{"TileFadeTopRight",
                       maker<TransitionTileFadeTopRight>(),
                       0.5f,
                       {{{1, 1}, kRed}, {{62, 62}, kGreen}}},
        // Tile (7, 11): c = 0.474, p = 0.578, so O shows at alpha 0.422.
        TransitionCase{"TileFadeHalfwayTile",
                       maker<TransitionTileFadeTopRight>(),
                       0.5f,
                       {{{30, 30}, Rgba8(147, 108, 0, 255)}}},
        // q(0.5) = 0.5: rows move by 32, rows 0 and 2 right, row 1 left.
        TransitionCase{"SplitRows",
                       maker<TransitionSplitRows>(),
                       0.5f,
                       {{{10, 10}, kRed},
                        {{40, 10}, kGreen},
                        {{10, 32}, kGreen},
                        {{40, 32}, kRed},
                        {{10, 54}, kRed},
                        {{40, 54}, kGreen}}}),
    caseName);

}  // namespace
}  // namespace engine::test
