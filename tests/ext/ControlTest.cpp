/*
 * Plays touch gestures on a button and a slider and compares what their handlers receive with an
 * exact, ordered log. The fixture puts one button on the stage and its handler appends a short
 * name for each event to a shared list. That list gathers over several gestures, so a test clears
 * it before it starts a new expectation. Coordinates are chosen against the button's box, x 150 to
 * 250 and y 175 to 225.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/ScrollView.h"
#include "engine/ext/Slider.h"

namespace uitest {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// newly added event. A value that matches no single case, such as two events combined, gives "?".
const char* eventName(ext::ControlEvent event) {
  switch (event) {
    case ext::kTouchDown:
      return "down";
    case ext::kDragInside:
      return "dragInside";
    case ext::kDragOutside:
      return "dragOutside";
    case ext::kDragEnter:
      return "enter";
    case ext::kDragExit:
      return "exit";
    case ext::kTouchUpInside:
      return "upInside";
    case ext::kTouchUpOutside:
      return "upOutside";
    case ext::kTouchCancel:
      return "cancel";
    case ext::kValueChanged:
      return "value";
  }
  return "?";
}

// A 100 × 50 control button centred at (200, 200).
class ControlTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    writePicture("exit.png", 100, 50);
    button = ext::ControlButton::create("exit.png");
    button->setPosition(200, 200);
    stage->addChild(button);
    // Events combine as bits of a mask; 0x1ff sets the nine lowest.
    button->addHandler(0x1ffu, [this](ext::Control* sender, ext::ControlEvent event) {
      EXPECT_EQ(sender, button);
      events.push_back(eventName(event));
    });
  }

  ext::ControlButton* button = nullptr;
};

// The title is centred in the preferred size, not in the picture: half of 160 × 60 is (80, 30).
// Adding it must not change the size that was set.
TEST_F(ControlTest, PreferredSizeIsThePicturesUntilSet) {
  EXPECT_EQ(button->preferredSize(), Size(100, 50));
  EXPECT_EQ(button->contentSize(), Size(100, 50));
  button->setPreferredSize(Size(160, 60));
  EXPECT_EQ(button->contentSize(), Size(160, 60));
  EXPECT_EQ(button->background()->preferredSize(), Size(160, 60));
  EXPECT_EQ(button->titleLabel(), nullptr);
  button->setTitle("Close");
  ASSERT_NE(button->titleLabel(), nullptr);
  EXPECT_EQ(button->titleLabel()->position(), Vec2(80, 30));
  EXPECT_EQ(button->contentSize(), Size(160, 60));
}

// Crossing the edge sends two events, the crossing first: the drag to x 400 gives "exit" then
// "dragOutside", and the return to 205 gives "enter" then "dragInside".
TEST_F(ControlTest, ReleaseInsideOutsideAndCancel) {
  press(200, 200);
  EXPECT_TRUE(button->isHighlighted());
  drag(210, 200);
  drag(400, 200);
  EXPECT_FALSE(button->isHighlighted());
  drag(205, 200);
  lift(205, 200);
  EXPECT_THAT(events,
              ElementsAre("down", "dragInside", "exit", "dragOutside", "enter", "dragInside", "upInside"));

  events.clear();
  press(200, 200);
  lift(400, 200);
  EXPECT_THAT(events, ElementsAre("down", "upOutside"));

  events.clear();
  press(200, 200);
  systemCancel();
  EXPECT_THAT(events, ElementsAre("down", "cancel"));
}

// Removing by mask leaves the other events registered. The later three gestures share one log,
// which must stay empty: disabled, invisible, and pressed outside the box.
TEST_F(ControlTest, RemovedHandlersAndRefusedTouches) {
  button->removeHandlers(ext::kTouchDown | ext::kDragInside);
  press(200, 200);
  drag(201, 200);
  lift(201, 200);
  EXPECT_THAT(events, ElementsAre("upInside"));

  events.clear();
  button->setEnabled(false);
  press(200, 200);
  lift(200, 200);
  button->setEnabled(true);
  button->setVisible(false);
  press(200, 200);
  lift(200, 200);
  button->setVisible(true);
  press(400, 400);
  lift(400, 400);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(ControlTest, ClaimsOnlyInsideAnEnclosingScrollView) {
  ext::ScrollView* strip = ext::ScrollView::create(Size(300, 100));
  strip->setPosition(0, 150);
  stage->addChild(strip);
  // The retain holds the button while it has no parent; the release balances it once the strip has
  // taken the button.
  button->retain();
  button->removeFromParent(false);
  strip->addChild(button);
  button->release();
  button->setPosition(320, 50);  // world x 270…370: partly outside the 300-point view
  press(350, 200);
  lift(350, 200);
  EXPECT_THAT(events, IsEmpty());
  press(290, 200);
  lift(290, 200);
  EXPECT_THAT(events, ElementsAre("down", "upInside"));
}

// The track runs from x 100 to 300, so a finger at 150 gives 50 / 200 = 0.25, one at 250 gives
// 0.75, and one at 400 would give 1.5 and is held at 1.
TEST_F(ControlTest, SliderClampsAndFollowsTheFinger) {
  writePicture("track.png", 200, 20);
  writePicture("fill.png", 200, 20);
  writePicture("thumb.png", 20, 20);
  ext::Slider* slider = ext::Slider::create("track.png", "fill.png", "thumb.png");
  slider->setAnchor(Vec2(0, 0));
  slider->setPosition(100, 600);
  stage->addChild(slider);
  std::vector<float> values;
  slider->addHandler(ext::kValueChanged, [&values](ext::Control* sender, ext::ControlEvent) {
    values.push_back(static_cast<ext::Slider*>(sender)->getValue());
  });
  EXPECT_EQ(slider->minimumValue(), 0.f);
  EXPECT_EQ(slider->maximumValue(), 1.f);
  slider->setValue(2.f);
  EXPECT_EQ(slider->getValue(), 1.f);
  slider->setValue(-1.f);
  EXPECT_EQ(slider->getValue(), 0.f);
  // Drops anything reported by the setValue calls above, so that just the gesture is compared.
  values.clear();

  press(150, 610);
  drag(250, 610);
  drag(400, 610);  // past the end
  lift(400, 610);
  EXPECT_THAT(values, ElementsAre(0.25f, 0.75f, 1.f));
  EXPECT_EQ(slider->thumb()->position().x, 200.f);
}

}  // namespace
}  // namespace uitest
