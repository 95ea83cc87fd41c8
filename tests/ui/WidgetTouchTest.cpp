/*
 * Sends simulated touches into a three-level widget tree and checks which phases reach the
 * button's handler, and in what order. The fixture builds root, box and button and installs a
 * recorder; a test then changes the tree, sends press, drag and lift, and compares the events
 * list. One table changes the tree before the touch starts, the other from inside the handler
 * while it runs. The remaining tests cover cancelling, swallowing, scene changes, re-parenting and
 * the button's looks, size and zoom.
 */
#include <gmock/gmock.h>

#include <functional>

#include "UiFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace uitest {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Events = std::vector<std::string>;

// A root panel holding a box panel holding a 120 × 60 button centred at (320, 480) in the world.
class WidgetTouchTest : public UiTest {
 public:
  // The base runs first, since stage and the resource folder for the pictures are set up there.
  // The offsets add up to the button's world place, 120 + 200 = 320 and 280 + 200 = 480, so it
  // covers x 260 to 380 and y 450 to 510.
  void SetUp() override {
    UiTest::SetUp();
    writePicture("btn.png", 120, 60);
    writePicture("btn_down.png", 120, 60);
    writePicture("btn_off.png", 120, 60);
    root = ui::Panel::create();
    root->setName("root");
    root->setContentSize(Size(640, 960));
    box = ui::Panel::create();
    box->setName("box");
    box->setContentSize(Size(400, 400));
    box->setPosition(120, 280);
    button = ui::Button::create("btn.png", "btn_down.png", "btn_off.png");
    button->setName("btn");
    button->setPosition(200, 200);
    box->addChild(button);
    root->addChild(box);
    stage->addChild(root);
    record(button);
  }

  void tap(float x = 320, float y = 480) {
    press(x, y);
    lift(x, y);
  }

  // These are public, unlike the base's members, because the lambdas in the case tables reach them
  // from outside the class.
  ui::Panel* root = nullptr;
  ui::Panel* box = nullptr;
  ui::Button* button = nullptr;
};

struct ClaimCase {
  const char* label;
  std::function<void(WidgetTouchTest&)> setUp;
  Vec2 at;
  Events expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// struct; failures then print the label instead of raw bytes.
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.label; }

class WidgetClaims : public WidgetTouchTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(WidgetClaims, NewTouches) {
  const ClaimCase& c = GetParam();
  c.setUp(*this);
  tap(c.at.x, c.at.y);
  EXPECT_EQ(events, c.expected) << c.label;
}

const Events kTapped{"btn.began", "btn.ended"};

// The border case taps the exact lower left corner of the button, and x 390 misses its right edge
// by ten. A root at opacity 0 still lets the button be tapped, while a disabled root does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetClaims,
    ::testing::Values(
        ClaimCase{"plain", [](WidgetTouchTest&) {}, {320, 480}, kTapped},
        ClaimCase{"border counts", [](WidgetTouchTest&) {}, {260, 450}, kTapped},
        ClaimCase{"outside", [](WidgetTouchTest&) {}, {390, 480}, {}},
        ClaimCase{"hidden ancestor", [](WidgetTouchTest& t) { t.box->setVisible(false); }, {320, 480}, {}},
        ClaimCase{"hidden itself", [](WidgetTouchTest& t) { t.button->setVisible(false); }, {320, 480}, {}},
        ClaimCase{"disabled root", [](WidgetTouchTest& t) { t.root->setEnabled(false); }, {320, 480}, {}},
        ClaimCase{"disabled button", [](WidgetTouchTest& t) { t.button->setEnabled(false); }, {320, 480}, {}},
        ClaimCase{"opacity 0", [](WidgetTouchTest& t) { t.root->setOpacity(0); }, {320, 480}, kTapped},
        ClaimCase{"outside a clipping ancestor",
                  [](WidgetTouchTest& t) {
                    // The box starts at x 120, so a width of 200 cuts the button off at x 320. The
                    // tap at 330 is on the button but beyond the cut; the next case taps at 310,
                    // on the visible part.
                    t.box->setClipping(true);
                    t.box->setContentSize(Size(200, 400));
                  },
                  {330, 480},
                  {}},
        ClaimCase{"inside a clipping ancestor",
                  [](WidgetTouchTest& t) {
                    t.box->setClipping(true);
                    t.box->setContentSize(Size(200, 400));
                  },
                  {310, 480},
                  kTapped},
        ClaimCase{
            "touch-disabled", [](WidgetTouchTest& t) { t.button->setTouchEnabled(false); }, {320, 480}, {}},
        ClaimCase{"0 x 0", [](WidgetTouchTest& t) { t.button->setContentSize(Size()); }, {320, 480}, {}},
        ClaimCase{"root re-enabled",
                  [](WidgetTouchTest& t) {
                    t.root->setEnabled(false);
                    t.root->setEnabled(true);
                  },
                  {320, 480},
                  kTapped}));

struct MidTouchCase {
  const char* label;
  // Runs inside the handler at the phase given.
  ui::TouchPhase when;
  std::function<void(WidgetTouchTest&)> act;
  Vec2 releaseAt;
  Events expected;
};

void PrintTo(const MidTouchCase& c, std::ostream* os) { *os << c.label; }

class WidgetMidTouch : public WidgetTouchTest, public ::testing::WithParamInterface<MidTouchCase> {};

TEST_P(WidgetMidTouch, ClaimedTouchesKeepGoing) {
  const MidTouchCase& c = GetParam();
  bool acted = false;
  // Replaces the recorder from SetUp, so it has to log the phase itself. It refers to locals of
  // this body and may be called only while the body runs.
  button->setTouchHandler([this, &c, &acted](ui::Widget*, ui::TouchPhase phase) {
    // Indexed by the enum's value, so the names must keep the order of TouchPhase.
    static const char* const kNames[] = {"began", "moved", "ended", "cancelled"};
    events.push_back(std::string("btn.") + kNames[static_cast<int>(phase)]);
    // The event is logged before the action, so the phase that triggers a change is in the list.
    // Setting acted first keeps a nested or repeated call from running the action again.
    if (phase == c.when && !acted) {
      acted = true;
      c.act(*this);
    }
  });
  press(320, 480);
  drag(322, 482);
  lift(c.releaseAt.x, c.releaseAt.y);
  EXPECT_EQ(events, c.expected) << c.label;
}

// Whether the button may be touched is settled when the touch begins: disabling or hiding it later
// still lets moved and ended through. The release point picks the last phase: (322, 482) is on the
// button, (500, 482) is past its right edge and gives cancelled. Removing the button ends the
// stream with no cancelled.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetMidTouch,
    ::testing::Values(MidTouchCase{"root disabled in began",
                                   ui::TouchPhase::Began,
                                   [](WidgetTouchTest& t) { t.root->setEnabled(false); },
                                   {322, 482},
                                   {"btn.began", "btn.moved", "btn.ended"}},
                      MidTouchCase{"hidden in moved",
                                   ui::TouchPhase::Moved,
                                   [](WidgetTouchTest& t) { t.button->setVisible(false); },
                                   {322, 482},
                                   {"btn.began", "btn.moved", "btn.ended"}},
                      MidTouchCase{"touch-disabled in began",
                                   ui::TouchPhase::Began,
                                   [](WidgetTouchTest& t) { t.button->setTouchEnabled(false); },
                                   {322, 482},
                                   {"btn.began", "btn.moved", "btn.ended"}},
                      MidTouchCase{"release outside",
                                   ui::TouchPhase::Began,
                                   [](WidgetTouchTest&) {},
                                   {500, 482},
                                   {"btn.began", "btn.moved", "btn.cancelled"}},
                      MidTouchCase{"removed in began",
                                   ui::TouchPhase::Began,
                                   [](WidgetTouchTest& t) { t.button->removeFromParent(); },
                                   {322, 482},
                                   {"btn.began"}},
                      MidTouchCase{"root removed in ended",
                                   ui::TouchPhase::Ended,
                                   [](WidgetTouchTest& t) { t.root->removeFromParent(); },
                                   {322, 482},
                                   {"btn.began", "btn.moved", "btn.ended"}}));

// The highlight follows the finger across the edge at x 380, while moved is sent on either side.
// The last drag is back on the button, so the final cancelled comes from the system, not from a
// release outside.
TEST_F(WidgetTouchTest, MovesAndSystemCancel) {
  press(320, 480);
  drag(330, 480);
  drag(500, 480);  // outside: still moved, no longer pressed
  EXPECT_FALSE(button->isHighlighted());
  drag(330, 480);
  EXPECT_TRUE(button->isHighlighted());
  systemCancel();
  EXPECT_THAT(events, ElementsAre("btn.began", "btn.moved", "btn.moved", "btn.moved", "btn.cancelled"));
  EXPECT_FALSE(button->isHighlighted());
}

TEST_F(WidgetTouchTest, SwallowHidesTheTouchFromListenersBelow) {
  int below = 0;
  TouchListener* listener = TouchListener::create();
  listener->onTouchBegan = [&below](Touch*, Event*) {
    ++below;
    return false;
  };
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, stage);
  tap();
  EXPECT_EQ(below, 0);
  button->setSwallow(false);
  // The button hears this tap as well, hence one begin below but four events in total.
  tap();
  EXPECT_EQ(below, 1);
  EXPECT_EQ(events.size(), 4u);
}

// A widget has one handler: setting another drops the recorder, which is why events stays empty.
// The count of 2 is one began and one ended.
TEST_F(WidgetTouchTest, HandlerIsReplacedOrCleared) {
  int second = 0;
  button->setTouchHandler([&second](ui::Widget* sender, ui::TouchPhase) {
    EXPECT_EQ(sender->name(), "btn");
    ++second;
  });
  tap();
  EXPECT_EQ(second, 2);
  button->setTouchHandler(nullptr);
  tap();
  EXPECT_EQ(second, 2);
  EXPECT_THAT(events, IsEmpty());
}

// A frame passes after each scene change so that the tap meets the new state. The last tap needs
// no new registration of the button.
TEST_F(WidgetTouchTest, CoveredSceneGetsNothingUntilUncovered) {
  Director::getInstance()->pushScene(Scene::create());
  frames(1);
  tap();
  EXPECT_THAT(events, IsEmpty());
  Director::getInstance()->popScene();
  frames(1);
  tap();
  EXPECT_EQ(events, kTapped);
}

TEST_F(WidgetTouchTest, MovedUnderAnotherParentWithoutCleanupKeepsWorking) {
  // Nodes are reference counted: without the retain, leaving the box could destroy the button
  // before the holder takes it over.
  button->retain();
  button->removeFromParent(false);
  Node* holder = Node::create();
  // The same offset as the box, so the button stays at (320, 480) and the default tap finds it.
  holder->setPosition(120, 280);
  stage->addChild(holder);
  holder->addChild(button);
  button->release();
  tap();
  EXPECT_EQ(events, kTapped);
}

TEST_F(WidgetTouchTest, CleanedUpAndAddedAgainRegistersAgain) {
  button->retain();
  // Cleanup is requested here, unlike in the test above. The handler is not set again, so it has
  // to survive the cleanup.
  button->removeFromParent(true);
  box->addChild(button);
  button->release();
  tap();
  EXPECT_EQ(events, kTapped);
}

// The second button covers x 270 to 390, so the tap at 320 is on both. The one added later gets it
// and the first hears nothing.
TEST_F(WidgetTouchTest, TopmostSiblingWins) {
  ui::Button* over = ui::Button::create("btn.png");
  over->setName("over");
  over->setPosition(210, 200);
  box->addChild(over);
  record(over);
  tap();
  EXPECT_THAT(events, ElementsAre("over.began", "over.ended"));
}

TEST_F(WidgetTouchTest, LeavingTheSceneDropsTheTouchSilently) {
  press(320, 480);
  // Neither ended nor cancelled follows: the lift after the change finds no widget holding the
  // touch.
  Director::getInstance()->replaceScene(Scene::create());
  frames(2);
  lift(320, 480);
  EXPECT_THAT(events, ElementsAre("btn.began"));
}

using Look = ui::Button::Look;

TEST_F(WidgetTouchTest, ButtonLooks) {
  EXPECT_EQ(button->look(), Look::Normal);
  press(320, 480);
  EXPECT_EQ(button->look(), Look::Pressed);
  drag(500, 480);
  EXPECT_EQ(button->look(), Look::Normal);
  lift(500, 480);
  button->setBright(false);
  EXPECT_EQ(button->look(), Look::Disabled);
  button->setBright(true);
  EXPECT_EQ(button->look(), Look::Normal);
  // Disabling clears the bright flag too, although setBright(true) came just before.
  button->setEnabled(false);
  EXPECT_FALSE(button->isBright());
  EXPECT_EQ(button->look(), Look::Disabled);
  button->setEnabled(true);
  // A disabled root blocks but leaves its buttons' looks alone.
  root->setEnabled(false);
  EXPECT_EQ(button->look(), Look::Normal);
  EXPECT_TRUE(button->isEnabled());
  // Without a disabled picture the normal one shows.
  button->setPictures("btn.png");
  button->setBright(false);
  EXPECT_EQ(button->look(), Look::Normal);
}

TEST_F(WidgetTouchTest, ButtonSizeIsTheNormalPictures) {
  writePicture("wide.png", 200, 40);
  button->setTitleText("a long caption that would not fit");
  EXPECT_EQ(button->contentSize(), Size(120, 60));
  button->setPictures("wide.png");
  EXPECT_EQ(button->contentSize(), Size(200, 40));
  ui::Button* empty = ui::Button::create();
  EXPECT_EQ(empty->contentSize(), Size());
}

TEST_F(WidgetTouchTest, PressedZoomScalesThePicturesNotTheNode) {
  button->setPressedActionEnabled(true);
  press(320, 480);
  // Three frames, 0.05 s, are enough for the zoom to finish in either direction.
  frames(3);
  EXPECT_FLOAT_EQ(button->pictureZoom(), 1.1f);
  EXPECT_EQ(button->scale(), 1.f);
  drag(500, 480);  // leaving the box zooms back
  frames(3);
  EXPECT_FLOAT_EQ(button->pictureZoom(), 1.f);
  drag(320, 480);
  frames(3);
  lift(320, 480);
  frames(3);
  EXPECT_FLOAT_EQ(button->pictureZoom(), 1.f);

  button->setPressedActionEnabled(false);
  press(320, 480);
  frames(3);
  EXPECT_FLOAT_EQ(button->pictureZoom(), 1.f);
  lift(320, 480);
}

TEST_F(WidgetTouchTest, ButtonMadeInCodeWorksUnderAnyParent) {
  Layer* layer = Layer::create();
  stage->addChild(layer);
  ui::Button* code = ui::Button::create("btn.png");
  code->setName("code");
  code->setAnchor(Vec2(0, 0));
  code->setPosition(10, 10);
  layer->addChild(code);
  record(code);
  tap(20, 20);
  EXPECT_THAT(events, ElementsAre("code.began", "code.ended"));
}

}  // namespace
}  // namespace uitest
