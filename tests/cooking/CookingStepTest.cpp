/*
 * Plays the cooking step in the running game by drags, taps, tilts and waits, then reads the step
 * counter, the tool nodes, the log and the recorded sounds. A test calls enter first, because that
 * finds the layer which the tool lookups and the expectations go through. The waits belong to the
 * script: they let tools slide in, pours finish and the periodic check run before the next
 * gesture. Two parameterized suites repeat one scenario over several flavours and over tilts on
 * both sides of the pouring limits.
 */
#include "CookingFixture.h"
#include "engine/runtime/Director.h"
#include "engine/ui/TextAtlas.h"
#include "making/MakeTables.h"
#include "widgets/ToolSprite.h"

using engine::Vec2;

namespace {

using CookingStepTest = CookingFixture;

// The cast gives null both for a missing node and for a node of another class, so a lookup that
// finds nothing counts as not touchable instead of crashing.
bool touchable(engine::Node* node) {
  auto* tool = dynamic_cast<ToolSprite*>(node);
  return tool && !tool->isEventCancelled() && tool->isVisible();
}

// The counter runs plate 1, sugar 2, gum 3, which the check lifts to 4; then chicle base, rice
// syrup and water bring it from 4 to 7, which is lifted to 8.
TEST_F(CookingStepTest, TheCounterBringsTheSecondSetAtThreeAndTheSwitchHandAtSeven) {
  enter(0);
  host->wait(1.5);
  EXPECT_TRUE(touchable(tool(MakeScene::kGumTag)));
  EXPECT_TRUE(touchable(tool(MakeScene::kSugarTag)));
  EXPECT_TRUE(touchable(tool(MakeScene::kPlateTag)));
  EXPECT_FALSE(touchable(tool(MakeScene::kChicleBaseTag)));
  ASSERT_NE(layer->hand(), nullptr);
  EXPECT_EQ(layer->hand()->parent(), content());  // gliding from the plate to the pot
  ASSERT_NE(layer->title(), nullptr);

  dragPlate();
  EXPECT_EQ(layer->hand(), nullptr);  // the first touch-down took it away
  host->wait(1.2);
  EXPECT_EQ(layer->step(), 1);
  dragSugarOrRiceSyrup();
  host->wait(4.5);
  EXPECT_EQ(layer->step(), 2);
  // Two ingredients in are not enough: the second set stays out of reach until the count has been
  // 3.
  EXPECT_FALSE(touchable(tool(MakeScene::kChicleBaseTag)));
  dragGumOrChicleBase();
  pourGumByTilt();
  host->wait(2.6);
  // 3 was seen by the check and lifted to 4; the second set slid in and takes touches.
  EXPECT_EQ(layer->step(), 4);
  host->wait(1.2);
  EXPECT_EQ(countLog("m_istep----->3"), 1);
  for (int tag : {MakeScene::kChicleBaseTag, MakeScene::kWaterTag, MakeScene::kRiceSyrupTag})
    EXPECT_TRUE(touchable(tool(tag))) << tag;
  EXPECT_FLOAT_EQ(tool(MakeScene::kChicleBaseTag)->positionX(), 320);

  dragGumOrChicleBase();
  dragSugarOrRiceSyrup();
  host->wait(1.5);
  dragWater();
  pourWaterByTilt();
  host->wait(3.0);
  EXPECT_EQ(layer->step(), 8);
  EXPECT_EQ(countLog("m_istep----->7"), 1);
  ASSERT_NE(layer->hand(), nullptr);
  EXPECT_EQ(layer->hand()->parent(), layer->fireSwitch()->parent());  // pressing beside the switch
  EXPECT_FALSE(layer->fireSwitch()->isEventCancelled());
  // The count so far is taken as a baseline, so it does not matter how often the check logged 8
  // before it stopped.
  const int checks = countLog("m_istep----->8");
  host->wait(2);
  EXPECT_EQ(countLog("m_istep----->8"), checks);  // the check no longer runs
}

// The expected number of fruit plates for a flavour, and the word the layer must give as its taste
// path.
struct FlavourCase {
  int flavour;
  int plates;
  const char* stirWord;
};

class CookingFlavourTest : public CookingFixture, public ::testing::WithParamInterface<FlavourCase> {};

// Each plate comes when the one before it has landed; only the last one counts.
TEST_P(CookingFlavourTest, OnePlatePerIngredientInOrderAndTheStirWord) {
  const FlavourCase c = GetParam();
  enter(c.flavour);
  EXPECT_EQ(layer->tasteCount(), c.plates);
  EXPECT_EQ(layer->tastePath(), c.stirWord);
  host->wait(1.5);
  // This is the same list that enter stored as the chosen ingredients, so names[n] is what plate n
  // has to carry.
  const std::vector<std::string> names = ingredientsOf(c.flavour);
  for (int n = 0; n < c.plates; ++n) {
    // Looked up again in each round, because successive plates use the same tag and the pointer
    // from the last round belongs to a plate already dropped.
    engine::Node* plate = tool(MakeScene::kPlateTag);
    ASSERT_NE(plate, nullptr) << n;
    EXPECT_EQ(plate->userValue(), n);
    ASSERT_EQ(plate->children().size(), 1u);
    auto* fruit = dynamic_cast<engine::Sprite*>(plate->children()[0]);
    ASSERT_NE(fruit, nullptr);
    EXPECT_FALSE(fruit->texture()->isPlaceholder()) << names[static_cast<size_t>(n)];
    EXPECT_EQ(make_fruit[static_cast<size_t>(n)], names[static_cast<size_t>(n)]);
    // With three plates the step reads 0 before each drag and becomes 1 only after the third has
    // landed.
    EXPECT_EQ(layer->step(), 0);
    dragPlate();
    host->wait(1.3);
  }
  EXPECT_EQ(tool(MakeScene::kPlateTag), nullptr);
  EXPECT_EQ(layer->step(), 1);
}

// Flavours 5, 28 and 11 have two plates each but the words mix2, mix and mix1, so the word cannot
// come from the number of plates.
INSTANTIATE_TEST_SUITE_P(Flavours, CookingFlavourTest,
                         ::testing::Values(FlavourCase{0, 1, "apple"}, FlavourCase{5, 2, "mix2"},
                                           FlavourCase{27, 3, "mix1"}, FlavourCase{28, 2, "mix"},
                                           FlavourCase{11, 2, "mix1"}));

// At 5.8 s the gum is at rest, which makes its position a sound reference; at 6.1 s the check has
// run and started one action on it alone.
TEST_F(CookingStepTest, AnIdleStepShakesTheFirstVisibleToolOfTheSet) {
  enter(0);
  host->wait(5.8);
  const Vec2 rest = tool(MakeScene::kGumTag)->position();
  EXPECT_EQ(tool(MakeScene::kGumTag)->runningActionCount(), 0u);
  host->wait(0.3);  // the second check, 6 s after the tools came
  EXPECT_EQ(tool(MakeScene::kGumTag)->runningActionCount(), 1u);
  EXPECT_EQ(tool(MakeScene::kSugarTag)->runningActionCount(), 0u);
  host->wait(1.0);
  EXPECT_NEAR(tool(MakeScene::kGumTag)->positionX(), rest.x, 0.01);  // a shake ends where it began
}

// The release at (200, 700) misses the pot. Touches stay off during the glide home, so the tool
// cannot be caught halfway, and its place, stacking order and touchability must all be back before
// the second drag.
TEST_F(CookingStepTest, AToolReleasedOutsideThePotGlidesBackAndCanBeDraggedAgain) {
  enter(0);
  host->wait(1.5);
  engine::Node* gum = tool(MakeScene::kGumTag);
  const Vec2 home = gum->position();
  host->drag(320, 725, 200, 700, 0.3);
  EXPECT_FALSE(touchable(gum));
  host->wait(0.6);
  EXPECT_EQ(gum->position(), home);
  EXPECT_EQ(gum->localZ(), 0);
  EXPECT_TRUE(touchable(gum));
  dragGumOrChicleBase();
  // A successful drop hides the tool on the counter and shows another node with the same tag
  // inside the pot.
  EXPECT_FALSE(gum->isVisible());
  EXPECT_NE(inPot(MakeScene::kGumTag), nullptr);
}

TEST_F(CookingStepTest, TheRiceSyrupJarStaysBehindWhileItsLadleIsCarried) {
  enter(0);
  host->wait(1.5);
  // Straight to the second set.
  dragPlate();
  dragSugarOrRiceSyrup();
  dragGumOrChicleBase();
  host->wait(2.1);
  host->tap(369, 680);  // the gum button
  host->wait(6);
  // The rest needs the second set on the counter, so the test stops here if plate, sugar and gum
  // did not bring the step to 4.
  ASSERT_EQ(layer->step(), 4);
  host->wait(1.0);
  // The touch is held without a release, so the jar is seen while the ladle is still in the hand.
  host->down(575, 725);
  host->move(560, 700);
  EXPECT_NE(content()->childByTag(MakeScene::kLeftJarTag), nullptr);
  host->up(560, 700);
  host->wait(0.6);
  EXPECT_EQ(content()->childByTag(MakeScene::kLeftJarTag), nullptr);  // put back, full again
  dragSugarOrRiceSyrup();
  EXPECT_NE(content()->childByTag(MakeScene::kLeftJarTag), nullptr);  // until the syrup is in
  host->wait(1.6);
  EXPECT_EQ(content()->childByTag(MakeScene::kLeftJarTag), nullptr);
  EXPECT_EQ(layer->step(), 5);
}

// The gum flag picks the tool under test, gum or water; x is the sideways lean given to the host,
// negative to the left.
struct TiltCase {
  const char* what;
  bool gum;
  double x;
  bool pours;
};

class CookingTiltTest : public CookingFixture, public ::testing::WithParamInterface<TiltCase> {};

// The gum pours at a lean of 0.5 g to the left or more; the water needs more than 0.5 g to the right.
TEST_P(CookingTiltTest, PoursOnlyPastItsThreshold) {
  const TiltCase c = GetParam();
  enter(0);
  host->wait(1.5);
  if (c.gum) {
    dragGumOrChicleBase();
  } else {
    // Water belongs to the second set, so the whole first set has to go in before it can be
    // dragged. The gum is poured by a tap here, which leaves the tilt for the water.
    dragPlate();
    dragSugarOrRiceSyrup();
    dragGumOrChicleBase();
    host->wait(2.1);
    host->tap(369, 680);
    host->wait(6);
    dragWater();
  }
  const int tag = c.gum ? MakeScene::kGumTag : MakeScene::kWaterTag;
  const int layerTag = c.gum ? MakeScene::kGumLayerTag : MakeScene::kWaterLayerTag;
  // The two waits add up to 2.1 s and so straddle the 2 s hint: the accelerometer is still off at
  // 1.5 s and on at 2.1 s.
  host->wait(1.5);
  EXPECT_FALSE(engine::Device::isAccelerometerEnabled());  // the hint still rocks
  host->wait(0.6);
  EXPECT_TRUE(engine::Device::isAccelerometerEnabled());
  host->tilt(c.x, 0, -1);
  host->wait(0.3);
  host->tilt(0, 0, -1);
  EXPECT_EQ(inPot(layerTag) != nullptr, c.pours) << c.what;
  // Pouring switches the accelerometer off again; a lean that is too small leaves it on for
  // another try.
  EXPECT_EQ(engine::Device::isAccelerometerEnabled(), !c.pours) << c.what;
  if (!c.pours) {
    // An unpoured vessel turns with the lean by 200 per g: -0.49 gives a rotation of -98 and 0.5
    // gives 100.
    EXPECT_FLOAT_EQ(inPot(tag)->rotation(), static_cast<float>(c.x * 200)) << c.what;
  }
}

// Each tool gets a value on either side of its limit. The gum already pours at exactly -0.5, while
// the water does not at exactly 0.5.
INSTANTIATE_TEST_SUITE_P(Thresholds, CookingTiltTest,
                         ::testing::Values(TiltCase{"gum -0.49", true, -0.49, false},
                                           TiltCase{"gum -0.5", true, -0.5, true},
                                           TiltCase{"water 0.5", false, 0.5, false},
                                           TiltCase{"water 0.51", false, 0.51, true}));

// The first tap comes 0.5 s into the hint and removes it. The wait then runs past the moment at
// which the hint would have enabled the accelerometer, to show that this no longer happens.
TEST_F(CookingStepTest, TappingTheGumDuringItsHintPoursItOnceAndNeverArmsTheTilt) {
  enter(0);
  host->wait(1.5);
  dragGumOrChicleBase();
  host->wait(0.5);
  host->tap(369, 680);
  EXPECT_EQ(layer->uiLayer()->childByTag(MakeScene::kGumHintTag), nullptr);
  host->wait(2.0);
  EXPECT_FALSE(engine::Device::isAccelerometerEnabled());
  EXPECT_FALSE(layer->isTiltArmed());
  host->tap(369, 680);  // again, while it pours
  host->wait(3.0);
  // The second tap must not count again: the gum adds one step, and its drop sound has been played
  // four times in all.
  EXPECT_EQ(layer->step(), 1);
  EXPECT_FALSE(inPot(MakeScene::kGumTag)->isVisible());
  EXPECT_EQ(countSounds("Sounds/drop_oil.mp3"), 4);
}

// Sugar goes in before the plate, so the pot is already in use when the plate lands and stops the
// effects.
TEST_F(CookingStepTest, ThePlateEndStopsEverySoundPlayingThen) {
  enter(0);
  host->wait(1.5);
  dragSugarOrRiceSyrup();
  dragPlate();
  host->wait(1.2);
  EXPECT_EQ(countRecords("stopAllEffects"), 1);
  EXPECT_EQ(countSounds("Sounds/pour ice.mp3"), 1);
}

TEST_F(CookingStepTest, TheBackKeyAsksToStartOverAndYesGoesHome) {
  enter(0);
  host->wait(1.5);
  const char* script = R"(
key back
wait 0.5
expect node dialog_yes visible
tapnode dialog_yes
wait 0.5
expect scene HomeScene
)";
  EXPECT_EQ(host->runScript(script), 0);
  // One scene on the stack means that home took the place of the cooking scene and was not pushed
  // on top of it.
  EXPECT_EQ(engine::Director::getInstance()->sceneCount(), 1u);
}

TEST_F(CookingStepTest, TheCoinCountShowsTheStoreAndTheNextButtonStaysHidden) {
  // The coins are stored before the step is entered, and the label has to show that stored number.
  givePlayer(17);
  enter(0);
  host->wait(1.5);
  EXPECT_TRUE(host->expectNode("btn_next", "hidden"));
  auto* coins = dynamic_cast<engine::ui::TextAtlas*>(host->findNode("number"));
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->getString(), "17");
}

}  // namespace
