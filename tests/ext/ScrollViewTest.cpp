/*
 * Drives a scroll view by calling its touch handlers directly, as an owner with its own listener
 * would, and checks offset, dragging, gliding, zoom and delegate reports. The content is 1000 wide
 * in a 400-wide view, so offsets in range go from 400 - 1000 = -600 to 0. Gestures are fed through
 * the fixture's begin, move and end, and time passes just through frames(), where 9 frames are
 * 0.15 s. One test gives the view its own listener back and sends touches through the dispatcher.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ext/ScrollView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"

namespace uitest {
namespace {

using namespace engine;

// Counts reports; a test sets a counter back to 0 after its own set-up calls.
class CountingDelegate : public ext::ScrollViewDelegate {
 public:
  void didScroll(ext::ScrollView*) override { ++scrolls; }
  void didZoom(ext::ScrollView*) override { ++zooms; }
  int scrolls = 0;
  int zooms = 0;
};

// A horizontal 400 × 100 strip at (100, 100) over 1000 points of content, driven by its owner
// the way a grid view forwards its own listener's touches.
class ExtScrollViewTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    view = ext::ScrollView::create(Size(400, 100));
    view->setDirection(ext::ScrollView::Direction::Horizontal);
    view->setContentSize(Size(1000, 100));
    view->setPosition(100, 100);
    view->setDelegate(&delegate);
    stage->addChild(view);
    // Without this the view's own listener could also handle dispatched touches, and a gesture
    // would have two sources.
    Director::getInstance()->getEventDispatcher()->removeListenersForTarget(view);
  }

  bool begin(float x, float y) {
    touch.begin(0, Vec2(x, y));
    return view->onTouchBegan(&touch, nullptr);
  }
  // Takes a step relative to the last position, so repeated calls add up.
  void move(float dx, float dy = 0) {
    touch.moveTo(touch.getLocation() + Vec2(dx, dy));
    view->onTouchMoved(&touch, nullptr);
  }
  void end() { view->onTouchEnded(&touch, nullptr); }

  ext::ScrollView* view = nullptr;
  CountingDelegate delegate;
  Touch touch;
};

TEST_F(ExtScrollViewTest, OwnerDrivenSequence) {
  EXPECT_FALSE(begin(50, 150));  // outside the view
  EXPECT_TRUE(begin(300, 150));
  // Five points stay under the 7 that start a drag, so neither the flag nor the offset changes.
  for (int i = 0; i < 5; ++i) move(1);
  EXPECT_FALSE(view->isDragging());
  EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
  end();

  // Starts in the middle of the range, with room to move both ways.
  view->setContentOffset(Vec2(-300, 0));
  delegate.scrolls = 0;
  ASSERT_TRUE(begin(300, 150));
  for (int i = 0; i < 30; ++i) move(1);
  EXPECT_TRUE(view->isDragging());
  EXPECT_TRUE(view->isTouchMoved());
  EXPECT_EQ(view->getContentOffset(), Vec2(-277, 0));  // moved 23: the first 7 points only start it
  EXPECT_EQ(delegate.scrolls, 23);
  move(1, 40);  // only along the direction
  EXPECT_EQ(view->getContentOffset(), Vec2(-276, 0));

  end();
  EXPECT_FALSE(view->isDragging());
  EXPECT_TRUE(view->isDecelerating());
  frames(3);
  const Vec2 gliding = view->getContentOffset();
  EXPECT_GT(gliding.x, -276.f);
  // The glide runs on a scheduled callback, so unscheduling stops it where it is and also ends the
  // decelerating state.
  view->unscheduleAllCallbacks();
  frames(10);
  EXPECT_EQ(view->getContentOffset(), gliding);
  EXPECT_FALSE(view->isDecelerating());

  view->setContentOffset(Vec2(100, 0));  // no clamping
  EXPECT_EQ(view->getContentOffset(), Vec2(100, 0));
  view->animateContentOffset(Vec2(0, 0), 0.5f);
  // 15 frames are 0.25 s, half of the 0.5 s animation, so half of the 100 points are left.
  frames(15);
  EXPECT_NEAR(view->getContentOffset().x, 50.f, 0.5f);  // linear
  frames(15);
  EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));  // exactly, and no relocation after
  frames(10);
  EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ExtScrollViewTest, AnimatedOffsetTakesFifteenHundredthsAndIsReplacedByTheNextCall) {
  EXPECT_EQ(view->minContainerOffset(), Vec2(-600, 0));
  view->setContentOffset(Vec2(-520, 0), true);
  frames(9);  // 0.15 s
  EXPECT_EQ(view->getContentOffset(), Vec2(-520, 0));

  view->animateContentOffset(Vec2(-1020, 0), 1.0f);
  frames(30);
  // Halfway through the 1 s animation. The 40 frames that follow would carry it to its end if it
  // were still running.
  view->setContentOffset(Vec2(-10, 0));  // stops the running animation
  frames(40);
  EXPECT_EQ(view->getContentOffset(), Vec2(-10, 0));
}

TEST_F(ExtScrollViewTest, DecelerationEndsBackInRange) {
  view->setContentOffset(Vec2(-590, 0));
  ASSERT_TRUE(begin(300, 150));
  // The ten steps ask for 50 points with just 10 left before -600, so the release happens past the
  // end and the view has to come back by itself.
  for (int i = 0; i < 10; ++i) move(-5);
  end();
  frames(200);
  EXPECT_FALSE(view->isDecelerating());
  EXPECT_EQ(view->getContentOffset(), Vec2(-600, 0));

  // Without bounce the drag itself stops at the end.
  view->setBounce(false);
  ASSERT_TRUE(begin(300, 150));
  for (int i = 0; i < 10; ++i) move(-5);
  EXPECT_EQ(view->getContentOffset(), Vec2(-600, 0));
  view->onTouchCancelled(&touch, nullptr);
  EXPECT_FALSE(view->isDragging());
}

TEST_F(ExtScrollViewTest, ZoomStaysWithinTheScalesAndIsReported) {
  view->setZoomScale(2.f);
  EXPECT_EQ(view->getZoomScale(), 1.f);  // zoom is off by default
  view->setMaxScale(3.f);
  view->setZoomScale(2.f);
  EXPECT_EQ(view->getZoomScale(), 2.f);
  // Two reports are expected although the scale read back changes once.
  EXPECT_EQ(delegate.zooms, 2);
}

// The same drag is played without and then with the view's listener: first it moves nothing, then
// 20 steps less the 7 starting ones give -13. Switching touch off also makes a direct onTouchBegan
// refuse.
TEST_F(ExtScrollViewTest, OwnListenerComesAndGoes) {
  // Its listener was removed by the owner: the dispatcher no longer feeds it.
  press(300, 150);
  for (int i = 0; i < 20; ++i) drag(300.f - static_cast<float>(i), 150);
  lift(280, 150);
  EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));

  view->setTouchEnabled(true);
  press(300, 150);
  for (int i = 1; i <= 20; ++i) drag(300.f - static_cast<float>(i), 150);
  EXPECT_EQ(view->getContentOffset(), Vec2(-13, 0));  // the first 7 points only start the drag
  lift(280, 150);

  view->setTouchEnabled(false);
  EXPECT_FALSE(begin(300, 150));
}

TEST_F(ExtScrollViewTest, ChildrenLiveInTheContainer) {
  Node* item = Node::create();
  view->addChild(item);
  EXPECT_EQ(item->parent(), view->getContainer());
  EXPECT_EQ(view->getContentSize(), Size(1000, 100));
  EXPECT_EQ(view->getViewSize(), Size(400, 100));

  Node* other = Node::create();
  view->setContainer(other);
  EXPECT_EQ(view->getContainer(), other);
  EXPECT_EQ(other->parent(), view);
  // The one child left is the new container, so the swap takes the old one out.
  EXPECT_EQ(view->childCount(), 1u);
}

}  // namespace
}  // namespace uitest
