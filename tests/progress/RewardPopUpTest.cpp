#include "GameFixture.h"
#include "engine/scene/Sprite.h"
#include "progress/PopGetGiftLayer.h"

using engine::Vec2;

namespace {

class RewardPopUpTest : public GameFixture {
 protected:
  PopGetGiftLayer* show(const std::vector<ItemInfo>& items) {
    PopGetGiftLayer* pop = PopGetGiftLayer::create(engine::Rgba8(0, 0, 0, 180), items);
    pop->setAnchor(Vec2(0, 0));
    runningScene()->addChild(pop, 100);
    return pop;
  }
  static std::string iconOf(engine::Sprite* slot) {
    auto* icon = dynamic_cast<engine::Sprite*>(slot->children().empty() ? nullptr : slot->children()[0]);
    if (!icon || !icon->texture()) return std::string();
    // The texture keeps its full path; compare from the resources root on.
    const std::string& path = icon->texture()->path();
    const size_t images = path.find("images/");
    return images == std::string::npos ? path : path.substr(images);
  }
};

TEST_F(RewardPopUpTest, ShowsEachWonItemInAFrameCentredByHowManyThereAre) {
  const float w = 134;  // the frame picture's width
  struct Case {
    std::vector<ItemInfo> items;
    std::vector<std::string> icons;
    std::vector<float> xs;
  } cases[] = {
      {{{"taste", 5}, {"taste", 6}},
       {"images/gift/taste5.png", "images/gift/taste6.png"},
       {w / 2 + 104, 3 * w / 2 + 167}},
      {{{"mac", 3}, {"mac", 4}},
       {"images/gift/mac4.png", "images/gift/mac5.png"},
       {w / 2 + 104, 3 * w / 2 + 167}},
      {{{"taste", 13}}, {"images/gift/taste13.png"}, {270}},
      {{{"card", 11}, {"card", 12}, {"card", 13}},
       {"images/dec/icon/icon_card/icon_card11.png", "images/dec/icon/icon_card/icon_card12.png",
        "images/dec/icon/icon_card/icon_card13.png"},
       {w / 2 + 54, 3 * w / 2 + 67, 5 * w / 2 + 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icons.front());
    PopGetGiftLayer* pop = show(c.items);
    const auto& slots = pop->getSlots();
    ASSERT_EQ(slots.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(slots[k]->isVisible(), k < c.icons.size()) << k;
      if (k >= c.icons.size()) continue;
      EXPECT_EQ(iconOf(slots[k]), c.icons[k]);
      EXPECT_FLOAT_EQ(slots[k]->positionX(), c.xs[k]);
      EXPECT_FLOAT_EQ(slots[k]->positionY(), 227);
    }
    pop->removeFromParent();
    host->frames(1);
  }
}

// Whatever the number of won items, their frames sit side by side across the box: the mean
// of their centres on the box's middle (within a few points: the layout rounds to its own
// grid), equal gaps between neighbours, every frame inside the box, at one height.
TEST_F(RewardPopUpTest, WonItemsAreCentredInTheBoxWithEqualGaps) {
  const std::vector<std::vector<ItemInfo>> wins = {
      {{"taste", 13}}, {{"taste", 5}, {"taste", 6}}, {{"card", 11}, {"card", 12}, {"card", 13}}};
  for (const std::vector<ItemInfo>& items : wins) {
    SCOPED_TRACE(items.size());
    PopGetGiftLayer* pop = show(items);
    const float boxWidth = pop->getRewardBox()->contentSize().width;
    std::vector<engine::Sprite*> shown;
    for (engine::Sprite* slot : pop->getSlots())
      if (slot->isVisible()) shown.push_back(slot);
    ASSERT_EQ(shown.size(), items.size());
    float sum = 0;
    for (engine::Sprite* slot : shown) {
      sum += slot->positionX();
      const float half = slot->contentSize().width / 2;
      EXPECT_GE(slot->positionX() - half, 0.f);
      EXPECT_LE(slot->positionX() + half, boxWidth);
      EXPECT_FLOAT_EQ(slot->positionY(), shown.front()->positionY());
    }
    EXPECT_NEAR(sum / shown.size(), boxWidth / 2, 2.5f);
    for (size_t k = 2; k < shown.size(); ++k)
      EXPECT_NEAR(shown[k]->positionX() - shown[k - 1]->positionX(),
                  shown[1]->positionX() - shown[0]->positionX(), 0.01f);
    pop->removeFromParent();
    host->frames(1);
  }
}

TEST_F(RewardPopUpTest, BoxLandsThenFireworksAndThreeCheersUntilOk) {
  int closes = 0;
  PopGetGiftLayer* pop = show({{"taste", 5}});
  pop->closeCallback = [&closes, pop] {
    ++closes;
    pop->removeFromParent();
  };
  host->wait(0.55);
  EXPECT_NEAR(pop->getRewardBox()->positionY(), 480, 1.0f);
  EXPECT_EQ(countSounds("Sounds/flower.mp3"), 1);
  host->wait(1.75);  // the second cheer comes 1.7 s after the landing
  int bursts = 0;
  for (engine::Node* child : pop->children()) bursts += child->localZ() == 2;
  EXPECT_GE(bursts, 1);
  for (engine::Node* child : pop->children()) {
    if (child->localZ() != 2) continue;
    // Every burst lies in the design rectangle (100, 100) to (599, 899).
    EXPECT_GE(child->positionX(), 100);
    EXPECT_LE(child->positionX(), 599);
    EXPECT_GE(child->positionY(), 100);
    EXPECT_LE(child->positionY(), 899);
  }
  EXPECT_EQ(countSounds("Sounds/flower.mp3"), 2);
  engine::Node* ok = pop->getRewardBox()->childByTag(PopGetGiftLayer::kOkTag);
  ASSERT_NE(ok, nullptr);
  tapNode(ok);
  EXPECT_EQ(closes, 1);
  host->wait(3.0);
  // Closed before 3.4 s after the landing: the last cheer never plays.
  EXPECT_EQ(countSounds("Sounds/flower.mp3"), 2);
}

}  // namespace
