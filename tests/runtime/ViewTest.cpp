/*
 * Checks how a View maps between frame pixels and design points. The parameterised suite derives a
 * design size from each of its frames with the same aspect-preserving rule and expects the whole
 * window to stay visible. The plain tests cover the state before a design size is set, a design
 * that overflows the frame, and the default frame that create uses.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/View.h"

namespace engine {
namespace {

struct FitCase {
  Size frame;
  Size expected;  // window = visible size for the game's aspect-preserving choice
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FitCase;
// a failing case is then shown as 960x640.
void PrintTo(const FitCase& row, std::ostream* out) { *out << row.frame.width << "x" << row.frame.height; }

class ViewFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ViewFit, AspectPreservingDesignFillsTheFrame) {
  const FitCase& row = GetParam();
  RefPtr<View> view(View::createWithFrame("test", row.frame));
  // Taking the smaller ratio keeps the design at least 640 wide and 960 high: 1536x2048 gives
  // min(2.4, 2.133) = 2.133, hence a 720x960 design.
  const float fit = std::min(row.frame.width / 640, row.frame.height / 960);
  // The design has the frame's own aspect, so both axis ratios equal fit and NoBorder has nothing
  // to crop; that is why the visible origin is expected at zero.
  view->setDesignResolutionSize(row.frame.width / fit, row.frame.height / fit, ResolutionPolicy::NoBorder);

  EXPECT_NEAR(view->getWindowSize().width, row.expected.width, 0.01);
  EXPECT_NEAR(view->getWindowSize().height, row.expected.height, 0.01);
  EXPECT_NEAR(view->getVisibleSize().width, row.expected.width, 0.01);
  EXPECT_NEAR(view->getVisibleSize().height, row.expected.height, 0.01);
  EXPECT_NEAR(view->getVisibleOrigin().x, 0, 1e-3);
  EXPECT_NEAR(view->getVisibleOrigin().y, 0, 1e-3);
  EXPECT_NEAR(view->scale(), fit, 1e-5);

  // Pixels have their origin top left; design points bottom left.
  const Vec2 topLeft = view->pixelToDesign(Vec2(0, 0));
  EXPECT_NEAR(topLeft.x, 0, 1e-3);
  EXPECT_NEAR(topLeft.y, row.expected.height, 0.01);
  const Vec2 bottomRight = view->pixelToDesign(Vec2(row.frame.width, row.frame.height));
  EXPECT_NEAR(bottomRight.x, row.expected.width, 0.01);
  EXPECT_NEAR(bottomRight.y, 0, 1e-3);
  const Vec2 back = view->designToPixel(view->pixelToDesign(Vec2(123, 456)));
  EXPECT_NEAR(back.x, 123, 1e-2);
  EXPECT_NEAR(back.y, 456, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Frames, ViewFit,
                         ::testing::Values(FitCase{Size(640, 960), Size(640, 960)},
                                           FitCase{Size(1080, 1920), Size(640, 1137.78f)},
                                           FitCase{Size(1536, 2048), Size(720, 960)},
                                           FitCase{Size(960, 640), Size(1440, 960)}));

TEST(View, BeforeADesignResolutionTheFrameIsTheWindow) {
  RefPtr<View> view(View::createWithFrame("test", Size(1080, 1920)));
  EXPECT_EQ(view->getWindowSize(), Size(1080, 1920));
  EXPECT_EQ(view->getVisibleSize(), Size(1080, 1920));
  EXPECT_EQ(view->getVisibleOrigin(), Vec2(0, 0));
  // The scale is 1 here and just y flips: 1920 - 20 = 1900.
  EXPECT_EQ(view->pixelToDesign(Vec2(10, 20)), Vec2(10, 1900));
}

TEST(View, OverflowIsCroppedAroundTheCentre) {
  // s = max(640 / 640, 960 / 1136) = 1: the design is taller than the frame.
  RefPtr<View> view(View::createWithFrame("test", Size(640, 960)));
  view->setDesignResolutionSize(640, 1136, ResolutionPolicy::NoBorder);
  EXPECT_EQ(view->getWindowSize(), Size(640, 1136));
  EXPECT_EQ(view->getVisibleSize(), Size(640, 960));
  // The overflow of 1136 - 960 = 176 points is split evenly, so 88 are hidden at the bottom and
  // the frame's top edge lies at 88 + 960 = 1048.
  EXPECT_EQ(view->getVisibleOrigin(), Vec2(0, 88));
  EXPECT_EQ(view->pixelToDesign(Vec2(0, 0)), Vec2(0, 1048));
  EXPECT_EQ(view->pixelToDesign(Vec2(640, 960)), Vec2(640, 88));
}

TEST(View, CreateUsesTheHostsDefaultFrame) {
  // The default frame is static state that outlives the test, so it is put back at the end; EXPECT
  // checks do not return early and cannot skip that.
  const Size saved = View::defaultFrameSize();
  View::setDefaultFrameSize(Size(1536, 2048));
  RefPtr<View> view(View::create("My Game"));
  EXPECT_EQ(view->name(), "My Game");
  EXPECT_EQ(view->getFrameSize(), Size(1536, 2048));
  View::setDefaultFrameSize(saved);
}

}  // namespace
}  // namespace engine
