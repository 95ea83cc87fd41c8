/*
 * Puts a 400 by 600 scroll view into the running scene of a test host and checks its layout, its
 * adapter handling and its touch rules. Each test starts from a fresh host and panel, hands the
 * panel an adapter holding as many copies of one picture as asked for, and reads back the items,
 * menu and container. Touches go in through the host, and a frame runs before each touch result is
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/TestHost.h"
#include "engine/render/menu/Menu.h"
#include "engine/render/menu/MenuItem.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "widgets/DravIYScrollView.h"
#include "widgets/MyAdapter.h"

using engine::Director;
using engine::Vec2;

namespace {

const std::string kPicture = "CloseNormal.png";

class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.launchScene([] { return engine::Scene::create(); }));
    host.frames(1);
    panel = DravIYScrollView::create(engine::Size(400, 600));
    panel->setPosition(320, 480);
    Director::getInstance()->getRunningScene()->addChild(panel);
    host.frames(1);
  }
  // The adapter is autoreleased, so no caller deletes it. The two counts may differ, which gives
  // lists of unequal length.
  static MyAdapter* adapter(size_t names, size_t selected) {
    auto* made = new MyAdapter(std::vector<std::string>(names, kPicture),
                               std::vector<std::string>(selected, kPicture));
    made->autorelease();
    return made;
  }
  engine::test::Host host;
  DravIYScrollView* panel = nullptr;
};

TEST_F(ScrollViewTest, ItemsAlternateSidesOneItemHeightLowerEach) {
  panel->setAdapter(adapter(3, 3));
  ASSERT_EQ(panel->getItems().size(), 3u);
  const engine::Size item = engine::Sprite::create(kPicture)->contentSize();
  const float w = item.width, h = item.height, width = 400;
  // The container is 5h + 10 high and the first item's top edge sits 10 below its top, so top is
  // 5h and the centres fall at 4.5h, 3.5h and 2.5h.
  const float top = h + 10 + 4 * h - 10;
  EXPECT_FLOAT_EQ(panel->getContainer()->contentSize().height, h + 10 + 4 * h);
  const Vec2 expected[3] = {
      {w / 2 + 10, top - h / 2}, {width - 10 - w / 2, top - 3 * h / 2}, {w / 2 + 10, top - 5 * h / 2}};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->getItems()[i]->position(), expected[i]) << i;
}

TEST_F(ScrollViewTest, ShortListsNeverIndexPastTheirEnd) {
  struct Case {
    size_t names;
    size_t selected;
  };
  // The rows cover a selected list that is empty, equal, shorter and longer. The names list alone
  // sets the item count.
  for (const Case& c : {Case{1, 0}, Case{1, 1}, Case{4, 2}, Case{2, 5}}) {
    MyAdapter* source = adapter(c.names, c.selected);
    panel->setAdapter(source);
    EXPECT_EQ(panel->getItems().size(), c.names);
    // The names count is one past the last valid index.
    EXPECT_EQ(source->getView(static_cast<int>(c.names), nullptr, nullptr), nullptr);
  }
  MyAdapter* empty = adapter(0, 0);
  EXPECT_EQ(empty->getItemWidth(), 0.f);
  EXPECT_EQ(empty->getView(0, nullptr, nullptr), nullptr);
}

TEST_F(ScrollViewTest, NullOrEmptyAdapterKeepsWhatWasThere) {
  MyAdapter* three = adapter(3, 0);
  panel->setAdapter(three);
  const engine::Size size = panel->getContainer()->contentSize();
  panel->setAdapter(nullptr);
  EXPECT_EQ(panel->getAdapter(), three);
  EXPECT_EQ(panel->getItems().size(), 3u);
  // An empty adapter does clear the menu, but the container keeps the size that three items gave
  // it.
  panel->setAdapter(adapter(0, 0));
  EXPECT_TRUE(panel->getMenu()->children().empty());
  EXPECT_EQ(panel->getContainer()->contentSize(), size);
}

TEST_F(ScrollViewTest, AStillTouchTapsAMoveCancelsAndOutsideIsNotClaimed) {
  panel->setAdapter(adapter(3, 3));
  engine::MenuItem* first = panel->getItems()[0];
  // Item positions are relative to their parent, while the host is given world coordinates.
  const Vec2 at = first->parent()->toWorld(first->position());
  int taps = 0;
  first->setCallback([&taps](engine::Object*) { ++taps; });
  host.down(at.x, at.y);
  host.frames(1);
  EXPECT_TRUE(panel->isMenuTouched());
  host.up(at.x, at.y);
  host.frames(1);
  EXPECT_EQ(taps, 1);
  host.down(at.x, at.y);
  host.frames(1);
  host.move(at.x, at.y - 3);
  host.frames(1);
  host.up(at.x, at.y - 3);
  host.frames(1);
  EXPECT_EQ(taps, 1) << "with scrolling on, a move cancels the tap";
  panel->setScrollEnable(false);
  host.down(at.x, at.y);
  host.frames(1);
  host.move(at.x + 2, at.y - 3);
  host.frames(1);
  host.up(at.x + 2, at.y - 3);
  host.frames(1);
  EXPECT_EQ(taps, 2) << "with scrolling off, the menu ends the tap";
  host.down(10, 10);
  host.frames(1);
  EXPECT_FALSE(panel->isMenuTouched());
  host.up(10, 10);
}

}  // namespace
