/*
 * Plays the pouring step through taps, drags and simulated time, from the glass gliding in to the
 * change to the tilt level. The stages build on one another: enter() waits for the glass, pour()
 * empties it and brings up the coin button, a tap there pays a coin, and the coin dropped on the
 * slit leads on. The tests share the step pointer, which is set on entering and is used for
 * looking at the scene between waits. Coins are read from the saved store, the flavour and the
 * machine come from global state.
 */
#include <fstream>
#include <iterator>

#include "../road/RoadSegment.h"
#include "PouringFixture.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "widgets/ShadeSprite.h"

using engine::Vec2;

namespace {


// The pouring step with machine 0, its glass hovering and waiting for the tap.
class PushBallTest : public PouringFixture {
 protected:
  // Returns once the glass hovers and accepts a tap; a tap sent earlier would be ignored.
  void enter(int machine = 0) {
    step = enterPouring(machine);
    ASSERT_NE(step, nullptr);
    host->wait(2.1);
  }
  // Needs enter() first. The wait spans the tipping, the closing of the machine and the fade-in of
  // the coin button, so a test can tap that button straight away.
  void pour() {
    tapNode(step->getGlass());
    host->wait(7.1);
  }
  std::string ballPicture(int i) const { return step->getBalls()[i]->texture()->path(); }
  // The sliding coin is a ShadeSprite put on the interface layer when the coin goes in, so an
  // empty list means that no coin has been accepted.
  std::vector<ShadeSprite*> slides() const { return childrenOfType<ShadeSprite>(step->uiLayer()); }
  PushBallScene* step = nullptr;
};

TEST_F(PushBallTest, TheGlassGlidesOverTheMachineAndWaitsForTheTap) {
  step = enterPouring(0);
  ASSERT_NE(step, nullptr);
  // A cancelled event means that the node does not react to touch; the glass stays so for the
  // length of its glide.
  EXPECT_TRUE(step->getGlass()->isEventCancelled());
  EXPECT_EQ(step->getCoinButton()->opacity(), 0);
  EXPECT_EQ(step->getCoinLabel()->opacity(), 0);
  EXPECT_EQ(step->getMachine()->position(), Vec2(320, 222));
  host->wait(2.1);
  EXPECT_EQ(step->getGlass()->position(), step->glassHoverPoint());
  EXPECT_FALSE(step->getGlass()->isEventCancelled());
  ASSERT_NE(step->getHand(), nullptr);
  // The whole glass shows while it hovers.
  const engine::Rect box = step->getGlass()->boundingBox();
  EXPECT_GE(box.minY(), 0.f);
  EXPECT_LE(box.maxY(), 960.f);
  EXPECT_LE(box.maxX(), 640.f);
  // The hint rises visible and goes back down hidden.
  host->wait(1.6);
  EXPECT_FALSE(step->getHand()->isVisible());
}

TEST_F(PushBallTest, TheGlassTipsTowardsTheMachineThenTheMachineClosesAndTheCoinButtonFadesIn) {
  enter();
  tapNode(step->getGlass());
  EXPECT_EQ(step->getHand(), nullptr);
  EXPECT_TRUE(step->getGlass()->isEventCancelled());
  // The stages are checked at about 3, 5.5 and 7 seconds after the tap.
  host->wait(3.05);
  EXPECT_NEAR(step->getGlass()->rotation(), PushBallScene::kTipDegrees, 0.01);
  EXPECT_EQ(countSounds("Sounds/candy_falling.mp3"), 1);
  host->wait(2.5);
  EXPECT_EQ(step->getGlass()->opacity(), 0);
  // The front of the glass is a separate child picture, so its opacity is checked on its own.
  EXPECT_EQ(step->getGlass()->childByTag(PushBallScene::kGlassFrontTag)->opacity(), 0);
  // By now the glass's outline has left the physics world and can no longer hold or push the
  // balls.
  EXPECT_EQ(engine::physics::physicsBody(step->getGlass())->getWorld(), nullptr);
  auto* globe = dynamic_cast<engine::Sprite*>(step->contentLayer()->childByTag(PushBallScene::kOpenGlobeTag));
  ASSERT_NE(globe, nullptr);
  // Picture names count from 1, so machine 0 shows machine1.
  EXPECT_NE(globe->texture()->path().find("images/select_mac/machine1_close.png"), std::string::npos);
  // Caught in mid-fade: the button may not be fully shown as soon as the machine closes.
  EXPECT_LT(step->getCoinButton()->opacity(), 255);
  host->wait(1.6);
  EXPECT_EQ(step->getCoinButton()->opacity(), 255);
  EXPECT_EQ(step->getCoinLabel()->opacity(), 255);
  auto dims = childrenOfType<engine::ColorLayer>(step->uiLayer());
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_EQ(dims[0]->opacity(), 100);
  ASSERT_NE(step->getHand(), nullptr);
  // The hint hangs on the scene itself, not on the interface layer that holds the dimming.
  EXPECT_EQ(step->getHand()->parent(), step);
}

TEST_F(PushBallTest, TheCoinButtonTakesNoTapBeforeTheBallsArePoured) {
  enter();
  tapNode(step->getCoinButton());
  EXPECT_EQ(step->getCoin(), nullptr);
  // The default of -1 tells a missing entry apart from a real count.
  EXPECT_EQ(store().getInt("coinNum", -1), 1);
  // The hint still points at the glass, which has not been tapped.
  EXPECT_NE(step->getHand(), nullptr);
}

TEST_F(PushBallTest, WithNoCoinsTheCoinButtonOnlyTakesTheHintAway) {
  // Replaces the one coin from SetUp before the scene is built.
  givePlayer(0);
  enter();
  pour();
  ASSERT_NE(step->getHand(), nullptr);
  tapNode(step->getCoinButton());
  EXPECT_EQ(step->getHand(), nullptr);
  EXPECT_EQ(step->getCoin(), nullptr);
  EXPECT_EQ(store().getInt("coinNum", -1), 0);
}

TEST_F(PushBallTest, OneCoinIsPaidFlushedAndFliesNearTheSlit) {
  enter();
  pour();
  tapNode(step->getCoinButton());
  ASSERT_NE(step->getCoin(), nullptr);
  EXPECT_EQ(step->getCoinLabel()->getString(), "0");
  EXPECT_EQ(countSounds("Sounds/coins.mp3"), 1);
  // Written through to the file at once.
  std::ifstream file(host->storage() + "settings.json");
  // Reads the file itself, because the store in memory would show 0 even if nothing had been
  // saved.
  const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(stored.find("\"coinNum\": 0"), std::string::npos) << stored;
  // A second tap pays nothing more.
  givePlayer(3);
  // With 3 coins a second payment would show as 2; with the balance at 0 it could not show at all.
  tapNode(step->getCoinButton());
  EXPECT_EQ(store().getInt("coinNum", -1), 3);
  EXPECT_TRUE(step->getCoin()->isEventCancelled());
  host->wait(2.05);
  const Vec2 landing = step->slitPoint() + Vec2(-200, 100);
  EXPECT_NEAR(step->getCoin()->position().x, landing.x, 0.01);
  EXPECT_NEAR(step->getCoin()->position().y, landing.y, 0.01);
  EXPECT_FALSE(step->getCoin()->isEventCancelled());
  ASSERT_EQ(step->getCoin()->targetRects().size(), 1u);
  const engine::Rect slit = step->getCoin()->targetRects()[0];
  // The target reaches from 25 left to 35 right of the slit point and from 64 to 4 below it, so
  // its middle is at (+5, -34).
  EXPECT_EQ(slit, engine::Rect(step->slitPoint().x - 25, step->slitPoint().y - 64, 60, 60));
  ASSERT_NE(step->getHand(), nullptr);
}

TEST_F(PushBallTest, ACoinLetGoOutsideTheSlitGlidesBackInHalfASecond) {
  enter();
  pour();
  tapNode(step->getCoinButton());
  host->wait(2.05);
  const Vec2 home = step->getCoin()->position();
  // Home is 200 left of the slit and 100 above it, so this drop ends 100 left and 300 above, well
  // outside the target.
  host->drag(home.x, home.y, home.x + 100, home.y + 200, 0.2);
  EXPECT_NE(step->getCoin()->position(), home);
  // The coin cannot be grabbed again until it is back home.
  EXPECT_TRUE(step->getCoin()->isEventCancelled());
  host->wait(0.55);
  EXPECT_EQ(step->getCoin()->position(), home);
  EXPECT_FALSE(step->getCoin()->isEventCancelled());
  EXPECT_TRUE(slides().empty());
}

TEST_F(PushBallTest, TheCoinSlidesIntoTheSlitAndTheTiltLevelFollows) {
  enter();
  pour();
  tapNode(step->getCoinButton());
  host->wait(2.05);
  const Vec2 from = step->getCoin()->position();
  const Vec2 slit = step->slitPoint();
  // Lets go at the middle of the target square.
  host->drag(from.x, from.y, slit.x + 5, slit.y - 34, 0.3);
  // The dragged coin is hidden and a separate sprite plays the slide in its place.
  EXPECT_FALSE(step->getCoin()->isVisible());
  auto found = slides();
  ASSERT_EQ(found.size(), 1u);
  ShadeSprite* slide = found[0];
  EXPECT_EQ(slide->position(), slit);
  EXPECT_FLOAT_EQ(slide->scale(), 0.8f);
  // Anchored at the middle of its top edge, the sprite hangs down from the slit point.
  EXPECT_EQ(slide->anchor(), Vec2(0.5f, 1.0f));
  // It rises by its own height at 50 points a second.
  EXPECT_FLOAT_EQ(slide->getSpeed(), 50);
  while (!slide->isEnded()) host->frames(1);
  EXPECT_EQ(countSounds("Sounds/coin_input2.mp3"), 1);
  // The change of scene must come between 1.4 and 1.55 seconds after the slide ends: the old scene
  // is still there now and the new one after the next wait.
  host->wait(1.4);
  EXPECT_TRUE(arrivedAt(*host, "PushBallScene"));
  host->wait(0.15);
  EXPECT_TRUE(arrivedAt(*host, "RollingBallGameScene"));
}

// The picture words of the eight balls for one, two and three ingredients.
TEST_F(PushBallTest, EachBallShowsItsIngredient) {
  // Each word stands for the ball of the same index and is the part of the picture's file name
  // between "one_" and ".png".
  struct Case {
    int flavour;
    std::array<const char*, 8> words;
  };
  const Case cases[] = {
      {0, {"apple", "apple", "apple", "apple", "apple", "apple", "apple", "apple"}},
      {5,
       {"grape_watermelon", "grape_watermelon", "grape_watermelon", "grape_watermelon", "grape_watermelon",
        "grape_watermelon", "grape_watermelon", "grape_watermelon"}},
      {8, {"chocolate", "chocolate", "chocolate", "chocolate", "apple", "apple", "chocolate", "peach"}},
      // A mixed flavour with two names: the second on balls 4 and 5 only.
      {28, {"vanilla", "vanilla", "vanilla", "vanilla", "sour_apple", "sour_apple", "vanilla", "vanilla"}},
      // A single flavour after a three-ingredient one keeps its one name everywhere.
      {13, {"orange", "orange", "orange", "orange", "orange", "orange", "orange", "orange"}},
  };
  for (const Case& c : cases) {
    // The flavour has to be set before entering. The rows share one running game without a new
    // SetUp, so leftovers from the previous flavour would show up in the next row.
    chooseFlavour(c.flavour);
    step = enterPouring(0);
    ASSERT_NE(step, nullptr);
    for (int i = 0; i < PushBallScene::kBallCount; ++i) {
      EXPECT_NE(ballPicture(i).find(std::string("images/select/one_") + c.words[i] + ".png"),
                std::string::npos)
          << "flavour " << c.flavour << " ball " << i << ": " << ballPicture(i);
      // With zero restitution the balls add no bounce of their own when they land.
      EXPECT_EQ(engine::physics::physicsBody(step->getBalls()[i])->getShape(0)->getRestitution(), 0.f);
    }
  }
}

TEST_F(PushBallTest, TheBackKeyAsksToStartOver) {
  enter();
  // The script presses back, gives the dialog half a second to appear and looks for its yes
  // button; a result of 0 is the success expected here.
  EXPECT_EQ(host->runScript("key back\nwait 0.5\nexpect node dialog_yes visible\n"), 0);
}

// The road's segment, arriving with the dough step's coin and machine 0.
TEST_F(PushBallTest, TheRoadSegmentPoursPaysAndHandsOverToTheTiltLevel) {
  // Enters without enterPouring, because the script does its own waiting and tapping and the step
  // pointer is not needed.
  g_choose_mac_num = 0;
  SingleTon<SceneManager>::getInstance()->enterPushBallScene();
  ASSERT_EQ(host->runScript(readRoadSegment("06-pushball.script")), 0);
  host->wait(1.5);
  EXPECT_TRUE(arrivedAt(*host, "RollingBallGameScene"));
  // The single coin from SetUp has been spent.
  EXPECT_EQ(store().getInt("coinNum", -1), 0);
}

}  // namespace
