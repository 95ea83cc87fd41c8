/*
 * Checks the sprite button as a touch target: when a press calls its owner, which feedback it
 * shows meanwhile, and when a touch passes to what lies below. The fixture builds a button whose
 * callback records the sender, and the tests steer touches at it by scene coordinates. The
 * parameterized suite covers the ways a press can end; the other tests look at feedback, disabling
 * and the scaled hit area.
 */
#include "../widgets/WidgetFixture.h"
#include "widgets/SpriteButton.h"

using engine::Rgb8;
using engine::Vec2;

namespace {

class SpriteButtonTest : public WidgetFixture {
 protected:
  // A 100 x 100 button centred at (200, 200).
  SpriteButton* addButton(bool tint) {
    // The callback captures the fixture, so the button must not be pressed after the fixture has
    // gone. The last argument chooses the feedback: true for the grey tint, false for the
    // enlargement.
    SpriteButton* button = SpriteButton::createWithTexture(
        square(100), [this](engine::Object* sender) { senders.push_back(sender); }, true, tint);
    button->setPosition(Vec2(200, 200));
    scene->addChild(button, 1);
    return button;
  }
  // The cancellation is only queued, so a frame has to run before the button can react to it.
  void cancel() {
    engine::Director::getInstance()->queueTouchCancelled();
    frames(1);
  }
  // One entry for each call, so the size counts the calls and the entry tells who sent it.
  std::vector<engine::Object*> senders;
};

TEST_F(SpriteButtonTest, AMissingPictureMakesNoButton) {
  EXPECT_EQ(SpriteButton::create(
                "images/none/such.png", [](engine::Object*) {}, true, true),
            nullptr);
}

struct PressCase {
  const char* what;
  bool tint;
  std::vector<Vec2> path;  // down, moves, then the end of the touch
  bool cancelled;
  bool calls;
};

class SpriteButtonPressTest : public SpriteButtonTest, public ::testing::WithParamInterface<PressCase> {};

// Only a press that ends on the button calls it, once, with the button; a cancelled one never.
TEST_P(SpriteButtonPressTest, CallsOnlyForAPressThatEndsOnIt) {
  // The case is taken by reference, which spares a copy of its path.
  const PressCase& c = GetParam();
  SpriteButton* button = addButton(c.tint);
  down(c.path.front().x, c.path.front().y);
  // Sends the points between the first and the last. With two points the loop does not run, as 1 +
  // 1 < 2 is false; with three it sends one move.
  for (size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i].x, c.path[i].y);
  if (c.cancelled) {
    // A cancellation carries no position, so the last point of the path is not used here.
    cancel();
  } else {
    up(c.path.back().x, c.path.back().y);
  }
  EXPECT_EQ(senders.size(), c.calls ? 1u : 0u) << c.what;
  if (c.calls) {
    EXPECT_EQ(senders[0], button);
  }
  EXPECT_EQ(belowBegins, 0) << c.what;  // swallowed
}

// The button covers 150 to 250 on both axes, so (400, 200) is off it and (200, 210) on it. The
// slide that comes back still calls, since the place of the release decides.
INSTANTIATE_TEST_SUITE_P(
    Presses, SpriteButtonPressTest,
    ::testing::Values(
        PressCase{"release inside", true, {{200, 200}, {210, 200}}, false, true},
        PressCase{"slide off, release outside", true, {{200, 200}, {400, 200}, {400, 200}}, false, false},
        PressCase{"slide off and back", false, {{200, 200}, {400, 200}, {200, 210}}, false, true},
        PressCase{"cancelled on the button", true, {{200, 200}, {205, 200}, {205, 200}}, true, false}));

TEST_F(SpriteButtonTest, TheGreyTintShowsWhilePressedAndTheOwnersColourComesBack) {
  SpriteButton* button = addButton(true);
  button->setScale(0.8f);
  button->setColor(Rgb8(250, 200, 100));
  down(200, 200);
  EXPECT_EQ(button->color(), SpriteButton::kPressedGrey);
  EXPECT_FLOAT_EQ(button->scale(), 0.8f);
  up(200, 200);
  EXPECT_EQ(button->color(), Rgb8(250, 200, 100));
  EXPECT_FLOAT_EQ(button->scale(), 0.8f);
}

// Different x and y scales show that both are kept and restored separately. While pressed, the
// scale equals kPressedScale itself and is not multiplied by the owner's 0.8.
TEST_F(SpriteButtonTest, TheEnlargementShowsWhilePressedAndTheOwnersScaleComesBackOnEveryEnd) {
  SpriteButton* button = addButton(false);
  button->setScale(0.8f, 0.6f);
  down(200, 200);
  EXPECT_FLOAT_EQ(button->scale(), SpriteButton::kPressedScale);
  EXPECT_EQ(button->color(), Rgb8::White);
  move(400, 200);  // off: the feedback goes and stays gone
  EXPECT_FLOAT_EQ(button->scaleX(), 0.8f);
  EXPECT_FLOAT_EQ(button->scaleY(), 0.6f);
  // Sliding back does not bring the enlargement again, although a release here still ends on the
  // button.
  move(200, 200);
  EXPECT_FLOAT_EQ(button->scaleX(), 0.8f);
  up(200, 200);
  down(200, 200);
  cancel();
  EXPECT_FLOAT_EQ(button->scaleX(), 0.8f);
  EXPECT_FLOAT_EQ(button->scaleY(), 0.6f);
}

TEST_F(SpriteButtonTest, ADisabledOrHiddenButtonLetsTheTouchThrough) {
  SpriteButton* button = addButton(true);
  button->setEnable(false);
  tap(200, 200);
  EXPECT_EQ(belowBegins, 1);
  // Enabled again first, so that being hidden is the only reason for the second touch to pass
  // through.
  button->setEnable(true);
  button->setVisible(false);
  tap(200, 200);
  EXPECT_EQ(belowBegins, 2);
  EXPECT_TRUE(senders.empty());
}

// Whether the button is enabled matters when the press begins; a press already under way runs to
// its end.
TEST_F(SpriteButtonTest, DisablingDuringAPressStillLetsItCall) {
  SpriteButton* button = addButton(true);
  down(200, 200);
  button->setEnable(false);
  up(200, 200);
  EXPECT_EQ(senders.size(), 1u);
}

TEST_F(SpriteButtonTest, TheHitAreaTurnsWithTheButton) {
  SpriteButton* button = addButton(true);
  button->setScale(2.0f);
  // At scale 2 the button reaches from 100 to 300, so 290 hits; unscaled it would end at 250. The
  // press point is reported in scene coordinates, not relative to the button.
  tap(290, 200);  // inside only because of the scale
  EXPECT_EQ(senders.size(), 1u);
  EXPECT_EQ(button->getPressPoint(), Vec2(290, 200));
}

}  // namespace
