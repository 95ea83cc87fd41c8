/*
 * Tests the draggable tool sprite, then the helper that slides nodes in and out. A tool reports
 * the steps of a touch to a recording delegate; with target rects added it also tells, by index,
 * which one its judge point is in. The tests compare the order of these calls, where the sprite
 * ends up, and belowBegins, which counts touches that got past it to a listener underneath.
 */
#include "WidgetFixture.h"
#include "widgets/ActionHelper.h"
#include "widgets/EventSprite.h"
#include "widgets/ToolSprite.h"

using engine::Rect;
using engine::Vec2;

namespace {

class RecordingDelegate : public ToolSpriteDelegate {
 public:
  void onTouchDown(ToolSprite*, engine::Touch*) override { calls.push_back("down"); }
  void onTouchMove(ToolSprite*, engine::Touch*) override { calls.push_back("move"); }
  void onTouchUp(ToolSprite*, engine::Touch*) override { calls.push_back("up"); }
  void onTouchMoveInRect(ToolSprite*, engine::Touch*, const Rect&, int index) override {
    calls.push_back("in " + std::to_string(index));
  }
  void onTouchMoveOutRect(ToolSprite*, engine::Touch*) override { calls.push_back("out"); }
  void onTouchUpInRect(ToolSprite*, engine::Touch*, const Rect&, int index) override {
    calls.push_back("up in " + std::to_string(index));
  }
  void onTouchUpOutRect(ToolSprite*, engine::Touch*) override { calls.push_back("up out"); }
  void onTouchCancel(ToolSprite*, engine::Touch*) override { calls.push_back("cancel"); }
  std::vector<std::string> calls;
};

class ToolSpriteTest : public WidgetFixture {
 protected:
  ToolSprite* addTool(Vec2 at) {
    ToolSprite* tool = ToolSprite::createWithTexture(square(100));
    tool->setPosition(at);
    scene->addChild(tool, 2);
    // The tool is given a plain pointer; the delegate is a fixture member and so lasts through the
    // test body.
    tool->setDelegate(&delegate);
    return tool;
  }
  RecordingDelegate delegate;
};

using Calls = std::vector<std::string>;

// The rect report comes before the plain move but after the plain up. Rects are tried in the order
// they were added: (200, 100) is in both and gives 0, (300, 100) is only in the second, x 150 to
// 350, and gives 1.
TEST_F(ToolSpriteTest, ReportsEveryStepInOrderWithTheFirstRectWinning) {
  ToolSprite* tool = addTool(Vec2(100, 100));
  tool->addRect(Rect(180, 80, 60, 60));
  tool->addRect(Rect(150, 50, 200, 200));  // overlaps the first: the first wins
  down(100, 100);
  move(200, 100);  // judge point (200, 100): in both, first reported
  move(400, 100);  // outside both
  move(300, 100);  // only in the second
  up(300, 100);
  EXPECT_EQ(delegate.calls, (Calls{"down", "in 0", "move", "out", "move", "in 1", "move", "up", "up in 1"}));
  EXPECT_EQ(tool->position(), Vec2(300, 100));  // no drag-back
}

TEST_F(ToolSpriteTest, WithoutRectsEveryMoveIsOutside) {
  addTool(Vec2(100, 100));
  down(100, 100);
  move(110, 100);
  up(110, 100);
  // Out does not mean leaving: it is reported though the tool was never in a rect.
  EXPECT_EQ(delegate.calls, (Calls{"down", "out", "move", "up", "up out"}));
}

TEST_F(ToolSpriteTest, ReportOnlyToolStaysAndJudgesAtItsPlace) {
  ToolSprite* tool = addTool(Vec2(100, 100));
  // With moving off, the judge point stays at (100, 100), inside the rect, so the release counts
  // there although the finger is at (300, 300). The move gets no in or out report.
  tool->setIsMove(false);
  tool->addRect(Rect(50, 50, 100, 100));
  down(100, 100);
  move(300, 300);
  up(300, 300);
  EXPECT_EQ(delegate.calls, (Calls{"down", "move", "up", "up in 0"}));
  EXPECT_EQ(tool->position(), Vec2(100, 100));
}

TEST_F(ToolSpriteTest, AFreezeSilencesTheRestOfTheTouchAndRefusesNewOnes) {
  ToolSprite* tool = addTool(Vec2(100, 100));
  down(100, 100);
  // Freezing in mid-touch drops the rest of it with no up or cancel call, so a delegate must not
  // wait for one.
  tool->cancelEvent(true);
  move(150, 100);
  up(150, 100);
  EXPECT_EQ(delegate.calls, (Calls{"down"}));
  EXPECT_EQ(tool->position(), Vec2(100, 100));
  belowBegins = 0;
  tap(100, 100);
  EXPECT_EQ(belowBegins, 1);
  tool->cancelEvent(false);
  tap(100, 100);
  EXPECT_EQ(belowBegins, 1);
}

TEST_F(ToolSpriteTest, HiddenToolOrTouchOutsideReachesBelow) {
  ToolSprite* tool = addTool(Vec2(100, 100));
  tap(300, 300);
  tool->setVisible(false);
  tap(100, 100);
  EXPECT_EQ(belowBegins, 2);
  EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(ToolSpriteTest, JudgePointUsesTheParentOriginTakenOnEntry) {
  engine::Node* panel = engine::Node::create();
  panel->setPosition(50, 60);
  scene->addChild(panel);
  ToolSprite* tool = ToolSprite::createWithTexture(square(100));
  tool->setPosition(10, 20);
  panel->addChild(tool);
  // Parent origin plus own position: (50 + 10, 60 + 20).
  EXPECT_EQ(tool->getJudgePosition(), Vec2(60, 80));
  panel->setPosition(0, 0);  // the origin stays as taken on entry
  EXPECT_EQ(tool->getJudgePosition(), Vec2(60, 80));
}

TEST_F(ToolSpriteTest, RectsComeFromWorldBoxesStayOnARemoveByIdAndGoOnAClear) {
  engine::Node* panel = engine::Node::create();
  panel->setContentSize(engine::Size(40, 30));
  panel->setPosition(50, 60);
  panel->setScale(2.0f);
  scene->addChild(panel);
  ToolSprite* tool = addTool(Vec2(100, 100));
  tool->addRect(Rect(0, 0, 10, 10));
  tool->addRectByNode(panel);
  EXPECT_EQ(tool->targetRects(), (std::vector<Rect>{Rect(0, 0, 10, 10), Rect(50, 60, 80, 60)}));
  tool->removeRectByID(0);
  EXPECT_EQ(tool->targetRects().size(), 2u);
  // The 40 × 30 box at scale 2 reaches from (50, 60) to (130, 120), which holds this point;
  // unscaled it would end at (90, 90). The result is the rect's index, or -1 when none holds the
  // point.
  EXPECT_EQ(tool->isInRect(Vec2(129, 119)), 1);  // inside the scaled box only
  tool->clearRectVector();
  EXPECT_TRUE(tool->targetRects().empty());
  EXPECT_EQ(tool->isInRect(Vec2(5, 5)), -1);
}

TEST_F(ToolSpriteTest, DragBackReturnsHomeFrozenThenRestoresTheTool) {
  ToolSprite* tool = addTool(Vec2(100, 100));
  tool->setDragBack(true);
  // After the flight home the scale is 1, not the 1.2 set here.
  tool->setScale(1.2f);
  down(100, 100);
  move(200, 150);
  up(200, 150);
  EXPECT_TRUE(tool->isEventCancelled());  // frozen while it flies back
  belowBegins = 0;
  tap(200, 150);
  EXPECT_EQ(belowBegins, 1);
  frames(20);
  EXPECT_EQ(tool->position(), Vec2(100, 100));
  EXPECT_FALSE(tool->isEventCancelled());
  EXPECT_EQ(tool->scale(), 1.0f);
}

TEST_F(ToolSpriteTest, ToolWithAMissingPictureIsNotMade) {
  EXPECT_EQ(ToolSprite::create("images/none/such.png", nullptr), nullptr);
}

class ActionHelperTest : public WidgetFixture {};

TEST_F(ActionHelperTest, ShowStartsJustOutsideAndKeepsTheOtherCoordinate) {
  engine::Node* node = engine::Node::create();
  node->setContentSize(engine::Size(200, 80));
  node->setAnchor(Vec2(0.5f, 0.5f));
  scene->addChild(node);
  ActionHelper::setStartPostion(node, Vec2(320, 400), ActionHelper::kRight);
  // The centre is half the node's size beyond the edge, 100 of its 200 width here and 40 of its 80
  // height at the top, so the node is just out of sight.
  EXPECT_EQ(node->position(), Vec2(640 + 100, 400));
  ActionHelper::setStartPostion(node, Vec2(320, 400), ActionHelper::kTop);
  EXPECT_EQ(node->position(), Vec2(320, 960 + 40));
  int done = 0;
  ActionHelper::show(node, Vec2(320, 400), ActionHelper::kLeft, [&] { ++done; });
  EXPECT_EQ(node->position(), Vec2(-100, 400));
  frames(61);
  EXPECT_EQ(node->position(), Vec2(320, 400));
  EXPECT_EQ(done, 1);
  ActionHelper::hide(node, ActionHelper::kRight, nullptr, false);
  frames(37);
  EXPECT_EQ(node->position(), Vec2(740, 400));
  EXPECT_EQ(node->parent(), scene);  // left in the tree
  // A null node must be accepted without a crash.
  ActionHelper::hide(nullptr, ActionHelper::kRight);
}

TEST_F(ActionHelperTest, AMoveSpriteSlidingInIgnoresTouchesThenFliesHomeToItsArrival) {
  MoveSprite* sprite = engine::createObjectWith<MoveSprite>(kInitFromTexture, square(100));
  // If the sprite took the tap, swallowing would keep it from the listener below, so a count of 1
  // shows that it was ignored on the way in.
  sprite->setSwallowTouches(true);
  scene->addChild(sprite);
  frames(1);
  ActionHelper::show(sprite, Vec2(320, 400), ActionHelper::kRight, nullptr);
  frames(30);
  belowBegins = 0;
  tap(sprite->positionX(), sprite->positionY());
  EXPECT_EQ(belowBegins, 1);
  frames(31);
  ASSERT_EQ(sprite->position(), Vec2(320, 400));
  down(320, 400);
  move(330, 400);
  // Cancelling sends the sprite home, which is the place it arrived at and not the one outside the
  // screen it started from.
  engine::Director::getInstance()->queueTouchCancelled();
  frames(13);
  EXPECT_EQ(sprite->position(), Vec2(320, 400));
}

TEST_F(ActionHelperTest, RunMoveHideTwiceLeavesOneHint) {
  engine::Node* hand = engine::Node::create();
  scene->addChild(hand);
  ActionHelper::runMoveHideAction(hand, Vec2(0, 0), Vec2(100, 0), 1.0f);
  ActionHelper::runMoveHideAction(hand, Vec2(0, 0), Vec2(100, 0), 1.0f);
  // The second call replaces the first; two running at once would both drive the position and
  // visibility.
  EXPECT_EQ(hand->runningActionCount(), 1u);
  frames(30);
  EXPECT_TRUE(hand->isVisible());
  frames(40);
  EXPECT_FALSE(hand->isVisible());  // hidden for the pause
}

}  // namespace
