/*
 * Checks the adapters that feed pictures to the grid and the strip by reading badges and buttons
 * off the node tree after layout. For the badge tests the pictures stay in a list the test holds.
 * The adapter hangs its badges on those same sprites, so a test can set an adapter, look at the
 * list, change a setting and call refresh() to look again. The strip is loaded by category number
 * instead and inspected through its menu items. The last test goes the other way and sends a tap
 * through the scene to the delete callback.
 */
#include <set>

#include "GridFixture.h"
#include "engine/ui/Button.h"
#include "widgets/PlixSimpleAdapter.h"
#include "widgets/QuibFavoriteAdapter.h"
#include "widgets/UnitScrollView.h"

using engine::RefVector;
using engine::Sprite;
using engine::Vec2;

namespace {

class ItemAdaptersTest : public GridFixture {
 protected:
  // Makes a separate sprite for each index, so a badge hung on one picture is never counted on
  // another.
  static RefVector<Sprite> pictures(int count) {
    RefVector<Sprite> list;
    for (int i = 0; i < count; ++i) list.push_back(Sprite::create(square(100)));
    return list;
  }
  // The indices whose picture wears a coin badge, with the count of badges on each.
  static std::vector<int> badged(const RefVector<Sprite>& list) {
    // An index goes in once per badge, so a picture with two would give 5, 5, 6 and fail against a
    // list of single indices. That is how the check after refresh() notices doubled badges.
    std::vector<int> found;
    for (size_t i = 0; i < list.size(); ++i) {
      int badges = 0;
      for (engine::Node* child : list.at(i)->children())
        badges += child->tag() == PlixSimpleAdapter::kBadgeTag;
      for (int k = 0; k < badges; ++k) found.push_back(static_cast<int>(i));
    }
    return found;
  }
};

TEST_F(ItemAdaptersTest, BadgesOnlyTheItemsTheTaskModelStillLocks) {
  struct Case {
    int itemType;
    std::vector<int> badges;
  } cases[] = {
      {0, {5, 6, 7, 8, 9, 10, 11, 12, 13}},  // flavours
      {1, {1, 2, 3, 4}},                     // machines
      {2, {}},                               // a word the model does not know
      {8, {}},                               // past the table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemType);
    // Sixteen pictures reach past 13, the highest locked index, so 14 and 15 also show where the
    // badges stop.
    RefVector<Sprite> list = pictures(16);
    makeGrid(0);  // runs a frame: the adapter is made after it
    PlixSimpleAdapter* adapter = PlixSimpleAdapter::create(list);
    // The type has to be set before setAdapter(), which lays the items out at once: no frame runs
    // between it and the first check of the badges.
    adapter->setItemType(c.itemType);
    grid->setAdapter(adapter);
    EXPECT_EQ(badged(list), c.badges);
    grid->refresh();  // laid out again: still one badge each
    EXPECT_EQ(badged(list), c.badges);
    grid->removeFromParent();
  }
}

TEST_F(ItemAdaptersTest, BadgeSitsAtThePictureCentreAndFallsOnceUnlocked) {
  RefVector<Sprite> list = pictures(16);
  makeGrid(0);
  // No item type is set here; the default one locks indices 5 and 6 as well.
  grid->setAdapter(PlixSimpleAdapter::create(list));
  engine::Node* badge = list.at(5)->childByTag(PlixSimpleAdapter::kBadgeTag);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->position(), Vec2(50, 50));
  EXPECT_EQ(badge->localZ(), 100);
  // The user data pointer holds the item index itself, cast to a pointer, so it must be cast back
  // and never dereferenced.
  EXPECT_EQ(reinterpret_cast<intptr_t>(badge->userData()), 5);
  // Unlocks index 5 alone. The setting takes effect on the next refresh(), which strips the badge
  // from 5 and leaves the one on 6.
  engine::Settings::instance().setBool("taste_5", true);
  grid->refresh();
  EXPECT_EQ(list.at(5)->childByTag(PlixSimpleAdapter::kBadgeTag), nullptr);
  EXPECT_NE(list.at(6)->childByTag(PlixSimpleAdapter::kBadgeTag), nullptr);
}

TEST_F(ItemAdaptersTest, EmptyListsHaveNoItemSize) {
  // With no picture to measure, both sizes are 0, and getView() answers null for index 0 instead
  // of reading past the end of the list.
  PlixSimpleAdapter* adapter = PlixSimpleAdapter::create(RefVector<Sprite>());
  EXPECT_TRUE(adapter->isEmpty());
  EXPECT_EQ(adapter->getItemWidth(), 0);
  EXPECT_EQ(adapter->getItemHeight(), 0);
  EXPECT_EQ(adapter->getView(0, nullptr, nullptr), nullptr);
}

TEST_F(ItemAdaptersTest, DecorationStripListsACategorysIconsWithHalfSizeBadges) {
  UnitScrollView* strip = UnitScrollView::create(engine::Size(574, 146));
  strip->rows = 1;
  strip->setDirection(DravGridView::Direction::Horizontal);
  scene->addChild(strip);
  EXPECT_FALSE(strip->isVisible());
  // The strip stays hidden until a known category is loaded; type 2 is the one named card.
  strip->loadingUnitScrollViewWithType(2);
  EXPECT_TRUE(strip->isVisible());
  EXPECT_EQ(strip->getDecType(), "card");
  ASSERT_EQ(strip->getItems().size(), 29u);
  std::set<int> badgedIcons;
  for (size_t i = 0; i < strip->getItems().size(); ++i) {
    auto* item = dynamic_cast<engine::SpriteMenuItem*>(strip->getItems()[i]);
    ASSERT_NE(item, nullptr);
    Sprite* icon = item->normalImage();
    // The file name carries the index, so this also checks that the items follow the icon numbers
    // from 0 upwards.
    EXPECT_NE(icon->texture()->path().find("icon_card/icon_card" + std::to_string(i) + ".png"),
              std::string::npos);
    // An icon without children is an unlocked one; on the others the first child is taken to be
    // the badge.
    if (icon->children().empty()) continue;
    badgedIcons.insert(static_cast<int>(i));
    engine::Node* badge = icon->children()[0];
    EXPECT_EQ(badge->scale(), 0.5f);
    EXPECT_EQ(badge->position(), Vec2(icon->contentSize().width / 2, 0));  // the middle of the bottom edge
  }
  EXPECT_EQ(badgedIcons, (std::set<int>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
  strip->loadingUnitScrollViewWithType(0);  // lids are never locked
  EXPECT_EQ(strip->getItems().size(), 30u);
  for (engine::MenuItem* item : strip->getItems())
    EXPECT_TRUE(dynamic_cast<engine::SpriteMenuItem*>(item)->normalImage()->children().empty());
  strip->loadingUnitScrollViewWithType(4);  // no such category: the strip stays as it is
  EXPECT_EQ(strip->getDecType(), "lid");
}

TEST_F(ItemAdaptersTest, AFavouritesDeleteButtonReportsItsItemsIndex) {
  grid = DravGridView::create(engine::Size(640, 900));
  grid->setDirection(DravGridView::Direction::Horizontal);
  grid->rows = 1;
  grid->setPosition(Vec2(320, 480));
  scene->addChild(grid, 1);
  QuibFavoriteAdapter* adapter = QuibFavoriteAdapter::create(pictures(3));
  std::vector<int> deleted;
  // The lambda refers to the local vector, so the vector has to outlive the taps that reach the
  // adapter.
  adapter->setDeleteCallback([&deleted](int index, engine::ui::Button*) { deleted.push_back(index); });
  grid->setAdapter(adapter);
  frames(1);
  ASSERT_EQ(grid->getItems().size(), 3u);
  EXPECT_EQ(adapter->getItemWidth(), 600);
  EXPECT_EQ(adapter->getItemHeight(), 863);
  engine::Node* button = grid->getItems()[0]->childByTag(QuibFavoriteAdapter::kDeleteButtonTag);
  ASSERT_NE(button, nullptr);
  // Half the content size is the centre in the button's own space. Converting it to world space
  // lets the tap follow the button wherever the layout puts it.
  const Vec2 at = button->toWorld(Vec2(button->contentSize().width / 2, button->contentSize().height / 2));
  tap(at.x, at.y);
  EXPECT_EQ(deleted, std::vector<int>{0});
}

}  // namespace
