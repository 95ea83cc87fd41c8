/*
 * Tests the last part of the cooking step: lighting the fire, stirring with the ladle and putting
 * the fire out. Each test pours the ingredients first, since the switch takes its turn at step 8.
 * The first press starts the fire with its looping sound and brings the ladle; 240 stirs send the
 * ladle away and free the switch for a second press, which leads on to the dough. Stirs are
 * counted per move of the finger, so the tests can stop exactly at a limit.
 */
#include "../road/RoadSegment.h"
#include "CookingFixture.h"
#include "engine/scene/Sprite.h"
#include "shell/AudioHelp.h"

namespace {

class CookingFireTest : public CookingFixture {
 protected:
  void SetUp() override {
    CookingFixture::SetUp();
    enter(0);
  }
  // Lights the fire and waits for the ladle to arrive.
  void lightTheFire() {
    pourEverything();
    ASSERT_EQ(layer->step(), 8);
    pressSwitch();
    host->wait(2);
    ASSERT_NE(ladle(), nullptr);
  }
  engine::Node* ladle() const { return tool(MakeScene::kLadleTag); }
  // The ladle held in the pot; each further move is one stir.
  void holdLadleInThePot() { host->down(460, 800); }
  void stir(int moves) {
    // The height alternates between 630 and 640 so that each move goes somewhere new. The counter
    // lives on between calls: after stir(39) ends at 640, the next stir(1) goes to 630 and not to
    // 640 again.
    for (int i = 0; i < moves; ++i) host->move(460, (stirs++ % 2) ? 630 : 640);
  }
  std::string stirPicture() const {
    auto* sprite = layer->stirSprite();
    // Before stir 40 there is no mix to show, and the name is empty.
    if (!sprite) return "";
    const std::string& path = sprite->texture()->path();
    const size_t from = path.find("images/");
    return from == std::string::npos ? path : path.substr(from);
  }
  int stirs = 0;
};

TEST_F(CookingFireTest, TheFirstPressLightsTheFireStartsItsLoopAndBringsTheLadle) {
  pourEverything();
  pressSwitch();
  EXPECT_TRUE(layer->fire()->isVisible());
  EXPECT_EQ(layer->fire()->runningActionCount(), 1u);
  EXPECT_TRUE(layer->fireSwitch()->isEventCancelled());
  EXPECT_EQ(layer->hand(), nullptr);
  // Must stop the test on failure, because without such a record the loop below would check
  // nothing.
  ASSERT_EQ(countRecords("playEffect", "Sounds/fire.mp3"), 1);
  for (const auto& record : host->sounds())
    if (record.path == "Sounds/fire.mp3") {
      EXPECT_TRUE(record.loop);
    }
  host->wait(1.0);
  ASSERT_NE(ladle(), nullptr);
  host->wait(0.6);
  EXPECT_FALSE(dynamic_cast<ToolSprite*>(ladle())->isEventCancelled());
  EXPECT_NEAR(ladle()->positionX(), 590, 0.01);
}

TEST_F(CookingFireTest, TheStirPicturesChangeAtFortyOneHundredTwentyOneEightyAndTwoForty) {
  lightTheFire();
  holdLadleInThePot();
  stir(39);
  EXPECT_EQ(layer->stirCount(), 39);
  EXPECT_EQ(layer->stirSprite(), nullptr);
  // At 39 stirs the ingredients are still separate; stir 40 swaps them for one mixed picture.
  EXPECT_NE(inPot(MakeScene::kSugarLayerTag), nullptr);  // the ingredients are still there
  stir(1);
  ASSERT_NE(layer->stirSprite(), nullptr);
  EXPECT_EQ(stirPicture(), "images/make/stir/apple_stir1.png");
  EXPECT_EQ(layer->pot()->children().size(), 2u);  // the mix and the rim in front of it
  const struct {
    int upTo;
    const char* picture;
  } frames[] = {{119, "images/make/stir/apple_stir1.png"},
                {120, "images/make/stir/apple_stir2.png"},
                {179, "images/make/stir/apple_stir2.png"},
                {180, "images/make/stir/apple_stir3.png"},
                {239, "images/make/stir/apple_stir3.png"}};
  for (const auto& frame : frames) {
    // The limits are totals, so only the difference is stirred: 119 - 40 = 79 moves for the first
    // entry.
    stir(frame.upTo - layer->stirCount());
    EXPECT_EQ(stirPicture(), frame.picture) << frame.upTo;
  }
  // Other steps may have stopped the effects before, so the increase is compared and not the
  // total.
  const int stopsBefore = countRecords("stopAllEffects");
  stir(1);
  EXPECT_EQ(stirPicture(), "images/make/stir/apple_stir4.png");
  EXPECT_EQ(countRecords("stopAllEffects"), stopsBefore + 1);  // the fire loop with the rest
  EXPECT_TRUE(layer->fire()->isVisible());                     // it burns on until the switch
  EXPECT_EQ(countSounds("Sounds/all star .mp3"), 1);
  // Ten moves beyond the limit must leave the count at 240.
  stir(10);
  host->up(460, 630);
  EXPECT_EQ(layer->stirCount(), 240);
  host->wait(0.6);
  EXPECT_GT(ladle()->positionX(), 1000);
  // From now on a press puts the fire out.
  EXPECT_FALSE(layer->switchLightsFire());
  EXPECT_FALSE(layer->fireSwitch()->isEventCancelled());
  ASSERT_NE(layer->hand(), nullptr);
}

TEST_F(CookingFireTest, StirringGoesOnAcrossDragsAndItsSoundPlaysAtMostEveryThreeSeconds) {
  lightTheFire();
  holdLadleInThePot();
  stir(30);
  host->up(460, 630);
  host->wait(0.6);
  // Lifting the finger sends the ladle back but keeps the count, so the next drag goes on from 30.
  EXPECT_EQ(layer->stirCount(), 30);
  EXPECT_EQ(countSounds("Sounds/stir the batter.mp3"), 1);
  // The switch cannot be pressed while the ladle is out.
  pressSwitch();
  EXPECT_TRUE(layer->switchLightsFire());
  EXPECT_TRUE(layer->fire()->isVisible());
  holdLadleInThePot();
  stir(180);  // 3 s of stirring, 0.6 s after the pause
  EXPECT_EQ(layer->stirCount(), 210);
  EXPECT_EQ(countSounds("Sounds/stir the batter.mp3"), 2);
}

TEST_F(CookingFireTest, TheSecondPressPutsTheFireOutAndTheDoughComesTwoSecondsLater) {
  lightTheFire();
  holdLadleInThePot();
  stir(240);
  host->up(460, 630);
  host->wait(0.6);
  // The fire's loop went with every other effect at the last stir; the slot is still held.
  EXPECT_NE(AudioHelp::getInstance()->loopingEffectId(), 0u);
  pressSwitch();
  EXPECT_FALSE(layer->fire()->isVisible());
  EXPECT_TRUE(layer->fireSwitch()->isEventCancelled());
  EXPECT_EQ(countSounds("Sounds/hurrah.mp3"), 1);
  // The second press gives the loop's slot free, although the sound itself had already ended.
  EXPECT_EQ(AudioHelp::getInstance()->loopingEffectId(), 0u);
  // Looks at 1.9 s and 2.05 s, on either side of the two-second delay.
  host->wait(1.9);
  EXPECT_TRUE(arrivedAt(*host, "MakeScene"));
  host->wait(0.15);
  EXPECT_TRUE(arrivedAt(*host, "MakeBatterScene"));
}

TEST_F(CookingFireTest, StartingOverWhileTheFireBurnsStopsItsLoop) {
  lightTheFire();
  EXPECT_EQ(host->runScript("key back\nwait 0.5\ntapnode dialog_yes\nwait 0.5\nexpect scene HomeScene\n"), 0);
  // Exactly one stop, and a freed slot, show that the fire's sound doesn't follow the player home.
  EXPECT_EQ(countRecords("stopEffect", "Sounds/fire.mp3"), 1);
  EXPECT_EQ(AudioHelp::getInstance()->loopingEffectId(), 0u);
}

}  // namespace
