/*
 * Checks the drawn widgets: check box, texts, button title, digit atlas, loading bar, panel and
 * scroll view. State is read back through getters; where the drawing itself matters, the widget is
 * visited with a renderer that stores its quads and clip areas. The scroll view tests share one
 * view whose inner container is 160 points taller, and follow the container's y through scrolls,
 * drags and touches that begin on a child.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace uitest {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Keeps what a widget draws, in call order. Neither list is cleared between visits, so a test that
// visits twice has to clear it or count both visits.
class RecordingRenderer : public Renderer {
 public:
  void drawQuad(const QuadCommand& quad) override { quads.push_back(quad); }
  void pushClipRect(const Rect& area) override { clips.push_back(area); }
  std::vector<QuadCommand> quads;
  std::vector<Rect> clips;
};

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, CheckBoxTogglesOnReleaseOnly) {
  writePicture("off.png", 80, 40);
  writePicture("on.png", 80, 40);
  ui::CheckBox* box = ui::CheckBox::create("off.png", "off.png", "on.png", "off.png", "on.png");
  box->setPosition(100, 100);
  stage->addChild(box);
  std::vector<bool> heard;
  box->setSelectHandler([&heard](ui::CheckBox*, bool selected) { heard.push_back(selected); });

  box->setSelected(true);  // from code: no event
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(box->showsCross());

  // The box was selected from code, so this tap turns it off and heard starts with false.
  press(100, 100);
  lift(100, 100);
  EXPECT_THAT(heard, ElementsAre(false));
  EXPECT_FALSE(box->isSelected());
  EXPECT_FALSE(box->showsCross());

  press(100, 100);
  lift(300, 300);  // released outside: no toggle
  EXPECT_THAT(heard, ElementsAre(false));

  press(100, 100);
  lift(100, 100);
  EXPECT_THAT(heard, ElementsAre(false, true));

  box->setBright(false);
  EXPECT_TRUE(box->showsBackgroundDisabled());
  EXPECT_TRUE(box->showsCrossDisabled());
  EXPECT_FALSE(box->showsCross());
  EXPECT_FALSE(box->showsBackground());
}

TEST_F(WidgetsTest, TextDrawsThroughItsLabel) {
  ui::Text* text = ui::Text::create("Hi", "", 24);
  ASSERT_NE(text->label(), nullptr);
  const Size shortSize = text->contentSize();
  EXPECT_GT(shortSize.width, 0.f);
  text->setString("Hi there, a longer line");
  EXPECT_GT(text->contentSize().width, shortSize.width);
  EXPECT_EQ(text->label()->text(), "Hi there, a longer line");
  text->setDimensions(Size(380, 130));
  EXPECT_EQ(text->contentSize(), Size(380, 130));
  text->setAlignment(HAlign::Center, VAlign::Center);
  EXPECT_EQ(text->label()->hAlign(), HAlign::Center);
  // The label is not in the child list, yet the opacity set below has to reach it. It is fetched
  // anew for each check because a change of font size makes another one.
  EXPECT_EQ(text->childCount(), 0u);
  text->setFontSize(40);  // a new label for the new size
  EXPECT_EQ(text->label()->fontSize(), 40.f);
  text->setOpacity(100);
  EXPECT_EQ(text->label()->displayedOpacity(), 100);

  ui::TextBMFont* bitmap = ui::TextBMFont::create("Hello", "font.png");
  ASSERT_NE(bitmap->label(), nullptr);
  bitmap->label()->setDimensions(380, 130);
  bitmap->label()->setAlignment(HAlign::Center, VAlign::Center);
  EXPECT_EQ(bitmap->label()->dimensions(), Size(380, 130));
  EXPECT_EQ(bitmap->getString(), "Hello");
}

TEST_F(WidgetsTest, ButtonTitleIsCentredAndKeepsTheSize) {
  writePicture("btn.png", 120, 60);
  ui::Button* button = ui::Button::create("btn.png");
  EXPECT_EQ(button->titleLabel(), nullptr);
  button->setTitleText("A caption far wider than the button picture");
  ASSERT_NE(button->titleLabel(), nullptr);
  EXPECT_EQ(button->contentSize(), Size(120, 60));
  // Half of the 120 × 60 picture. The title label is made when a text is first set; before that
  // titleLabel is null.
  EXPECT_EQ(button->titleLabel()->position(), Vec2(60, 30));
  button->setTitleColor(Rgb8(0, 0, 128));
  EXPECT_EQ(button->titleLabel()->textColor(), Rgba8(0, 0, 128, 255));
  button->setOpacity(128);
  EXPECT_EQ(button->titleLabel()->displayedOpacity(), 128);
}

TEST_F(WidgetsTest, TextAtlasCutsDigitsAndSkipsOthers) {
  // Ten cells of 24 points, starting at '0'. With this picture a string is as wide as its drawable
  // characters: "1250" gives 4 × 24 = 96, "1a2-" gives 2 × 24 = 48, and an empty one keeps the
  // height.
  writePicture("digits.png", 240, 34);
  ui::TextAtlas* atlas = ui::TextAtlas::create("0", "digits.png", 24, 34, '0');
  atlas->setAnchor(Vec2(0, 0.5f));
  atlas->setPosition(130, 905);
  EXPECT_EQ(atlas->contentSize(), Size(24, 34));

  atlas->setString("1250");
  EXPECT_EQ(atlas->contentSize(), Size(96, 34));
  EXPECT_EQ(atlas->position(), Vec2(130, 905));  // a left-anchored counter stays put
  EXPECT_EQ(atlas->childCount(), 0u);

  atlas->setString("");
  EXPECT_EQ(atlas->contentSize(), Size(0, 34));

  atlas->setString("1a2-");
  EXPECT_EQ(atlas->getString(), "1a2-");
  EXPECT_EQ(atlas->glyphCount(), 2u);
  EXPECT_EQ(atlas->contentSize(), Size(48, 34));
  atlas->setString("b");
  // Logs are not cleared in between, so one line stands for 'a', '-' and 'b' together: the warning
  // is not repeated for each character.
  EXPECT_THAT(logsWith("not in the picture"), SizeIs(1));

  // Each glyph is cut from its own cell: '7' is the eighth cell of the row.
  RecordingRenderer renderer;
  atlas->setString("7");
  atlas->visit(renderer, Affine::Identity);
  ASSERT_THAT(renderer.quads, SizeIs(1));
  // 7 × 24 = 168 is the left edge of that cell and 192 its right edge, both divided by the
  // picture's width.
  EXPECT_FLOAT_EQ(renderer.quads[0].vertices[0].u, 168.f / 240.f);
  EXPECT_FLOAT_EQ(renderer.quads[0].vertices[1].u, 192.f / 240.f);
}

// The box comes from the string and the cell size, 3 × 24 = 72, so a layout holds even when no
// glyph can be cut.
TEST_F(WidgetsTest, TextAtlasWithoutItsPictureKeepsItsBox) {
  ui::TextAtlas* atlas = ui::TextAtlas::create("123", "gone.png", 24, 34, '0');
  EXPECT_EQ(atlas->contentSize(), Size(72, 34));
  EXPECT_EQ(atlas->glyphCount(), 0u);
}

struct BarCase {
  float percent;
  ui::LoadingBar::Direction direction;
  float expectedPercent;
  Rect expectedShown;
};

class LoadingBarCut : public UiTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(LoadingBarCut, ShowsThePercentFromTheDirectionsSide) {
  const BarCase& c = GetParam();
  writePicture("bar.png", 400, 50);
  ui::LoadingBar* bar = ui::LoadingBar::create("bar.png");
  bar->setDirection(c.direction);
  bar->setPercent(c.percent);
  EXPECT_EQ(bar->getPercent(), c.expectedPercent);
  EXPECT_EQ(bar->shownRect(), c.expectedShown);
  EXPECT_EQ(bar->contentSize(), Size(400, 50));
  // A new picture keeps the percent.
  writePicture("bar2.png", 200, 20);
  bar->setPicture("bar2.png");
  EXPECT_EQ(bar->getPercent(), c.expectedPercent);
  EXPECT_EQ(bar->contentSize(), Size(200, 20));
}

// On the 400-wide picture 40 percent is 160 points. From the left the rect starts at 0, from the
// right at 400 - 160 = 240. Percents out of range are clamped to 0 or 100 and give an empty or a
// full rect.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadingBarCut,
    ::testing::Values(BarCase{40, ui::LoadingBar::Direction::Left, 40, Rect(0, 0, 160, 50)},
                      BarCase{40, ui::LoadingBar::Direction::Right, 40, Rect(240, 0, 160, 50)},
                      BarCase{-5, ui::LoadingBar::Direction::Left, 0, Rect(0, 0, 0, 50)},
                      BarCase{150, ui::LoadingBar::Direction::Right, 100, Rect(0, 0, 400, 50)}));

TEST_F(WidgetsTest, PanelFillFollowsTheNodesOpacity) {
  ui::Panel* veil = ui::Panel::create();
  veil->setContentSize(Size(640, 960));
  veil->setBackgroundColor(Rgb8(0, 0, 0));
  veil->setBackgroundOpacity(120);
  veil->setOpacity(128);
  RecordingRenderer renderer;
  veil->visit(renderer, Affine::Identity);
  ASSERT_THAT(renderer.quads, SizeIs(1));
  // The two opacities multiply: 120 × 128 / 255 is 60, with 1 allowed for rounding.
  EXPECT_NEAR(renderer.quads[0].vertices[0].color.a, 120 * 128 / 255, 1);
  EXPECT_EQ(renderer.quads[0].vertices[3].x, 640.f);
  EXPECT_EQ(renderer.quads[0].vertices[3].y, 960.f);

  veil->setContentSize(Size(100, 50));
  veil->setClipping(true);
  renderer.quads.clear();
  veil->setPosition(10, 20);
  veil->visit(renderer, Affine::Identity);
  EXPECT_EQ(renderer.quads[0].vertices[3].x, 110.f);
  // The clips were not cleared, so the single entry also shows that the first visit, without
  // clipping, pushed none. The area is in world coordinates.
  EXPECT_THAT(renderer.clips, ElementsAre(Rect(10, 20, 100, 50)));
}

TEST_F(WidgetsTest, OpacityReachesPicturesAndChildWidgets) {
  writePicture("btn.png", 120, 60);
  ui::Panel* panel = ui::Panel::create();
  ui::Button* button = ui::Button::create("btn.png");
  panel->addChild(button);
  panel->setOpacity(128);
  RecordingRenderer renderer;
  panel->visit(renderer, Affine::Identity);
  // The panel has neither fill nor picture, so the one quad is the button's, and it carries the
  // panel's opacity.
  ASSERT_THAT(renderer.quads, SizeIs(1));
  EXPECT_EQ(renderer.quads[0].vertices[0].color.a, 128);
  button->setOpacity(0);
  renderer.quads.clear();
  panel->visit(renderer, Affine::Identity);
  EXPECT_EQ(renderer.quads[0].vertices[0].color.a, 0);
}

TEST_F(WidgetsTest, PanelPictureStretchesOverTheBox) {
  writePicture("back.png", 50, 20);
  ui::Panel* panel = ui::Panel::create();
  panel->setPicture("back.png");
  panel->setContentSize(Size(500, 100));
  RecordingRenderer renderer;
  panel->visit(renderer, Affine::Identity);
  ASSERT_THAT(renderer.quads, SizeIs(1));
  EXPECT_EQ(renderer.quads[0].vertices[3].x, 500.f);
  EXPECT_EQ(renderer.quads[0].vertices[3].y, 100.f);
}

// A 500 × 560 vertical view on a 500 × 720 inner container, at the world origin.
class ScrollViewTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    view = ui::ScrollView::create();
    view->setName("list");
    view->setContentSize(Size(500, 560));
    view->setInnerSize(Size(500, 720));
    stage->addChild(view);
  }
  // Runs from -160 at the top, which is 560 - 720, to 0 at the bottom.
  float innerY() const { return view->innerPosition().y; }

  ui::ScrollView* view = nullptr;
};

// The view ignores the request to stop clipping; without a clip the taller inner container could
// draw outside the box.
TEST_F(ScrollViewTest, AlwaysClipsItsDrawing) {
  view->setClipping(false);
  RecordingRenderer renderer;
  view->visit(renderer, Affine::Identity);
  EXPECT_THAT(renderer.clips, ElementsAre(Rect(0, 0, 500, 560)));
}

TEST_F(ScrollViewTest, InnerStartsTopAlignedAndIsRaisedToTheView) {
  EXPECT_EQ(innerY(), -160.f);
  view->setInnerSize(Size(100, 100));
  // Each side is raised to the view's, 100 to 500 and 100 to 560, which leaves nothing to scroll.
  EXPECT_EQ(view->innerSize(), Size(500, 560));
  EXPECT_EQ(innerY(), 0.f);
  Node* child = Node::create();
  view->addChild(child);
  // Children are handed to the inner container, so they move with the scroll and their positions
  // are in its space.
  EXPECT_EQ(child->parent(), view->inner());
}

TEST_F(ScrollViewTest, ScrollsAtOnceOrOverTime) {
  view->scrollToBottom(0, false);
  EXPECT_EQ(innerY(), 0.f);  // within the call
  view->scrollToTop(1.0f, false);
  frames(30);
  EXPECT_NEAR(innerY(), -80.f, 0.5f);  // linear: half way
  frames(30);
  EXPECT_EQ(innerY(), -160.f);
  EXPECT_FALSE(view->isScrolling());

  view->scrollToBottom(1.0f, true);
  frames(30);
  EXPECT_GT(innerY(), -80.f);  // easing out: past half way at half time
  view->scrollToTop(0, true);  // a new scroll replaces the running one
  // The replaced scroll had 30 frames left, so 40 would show it if it were still running.
  frames(40);
  EXPECT_EQ(innerY(), -160.f);
}

TEST_F(ScrollViewTest, DragMovesClampsAndGlides) {
  press(250, 300);
  for (int y = 305; y <= 500; y += 5) drag(250, static_cast<float>(y));
  EXPECT_EQ(innerY(), 0.f);  // clamped at the bottom end without bounce
  lift(250, 500);
  EXPECT_EQ(innerY(), 0.f);

  view->scrollToTop(0, false);
  press(250, 300);
  drag(250, 320);
  drag(250, 340);
  lift(250, 340);
  const float released = innerY();
  // -160 + 20 + 20: the container follows the finger one to one.
  EXPECT_EQ(released, -120.f);
  frames(5);
  EXPECT_GT(innerY(), released);  // inertia keeps it going
  frames(200);
  EXPECT_FALSE(view->isScrolling());
  EXPECT_LE(innerY(), 0.f);
}

TEST_F(ScrollViewTest, BounceSpringsBackPastTheEnds) {
  view->setBounce(true);
  view->scrollToBottom(0, false);
  press(250, 300);
  drag(250, 340);
  EXPECT_EQ(innerY(), 40.f);  // past the end while held
  // A cancelled touch must let go as well, or the container would stay 40 past its end.
  systemCancel();
  frames(20);  // 0.3 s
  EXPECT_EQ(innerY(), 0.f);
}

// The button hears the touch first. After 5 points it still has it; at 15 the view takes over, the
// button gets cancelled, and the container moves by the whole 15, from -160 to -145, not just by
// the part beyond ten. From there on the button hears nothing.
TEST_F(ScrollViewTest, ChildTouchIsTakenOverAfterTenPoints) {
  writePicture("pack.png", 200, 100);
  ui::Button* pack = ui::Button::create("pack.png");
  pack->setName("pack");
  pack->setPosition(250, 400);  // world (250, 240) with the inner at -160
  view->addChild(pack);
  record(pack);

  press(250, 240);
  drag(250, 245);
  EXPECT_EQ(innerY(), -160.f);
  drag(250, 255);  // 15 points from the start
  EXPECT_THAT(events, ElementsAre("pack.began", "pack.moved", "pack.cancelled"));
  EXPECT_EQ(innerY(), -145.f);
  EXPECT_TRUE(view->isDragging());
  drag(250, 265);
  EXPECT_EQ(innerY(), -135.f);
  lift(250, 265);
  EXPECT_THAT(events, SizeIs(3));

  // A tap that stays within ten points still reaches the button.
  events.clear();
  // Lets a glide from the last drag run out; scrollToTop then brings the button back to world y
  // 240.
  frames(200);
  view->scrollToTop(0, false);
  press(250, 240);
  drag(250, 246);
  lift(250, 246);
  EXPECT_THAT(events, ElementsAre("pack.began", "pack.moved", "pack.ended"));
}

TEST_F(ScrollViewTest, ChildRemovedInItsBeganLeavesTheViewDraggable) {
  writePicture("pack.png", 200, 100);
  ui::Button* pack = ui::Button::create("pack.png");
  pack->setPosition(250, 400);
  view->addChild(pack);
  pack->setTouchHandler([](ui::Widget* sender, ui::TouchPhase phase) {
    if (phase == ui::TouchPhase::Began) sender->removeFromParent();
  });
  // The first press removes the child from inside its own handler. The second touch drags 20
  // points, which works only if the view is no longer waiting for that child.
  press(250, 240);
  lift(250, 240);
  press(250, 240);
  drag(250, 260);
  EXPECT_EQ(innerY(), -140.f);
  lift(250, 260);
}

TEST_F(ScrollViewTest, ChildrenScrolledOutOfTheViewAreNotTouchable) {
  writePicture("pack.png", 200, 100);
  ui::Button* pack = ui::Button::create("pack.png");
  pack->setName("pack");
  pack->setPosition(250, 50);  // world y -110: below the view
  view->addChild(pack);
  record(pack);
  // The press is on the button's own box but outside the view's 0 to 560, and that is what turns
  // it down.
  press(250, -110);
  lift(250, -110);
  EXPECT_THAT(events, IsEmpty());
  view->scrollToBottom(0, false);  // now at world y 50
  press(250, 50);
  lift(250, 50);
  EXPECT_THAT(events, ElementsAre("pack.began", "pack.ended"));
}

}  // namespace
}  // namespace uitest
