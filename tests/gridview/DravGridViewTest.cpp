/*
 * Drives the grid with touches and frames, then checks where its content rests, which items were
 * clicked and which touches reached the listener below. The grid covers x 100 to 400 and y 300 to
 * 500, so three 100-point items fit side by side. Tests that loop over a table build a new grid
 * for each row and remove it from the scene before the next.
 */
#include "GridFixture.h"

using engine::Vec2;

namespace {

using DravGridViewTest = GridFixture;

TEST_F(DravGridViewTest, LaysOneRowOutFromTheLeftWithTheStepOfAnItem) {
  struct Case {
    int items;
    float spacing;
    float step;
    bool canScroll;
    std::vector<float> xs;  // of the first items, in the container
  } cases[] = {
      {10, 0, 100, true, {50, 150, 250}},
      {10, 10, 110, true, {50, 160, 270}},
      {10, -50, 50, true, {50, 100, 150}},  // neighbours overlap
      {2, 0, 100, false, {50, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacing);
    makeGrid(c.items, c.spacing);
    // The step is the item width plus the spacing, and the first centre lies half an item in: with
    // a spacing of 10 the centres are 50, 160 and 270. Ten items at a step of 50 still span 550 of
    // the 300 points in view and can scroll; two items span 200 and cannot.
    EXPECT_FLOAT_EQ(grid->getStep(), c.step);
    EXPECT_EQ(grid->isCanScroll(), c.canScroll);
    ASSERT_EQ(grid->getItems().size(), static_cast<size_t>(c.items));
    for (size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_FLOAT_EQ(grid->getItems()[i]->positionX(), c.xs[i]) << i;
      EXPECT_FLOAT_EQ(grid->getItems()[i]->positionY(), 150);
    }
    EXPECT_EQ(offsetX(), 0);
    grid->removeFromParent();
  }
}

TEST_F(DravGridViewTest, ShortTouchesTapAndLongerOnesDoNot) {
  // The rows pin the limits: one move of 5 on either axis ends the tap, as does a sum of 12 along
  // the axis from moves of 4, while three moves of 3 summing to 9 still click. The finger goes
  // down 50 points into the grid, on item 0.
  struct Case {
    const char* name;
    std::vector<Vec2> moves;  // finger positions after the down at (150, 400)
    std::vector<int> clicks;
  } cases[] = {
      {"still", {}, {0}},
      {"drift under 5 a move and under 10 along", {{153, 400}, {156, 403}, {159, 400}}, {0}},
      {"one move of 5 across the axis", {{150, 405}}, {}},
      {"one move of 5 along the axis", {{155, 400}}, {}},
      {"small moves adding up to 12 along", {{154, 400}, {158, 400}, {162, 400}}, {}},
      {"a drag", {{170, 400}, {190, 400}, {210, 400}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeGrid(10);
    clicks.clear();
    down(150, 400);
    for (Vec2 p : c.moves) move(p.x, p.y);
    const Vec2 end = c.moves.empty() ? Vec2(150, 400) : c.moves.back();
    up(end.x, end.y);
    EXPECT_EQ(clicks, c.clicks);
    grid->removeFromParent();
    frames(40);
  }
  EXPECT_EQ(belowBegins, 0);  // the grid claims every touch on it
}

TEST_F(DravGridViewTest, SnapsToTheNearestWholeStep) {
  struct Case {
    int moves;  // of -10 points: the content follows each one
    float end;
    float seconds;
  } cases[] = {{7, -100, 0.3f}, {3, 0, 0.3f}, {5, -100, 0.5f}, {13, -100, 0.3f}};
  // The snap runs at 100 points a second. Seven moves leave the content at -70, 30 points from
  // -100, hence 0.3 seconds; five leave it at -50, where the tie goes on to -100 and takes 0.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    makeGrid(10);
    drag(350, 400, -10, c.moves);
    EXPECT_TRUE(grid->isLocked());
    // Adding 0.5 rounds to the nearest frame, so a float product just under 18 does not become 17.
    // The content must still be short of the end after 16 frames and be there after 19.
    const int snapFrames = static_cast<int>(c.seconds * 60 + 0.5f);
    frames(snapFrames - 2);
    EXPECT_NE(offsetX(), c.end);
    frames(3);
    EXPECT_FLOAT_EQ(offsetX(), c.end);
    EXPECT_FALSE(grid->isLocked());
    ASSERT_FALSE(recorder.ends.empty());
    EXPECT_FLOAT_EQ(recorder.ends.back().x, c.end);
    grid->removeFromParent();
    recorder.ends.clear();
  }
}

TEST_F(DravGridViewTest, TouchesDuringASnapAreClaimedAndIgnored) {
  makeGrid(10);
  drag(350, 400, -10, 7);
  clicks.clear();
  tap(150, 400);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(belowBegins, 0);
  // The snap from -70 to -100 takes 18 frames, so 30 outlast it.
  frames(30);
  tap(150, 400);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(DravGridViewTest, ContentPulledPastAnEndIsNotSnapped) {
  makeGrid(10);
  drag(150, 400, 10, 4);  // the first item pulled right, past the left end
  EXPECT_GT(offsetX(), 0);
  EXPECT_FALSE(grid->isLocked());
  frames(60);
  EXPECT_FLOAT_EQ(offsetX(), 0);  // the scroll view's own bounce brought it back
}

TEST_F(DravGridViewTest, ContentShorterThanTheViewNeverSnaps) {
  makeGrid(2);
  drag(150, 400, -10, 4);
  EXPECT_FALSE(grid->isLocked());
}

TEST_F(DravGridViewTest, WithoutSnappingADragLocksTheGridForATimeOfItsLength) {
  struct Case {
    int moves;  // of -10 points
    float seconds;
  } cases[] = {{7, 0.8f}, {30, 2.5f}, {10, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    makeGrid(10);
    grid->snapToStep = false;
    drag(380, 400, -10, c.moves);
    // Unlike a snap, which claims touches and ignores them, this lock disables the grid, so
    // touches pass to the listener below.
    EXPECT_FALSE(grid->isEnable());
    const int lockFrames = static_cast<int>(c.seconds * 60 + 0.5f);
    frames(lockFrames - 3);
    // The counter runs on across the rows, so only its growth is compared.
    const int before = belowBegins;
    tap(200, 400);  // not claimed: it reaches the listener below
    EXPECT_EQ(belowBegins, before + 1);
    frames(2);
    EXPECT_TRUE(grid->isEnable());
    grid->removeFromParent();
    frames(1);
  }
}

TEST_F(DravGridViewTest, RefreshRebuildsTheSameItemsFromTheFirst) {
  makeGrid(10);
  drag(350, 400, -10, 7);
  frames(30);
  ASSERT_FLOAT_EQ(offsetX(), -100);
  std::vector<float> before;
  // Positions are relative to the container, so they can be compared although the content is
  // scrolled by -100 now and by 0 after the refresh.
  for (engine::MenuItem* item : grid->getItems()) before.push_back(item->positionX());
  recorder.ends.clear();
  grid->refresh();
  EXPECT_EQ(offsetX(), 0);
  std::vector<float> after;
  for (engine::MenuItem* item : grid->getItems()) after.push_back(item->positionX());
  EXPECT_EQ(after, before);
  // More than 10 children would mean that the old items were left in the menu.
  EXPECT_EQ(grid->getMenu()->childCount(), 10u);
  ASSERT_EQ(recorder.ends.size(), 1u);
  EXPECT_EQ(recorder.ends[0], Vec2(0, 0));
}

TEST_F(DravGridViewTest, ADisabledOrHiddenGridLetsTouchesThrough) {
  makeGrid(10);
  grid->setEnable(false);
  tap(150, 400);
  // Enabled again first, so that the next tap gets through only because the grid is hidden.
  grid->setEnable(true);
  grid->setVisible(false);
  tap(150, 400);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(belowBegins, 2);
  grid->setVisible(true);
  tap(50, 400);  // outside the grid
  EXPECT_EQ(belowBegins, 3);
}

TEST_F(DravGridViewTest, NullAdapterAndEmptyAdapter) {
  makeGrid(3);
  // A null adapter leaves the present items alone, whereas an adapter with no items clears them
  // and reports no scroll end.
  grid->setAdapter(nullptr);
  EXPECT_EQ(grid->getItems().size(), 3u);
  recorder.ends.clear();
  grid->setAdapter(SquareAdapter::create(0));
  EXPECT_TRUE(grid->getItems().empty());
  EXPECT_TRUE(recorder.ends.empty());
  tap(150, 400);
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
