#include "PouringFixture.h"
#include "engine/render/menu/SpriteMenuItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "progress/GiftLayer.h"
#include "shell/PlixPopLayer.h"
#include "widgets/DravGridView.h"
#include "widgets/PlixSimpleAdapter.h"

using engine::Vec2;

namespace {

// The machine choice entered as the dough step leaves it, after its opening scroll.
class SelectMacTest : public PouringFixture {
 protected:
  void enter() {
    SingleTon<SceneManager>::getInstance()->enterSelectMacScene();
    host->frames(1);
    layer = layerOf<SelectMacScene>();
    ASSERT_NE(layer, nullptr);
    host->wait(1.1);
  }
  engine::MenuItem* itemOf(int machine) const { return layer->getGridView()->getItems().at(machine); }
  engine::Sprite* pictureOf(int machine) const { return layer->getMachines().at(machine); }
  // Scrolls the strip so that the machine is the first one seen, then taps it.
  void tapMachine(int machine) {
    layer->getGridView()->getScrollView()->setContentOffset(Vec2(-250.f * machine, 0), false);
    tapNode(itemOf(machine));
  }
  engine::Node* badgeOf(int machine) const {
    return pictureOf(machine)->childByTag(PlixSimpleAdapter::kBadgeTag);
  }
  SelectMacScene* layer = nullptr;
};

TEST_F(SelectMacTest, OpensWithTheStripSlidingInAndLockedMachinesBadged) {
  SingleTon<SceneManager>::getInstance()->enterSelectMacScene();
  host->frames(1);
  layer = layerOf<SelectMacScene>();
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(layer->getGridView()->isEnable());
  EXPECT_FALSE(layer->getNextButton()->isVisible());
  EXPECT_EQ(layer->getCoinLabel()->getString(), "1");
  ASSERT_NE(layer->getTitle(), nullptr);
  host->wait(1.1);
  EXPECT_TRUE(layer->getGridView()->isEnable());
  EXPECT_EQ(layer->getGridView()->getScrollView()->getContentOffset(), Vec2(0, 0));
  ASSERT_EQ(layer->getMachines().size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(badgeOf(i) != nullptr, i >= 1 && i <= 4) << "machine " << i;
    // Candies, lid and slit, the slit at its table point.
    ASSERT_EQ(pictureOf(i)->children().size(), 3u + (badgeOf(i) ? 1u : 0u));
    EXPECT_EQ(pictureOf(i)->children()[2]->position(), slitPos[i]);
  }
  // Without being asked, the world draws no outlines.
  EXPECT_EQ(engine::physics::physicsWorld(runningScene())->getDebugDrawMask(), 0);
  EXPECT_EQ(engine::physics::physicsWorld(runningScene())->getGravity(), Vec2(0, -1000));
}

TEST_F(SelectMacTest, ThePhysicsOutlinesShowWhenTheHostIsAskedForThem) {
  engine::physics::setDebugDrawRequested(true);
  SingleTon<SceneManager>::getInstance()->enterSelectMacScene();
  host->frames(1);
  engine::physics::setDebugDrawRequested(false);
  EXPECT_EQ(engine::physics::physicsWorld(runningScene())->getDebugDrawMask(),
            engine::physics::kDebugDrawAll);
}

TEST_F(SelectMacTest, AFreeMachineBecomesTheChoiceHopsAndSparkles) {
  enter();
  tapMachine(0);
  EXPECT_EQ(g_choose_mac_num, 0);
  EXPECT_EQ(layer->getSelectedIndex(), 0);
  EXPECT_EQ(countSounds("Sounds/choose.mp3"), 1);
  EXPECT_EQ(layer->getChoiceParticle()->parent(), pictureOf(0));
  EXPECT_FLOAT_EQ(layer->getChoiceParticle()->scale(), 1.5f);
  EXPECT_TRUE(layer->getNextButton()->isVisible());
  host->wait(0.25);
  EXPECT_GT(pictureOf(0)->positionY(), 0.f);

  // Another free machine takes the hop and the sparkle; the first comes to rest.
  tapMachine(5);
  EXPECT_EQ(g_choose_mac_num, 5);
  EXPECT_EQ(pictureOf(0)->positionY(), 0.f);
  EXPECT_EQ(layer->getChoiceParticle()->parent(), pictureOf(5));
  host->wait(0.25);
  EXPECT_GT(pictureOf(5)->positionY(), 0.f);

  // The chosen machine tapped again stops hopping and stays the choice.
  tapMachine(5);
  EXPECT_EQ(g_choose_mac_num, 5);
  EXPECT_EQ(pictureOf(5)->positionY(), 0.f);
  host->wait(0.25);
  EXPECT_EQ(pictureOf(5)->positionY(), 0.f);
  EXPECT_EQ(layer->getChoiceParticle()->parent(), pictureOf(5));
}

TEST_F(SelectMacTest, ALockedMachineWithFewCoinsOpensTheCoinsPopUp) {
  givePlayer(7);
  enter();
  tapMachine(2);
  EXPECT_EQ(g_choose_mac_num, -1);
  EXPECT_TRUE(host->logContains("do task"));
  EXPECT_FALSE(layer->getGridView()->isEnable());
  ASSERT_EQ(childrenOfType<PopDialogLayer>(layer).size(), 1u);
  EXPECT_TRUE(childrenOfType<GiftLayer>(layer).empty());
  // It closes by itself after 5 s and the strip takes taps again.
  host->wait(5.5);
  EXPECT_TRUE(childrenOfType<PopDialogLayer>(layer).empty());
  EXPECT_TRUE(host->logContains("remove"));
  EXPECT_TRUE(layer->getGridView()->isEnable());
}

TEST_F(SelectMacTest, ALockedMachineWithEightCoinsOpensTheGiftHouseAndItsUnlockFreesTheMachine) {
  givePlayer(8);
  enter();
  tapMachine(1);
  EXPECT_EQ(g_choose_mac_num, -1);
  auto gifts = childrenOfType<GiftLayer>(layer);
  ASSERT_EQ(gifts.size(), 1u);
  ASSERT_TRUE(gifts[0]->closeCallback);
  // The gift house reports a machine and a flavour of the same number; only the machine's badge goes.
  gifts[0]->closeCallback({ItemInfo{"taste", 2}, ItemInfo{"mac", 1}});
  EXPECT_TRUE(childrenOfType<GiftLayer>(layer).empty());
  EXPECT_TRUE(layer->getGridView()->isEnable());
  engine::Node* badge = badgeOf(1);
  ASSERT_NE(badge, nullptr);
  const Vec2 start = badge->position();
  host->wait(1.0);
  EXPECT_LT(badge->position().y, start.y - 100);
  ASSERT_NE(badgeOf(2), nullptr);
  EXPECT_EQ(badgeOf(2)->position(),
            Vec2(pictureOf(2)->contentSize().width / 2, pictureOf(2)->contentSize().height / 2));
  host->wait(1.0);
  EXPECT_EQ(countSounds("Sounds/coins.mp3"), 1);
  EXPECT_EQ(badge->opacity(), 0);
}

TEST_F(SelectMacTest, TheNextButtonLeadsToThePouringStepWithTheChosenMachine) {
  enter();
  tapMachine(0);
  tapNode(layer->getNextButton());
  host->frames(1);
  auto* step = layerOf<PushBallScene>();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->getMacIndex(), 0);
}

TEST_F(SelectMacTest, TheBackKeyAsksToStartOver) {
  enter();
  EXPECT_EQ(host->runScript("key back\nwait 0.5\nexpect node dialog_yes visible\n"), 0);
}

// The road's segment: it arrives here from the dough step with its coin and picks machine 0.
TEST_F(SelectMacTest, TheRoadSegmentPicksMachineZeroAndGoesOn) {
  SingleTon<SceneManager>::getInstance()->enterSelectMacScene();
  ASSERT_EQ(host->runScript(readRoadSegment("05-selectmac.script")), 0);
  host->frames(1);
  EXPECT_EQ(g_choose_mac_num, 0);
  EXPECT_NE(layerOf<PushBallScene>(), nullptr);
}

}  // namespace
