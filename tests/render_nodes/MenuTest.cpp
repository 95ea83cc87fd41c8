/*
 * Plays touches on a menu with two items and checks which item is selected, which callback runs
 * and which picture shows. Most tests send touches through the director's queue with touch, so
 * they pass the event dispatcher as real ones do, while the last test calls the menu's touch
 * methods directly. The item callbacks write into the activated and senders lists, which the tests
 * compare as a whole, so an extra or a missing activation fails. Further tests cover pictures,
 * alignment, and menus that leave the stage while a touch or a callback is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/render/menu/ImageMenuItem.h"
#include "engine/render/menu/Menu.h"
#include "engine/render/menu/SpriteMenuItem.h"
#include "engine/scene/Sprite.h"
#include "tests/render_nodes/NodeFixture.h"

namespace engine::test {
namespace {

// A menu at (0, 0) on the stage holding two 100 x 50 items: "left" centred at (100, 100) and
// "right" centred at (300, 100), each with a selected and a disabled picture.
class MenuTest : public NodeTest {
 protected:
  void SetUp() override {
    // The base has to run first because the stage used below comes from it.
    NodeTest::SetUp();
    left = makeItem("left", Vec2(100, 100));
    right = makeItem("right", Vec2(300, 100));
    menu = Menu::create({left, right});
    stage->addChild(menu);
  }

  SpriteMenuItem* makeItem(const std::string& name, const Vec2& at) {
    // Each call makes a new sprite. The three pictures cannot share one, since a picture that
    // already has a parent is refused.
    auto picture = [] { return Sprite::create(Texture::create(solidImage(100, 50, Rgba8::White))); };
    // The callback copies the name but keeps a pointer to the fixture, whose lists it fills.
    SpriteMenuItem* item =
        SpriteMenuItem::create(picture(), picture(), picture(), [this, name](Object* sender) {
          activated.push_back(name);
          senders.push_back(sender);
        });
    item->setName(name);
    item->setPosition(at);
    return item;
  }

  // Queues one touch event and runs a frame, in which the queue is delivered, so callers can check
  // the result at once. The position is not used for "cancelled", and an unknown phase merely runs
  // a frame.
  static void touch(const char* phase, const Vec2& at = Vec2::Zero) {
    Director* director = Director::getInstance();
    const std::string p = phase;
    if (p == "began") director->queueTouchBegan(at);
    if (p == "moved") director->queueTouchMoved(at);
    if (p == "ended") director->queueTouchEnded(at);
    if (p == "cancelled") director->queueTouchCancelled();
    frames(1);
  }

  // Which picture of the item shows.
  static std::string shownPicture(SpriteMenuItem* item) {
    // The names of all visible pictures are joined, so two pictures showing together give
    // "normalselected" and fail a comparison. The item must have all three pictures, as none is
    // checked for null.
    std::string shown;
    if (item->normalImage()->isVisible()) shown += "normal";
    if (item->selectedImage()->isVisible()) shown += "selected";
    if (item->disabledImage()->isVisible()) shown += "disabled";
    return shown;
  }

  // These are plain pointers that own nothing. The stage holds the menu and the menu holds its
  // items, so a test that removes the menu and still wants to use them has to retain it first.
  Menu* menu = nullptr;
  SpriteMenuItem* left = nullptr;
  SpriteMenuItem* right = nullptr;
  std::vector<std::string> activated;
  std::vector<Object*> senders;
};

TEST_F(MenuTest, IsAWindowSizedLayerAtTheOrigin) {
  // With the anchor ignored and the position at zero, positions inside the menu equal window
  // positions. That is why the touches in these tests can use the item coordinates directly.
  EXPECT_TRUE(menu->isAnchorIgnored());
  EXPECT_EQ(menu->position(), Vec2::Zero);
  EXPECT_EQ(menu->contentSize(), Director::getInstance()->getWindowSize());
  EXPECT_EQ(left->parent(), menu);
  EXPECT_EQ(left->anchor(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(left->contentSize(), Size(100, 50));
  EXPECT_EQ(shownPicture(left), "normal");
}

TEST_F(MenuTest, ATapSelectsWhileHeldAndActivatesOnRelease) {
  // The left item covers x 50 to 150 and y 75 to 125, so this point is inside but away from the
  // centre.
  touch("began", Vec2(60, 80));
  EXPECT_TRUE(left->isSelected());
  EXPECT_EQ(shownPicture(left), "selected");
  EXPECT_TRUE(activated.empty());

  touch("ended", Vec2(60, 80));
  EXPECT_EQ(activated, std::vector<std::string>{"left"});
  EXPECT_EQ(senders, std::vector<Object*>{left});
  EXPECT_FALSE(left->isSelected());
  EXPECT_EQ(shownPicture(left), "normal");
  EXPECT_FALSE(menu->isTracking());
}

struct TouchCase {
  const char* label;
  std::vector<std::pair<const char*, Vec2>> touches;
  std::vector<std::string> activated;
};

TEST_F(MenuTest, TouchSequences) {
  // (150, 125) is the upper right corner of the left item and still counts as inside. (200, 100)
  // lies in the gap between the items, which runs from x = 150 to 250, and (100, 300) is above
  // both. A touch that begins in the gap is not claimed, so moving onto an item later has no
  // effect.
  const TouchCase cases[] = {
      {"borders count", {{"began", {150, 125}}, {"ended", {150, 125}}}, {"left"}},
      {"began outside every item", {{"began", {200, 100}}, {"moved", {100, 100}}, {"ended", {100, 100}}}, {}},
      {"moved out and released", {{"began", {100, 100}}, {"moved", {100, 300}}, {"ended", {100, 300}}}, {}},
      {"moved out and back",
       {{"began", {100, 100}}, {"moved", {100, 300}}, {"moved", {110, 90}}, {"ended", {110, 90}}},
       {"left"}},
      {"slid onto the other item",
       {{"began", {100, 100}}, {"moved", {300, 100}}, {"ended", {300, 100}}},
       {"right"}},
      {"cancelled", {{"began", {100, 100}}, {"cancelled", {}}}, {}},
  };
  for (const TouchCase& c : cases) {
    // All rows share one menu, so the list is emptied for each. The two state checks at the end
    // also make sure the next row starts with nothing selected or tracked.
    activated.clear();
    for (const auto& [phase, at] : c.touches) touch(phase, at);
    EXPECT_EQ(activated, c.activated) << c.label;
    EXPECT_FALSE(left->isSelected() || right->isSelected()) << c.label;
    EXPECT_FALSE(menu->isTracking()) << c.label;
  }
}

TEST_F(MenuTest, MovingOutUnselectsAtOnce) {
  touch("began", Vec2(100, 100));
  touch("moved", Vec2(100, 300));
  // Selection follows the finger on each move and does not wait for the release.
  EXPECT_FALSE(left->isSelected());
  touch("moved", Vec2(300, 100));
  EXPECT_TRUE(right->isSelected());
  touch("ended", Vec2(300, 100));
}

struct RefusalCase {
  const char* label;
  // A plain function pointer is enough because the lambdas capture nothing. Each one switches off
  // a single condition, so a row shows that this condition alone makes the menu refuse.
  void (*setUp)(Menu* menu, SpriteMenuItem* item);
};

TEST_F(MenuTest, RefusedTouchesSelectNothing) {
  const RefusalCase cases[] = {
      {"disabled item", [](Menu*, SpriteMenuItem* item) { item->setEnabled(false); }},
      {"hidden item", [](Menu*, SpriteMenuItem* item) { item->setVisible(false); }},
      {"disabled menu", [](Menu* menu, SpriteMenuItem*) { menu->setEnabled(false); }},
      {"hidden menu", [](Menu* menu, SpriteMenuItem*) { menu->setVisible(false); }},
      {"hidden ancestor", [](Menu* menu, SpriteMenuItem*) { menu->parent()->setVisible(false); }},
  };
  for (const RefusalCase& c : cases) {
    // A listener below the menu sees the touch only when the menu lets it through.
    bool reachedBelow = false;
    TouchListener* below = TouchListener::create();
    // The assignment is also the return value, so the listener both records the touch and claims
    // it.
    below->onTouchBegan = [&reachedBelow](Touch*, Event*) { return reachedBelow = true; };
    Director::getInstance()->getEventDispatcher()->addListenerWithFixedPriority(below, 10);

    c.setUp(menu, left);
    touch("began", Vec2(100, 100));
    EXPECT_FALSE(left->isSelected()) << c.label;
    EXPECT_TRUE(reachedBelow) << c.label;
    touch("ended", Vec2(100, 100));
    EXPECT_TRUE(activated.empty()) << c.label;

    // The callback refers to a variable of this loop pass, so the listener must be gone before the
    // pass ends. Otherwise a touch in the next row would write to a dead variable.
    Director::getInstance()->getEventDispatcher()->removeListener(below);
    // Everything any row may have switched off is turned on again, including the stage, which is
    // the menu's parent in the ancestor row. A leftover would make the next row pass for the wrong
    // reason.
    left->setEnabled(true);
    left->setVisible(true);
    menu->setEnabled(true);
    menu->setVisible(true);
    stage->setVisible(true);
  }
}

TEST_F(MenuTest, TheMenuSwallowsTheTouchesItClaims) {
  bool reachedBelow = false;
  TouchListener* below = TouchListener::create();
  below->onTouchBegan = [&reachedBelow](Touch*, Event*) { return reachedBelow = true; };
  // The same listener as in the refusal test, at the same priority, now has to hear nothing
  // because the menu claims the touch.
  Director::getInstance()->getEventDispatcher()->addListenerWithFixedPriority(below, 10);
  touch("began", Vec2(100, 100));
  touch("ended", Vec2(100, 100));
  EXPECT_FALSE(reachedBelow);
  EXPECT_EQ(activated.size(), 1u);
}

TEST_F(MenuTest, TheTopmostItemWinsWhereItemsOverlap) {
  right->setPosition(150, 100);  // overlaps the left item's right half, drawn above it
  touch("began", Vec2(140, 100));
  touch("ended", Vec2(140, 100));
  // At x = 140 both items are hit, as left ends at 150 and right now starts at 100. The first tap
  // goes to right, which was added later; raising left's z puts it on top for the second.
  left->setLocalZ(5);
  touch("began", Vec2(140, 100));
  touch("ended", Vec2(140, 100));
  EXPECT_EQ(activated, (std::vector<std::string>{"right", "left"}));
}

TEST_F(MenuTest, ItemPicturesFollowTheirState) {
  left->setEnabled(false);
  EXPECT_EQ(shownPicture(left), "disabled");
  // Calling activate directly goes round the menu's own check, so the item has to test its enabled
  // state itself.
  left->activate();
  EXPECT_TRUE(activated.empty()) << "a disabled item does nothing";
  left->setEnabled(true);
  left->select();
  EXPECT_EQ(shownPicture(left), "selected");
  left->unselect();
  EXPECT_EQ(shownPicture(left), "normal");

  // Without a selected picture the normal one stays while selected.
  SpriteMenuItem* plain =
      SpriteMenuItem::create(Sprite::create(Texture::create(solidImage(10, 10, Rgba8::White))));
  plain->select();
  EXPECT_TRUE(plain->normalImage()->isVisible());
  EXPECT_EQ(plain->selectedImage(), nullptr);
}

TEST_F(MenuTest, APictureThatAlreadyHasAParentIsRefused) {
  Sprite* owned = Sprite::create(Texture::create(solidImage(10, 10, Rgba8::White)));
  stage->addChild(owned);
  SpriteMenuItem* item = SpriteMenuItem::create(owned);
  // Only the picture is refused. The item is still created, without a normal image and with zero
  // size, and the sprite stays with its first parent.
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->normalImage(), nullptr);
  EXPECT_EQ(owned->parent(), stage);
  EXPECT_EQ(item->contentSize(), Size::Zero);
  EXPECT_EQ(logsAt(LogLevel::Error, "already has a parent"), 1u);
}

TEST_F(MenuTest, ImageItemsLoadTheirPicturesAndFallBackToThePlaceholder) {
  writePicture("menu/normal.png", 40, 30, Rgba8::White);
  writePicture("menu/pressed.png", 40, 30, Rgba8::Black);
  ImageMenuItem* item = ImageMenuItem::create("menu/normal.png", "menu/pressed.png");
  EXPECT_EQ(item->contentSize(), Size(40, 30));
  EXPECT_NE(item->selectedImage(), nullptr);
  EXPECT_EQ(item->disabledImage(), nullptr) << "\"\" means no picture";

  ImageMenuItem* missing = ImageMenuItem::create("menu/missing.png", "", [](Object*) {});
  ASSERT_NE(missing, nullptr);
  // A file that cannot be found still yields a picture, unlike an empty name, which leaves the
  // pointer null. The placeholder gives the item no size.
  ASSERT_NE(missing->normalImage(), nullptr);
  EXPECT_TRUE(missing->normalImage()->texture()->isPlaceholder());
  EXPECT_EQ(missing->contentSize(), Size::Zero);
}

TEST_F(MenuTest, AlignHorizontallyCentresARowOnTheMenuOrigin) {
  right->setScaleX(0.5f);  // counts as 50 wide
  // A height other than zero shows that aligning also resets y.
  left->setPositionY(77);
  menu->alignHorizontally(50);
  // Row of 100 + 50 + 50 = 200, from -100 to 100.
  EXPECT_EQ(left->position(), Vec2(-50, 0));
  // The left item spans -100 to 0 and the gap of 50 ends at 50. The right item then spans 50 to
  // 100, so its centre is 75.
  EXPECT_EQ(right->position(), Vec2(75, 0));
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
  // The menu is removed in the middle of its own touch handling. Menu and item both have to stay
  // alive until the callback returns, and the item keeps its parent, because only the menu was
  // detached.
  left->setCallback([this](Object* sender) {
    activated.push_back("left");
    menu->removeFromParent();
    EXPECT_EQ(static_cast<Node*>(sender)->parent(), menu) << "the item stays whole during the callback";
  });
  touch("began", Vec2(100, 100));
  touch("ended", Vec2(100, 100));
  EXPECT_EQ(activated.size(), 1u);
  EXPECT_TRUE(stage->children().empty());
}

TEST_F(MenuTest, ExitingWhileTrackingDropsTheTouch) {
  // Removal drops the stage's reference. Without this one the menu could be destroyed, and the
  // checks below would read freed memory.
  menu->retain();
  touch("began", Vec2(100, 100));
  menu->removeFromParent(false);
  // Leaving the stage has to clear the selection itself, because the end of the touch no longer
  // reaches the menu.
  EXPECT_FALSE(left->isSelected());
  EXPECT_FALSE(menu->isTracking());
  touch("ended", Vec2(100, 100));
  EXPECT_TRUE(activated.empty());
  menu->release();
}

TEST_F(MenuTest, AnOwnerCanDriveTheMenuByHand) {
  // From here on touches reach the menu only through the direct calls below.
  Director::getInstance()->getEventDispatcher()->removeListenersForTarget(menu);
  touch("began", Vec2(100, 100));
  touch("ended", Vec2(100, 100));
  EXPECT_TRUE(activated.empty()) << "the menu's own listener is gone";

  RefPtr<Touch> finger(new Touch());
  // The RefPtr holds a reference of its own, so the one that came with new is given up here and
  // the object goes with the RefPtr.
  finger->release();
  finger->begin(0, Vec2(100, 100));
  RefPtr<Touch> other(new Touch());
  other->release();
  // Both touches begin with 0 as the first argument, so that number cannot be what tells them
  // apart.
  other->begin(0, Vec2(300, 100));

  Menu* offStage = Menu::create({makeItem("off", Vec2(100, 100))});
  EXPECT_FALSE(offStage->touchBegan(finger.get(), nullptr)) << "a menu that is not running claims nothing";

  EXPECT_TRUE(menu->touchBegan(finger.get(), nullptr));
  EXPECT_FALSE(menu->touchBegan(other.get(), nullptr)) << "already tracking";
  // The second touch lies over the right item, but the menu is tracking the first one. Its end
  // must neither activate anything nor unselect the left item.
  menu->touchEnded(other.get(), nullptr);
  EXPECT_TRUE(activated.empty()) << "another touch is ignored";
  EXPECT_TRUE(left->isSelected());
  menu->touchEnded(finger.get(), nullptr);
  EXPECT_EQ(activated, std::vector<std::string>{"left"});

  // Ending the first touch freed the menu, so the touch it turned down before can now be claimed.
  ASSERT_TRUE(menu->touchBegan(other.get(), nullptr));
  EXPECT_TRUE(right->isSelected());
  menu->touchCancelled(other.get(), nullptr);
  EXPECT_FALSE(right->isSelected());
  EXPECT_EQ(activated.size(), 1u) << "cancelled without activating";
}

}  // namespace
}  // namespace engine::test
