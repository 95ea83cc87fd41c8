/*
 * Plays the cutting step from the chooser to the change to the cooking scene: queue of fruits,
 * free and paid tool, laying and cutting, and the ways out. The tests go through the real scene
 * manager and store, so coins have to be given before the scene is entered. Waits stand for the
 * slides and landings during which the step blocks input or the chooser is busy. The last tests
 * cover ingredients that cannot be cut, one of them with a resource folder built for the purpose,
 * and the road script.
 */
#include <unistd.h>

#include <filesystem>

#include "../road/RoadSegment.h"
#include "CuttingFixture.h"
#include "Depends/utils/Dialog.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetSearch.h"
#include "widgets/VipKnife.h"

using engine::Vec2;

namespace {


class CutSceneTest : public CuttingFixture {
 protected:
  static bool inputOn() { return engine::Director::getInstance()->getEventDispatcher()->isEnabled(); }
  static std::vector<Dialog*> dialogsOf(engine::Node* layer) { return childrenOfType<Dialog>(layer); }
  // Cuts every fruit of the queue with the tool on screen.
  void cutEveryFruit(CutScene* layer) {
    for (int guard = 0; guard < 4 && layer->getWaitingFruit(); ++guard) {
      layFruit(layer);
      cutAll(layer);
      host->wait(1.3);
    }
  }
};

// The fruits in the order in which they must come, the waiting one first.
struct FlavourCase {
  int flavour;
  std::vector<std::string> fruits;
};

TEST_F(CutSceneTest, EachIngredientIsCutInOrderAndALoneOneTwice) {
  const FlavourCase cases[] = {
      {0, {"apple", "apple"}},
      {fixTast_i[0], {fixTast_s[0][0], fixTast_s[0][1]}},
      {21, ingredientsOf(21)},
      {severalTast_i[0], {"blackcurrant", "lemon", "grape"}},
  };
  for (const FlavourCase& c : cases) {
    SCOPED_TRACE(c.flavour);
    CutScene* layer = enterCutting(c.flavour);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getWaitingFruit(), nullptr);
    // The waiting fruit is not part of the queue, so the two are joined: a lone apple shows as
    // apple waiting and apple queued.
    std::vector<std::string> shown{layer->getWaitingFruit()->name()};
    for (const std::string& name : layer->getFruitQueue()) shown.push_back(name);
    EXPECT_EQ(shown, c.fruits);
    EXPECT_EQ(layer->getWaitingFruit()->position(), Vec2(68, 250));
    EXPECT_TRUE(layer->getToolPopup()->isVisible());
    EXPECT_FALSE(layer->getNextButton()->isVisible());
  }
  // Makes sure that flavour 21 really covers the case of two ingredients.
  EXPECT_EQ(ingredientsOf(21).size(), 2u);
}

TEST_F(CutSceneTest, TheFreeKnifeComesWithItsBoardTitleAndHintWhileTouchesWait) {
  CutScene* layer = enterCutting(0);
  ASSERT_TRUE(static_cast<bool>(host->tapNode("btn_free")));
  // Input goes off with the pick itself and comes back when the tool has landed, so nothing can be
  // dragged in between.
  EXPECT_FALSE(inputOn());
  EXPECT_TRUE(layer->isInputBlocked());
  host->wait(1.2);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(layer->getKnifeType(), 0);
  ASSERT_NE(layer->getCurrentKnife(), nullptr);
  // The free tool is the plain knife; the paid one is recognised by this class.
  EXPECT_EQ(dynamic_cast<VipKnife*>(layer->getCurrentKnife()), nullptr);
  EXPECT_EQ(layer->getCurrentKnife()->position(), Vec2(371.5f, 472));
  EXPECT_EQ(layer->getCurrentKnife()->getLine(), Vec2(0, 0));
  ASSERT_NE(layer->childByName("_donw"), nullptr);
  EXPECT_EQ(layer->childByName("_donw")->position(), Vec2(347, 430));
  EXPECT_NE(layer->getTitle(), nullptr);
  EXPECT_NE(layer->getHintHand(), nullptr);
  EXPECT_FALSE(layer->getToolPopup()->isVisible());
  EXPECT_EQ(countSounds("Sounds/swish.mp3"), 1);
  EXPECT_EQ(countSounds("Sounds/all button_sound.mp3"), 1);
}

struct PaymentCase {
  int coins;
  bool paid;
  int after;
};

// The price is 5, and exactly 5 coins are not enough: 5 stays 5, 6 becomes 1 and 12 becomes 7.
TEST_F(CutSceneTest, TheMachineIsPaidOnlyFromMoreThanItsPrice) {
  const PaymentCase cases[] = {{5, false, 5}, {6, true, 1}, {12, true, 7}};
  for (const PaymentCase& c : cases) {
    SCOPED_TRACE(c.coins);
    // Stored before entering, because each case starts the step afresh with its own balance.
    givePlayer(c.coins);
    CutScene* layer = enterCutting(0);
    ASSERT_TRUE(static_cast<bool>(host->tapNode("btn_buy")));
    host->wait(1.2);
    EXPECT_EQ(store().getInt("coinNum", -1), c.after);
    // The store must have no change pending, whether or not coins were taken.
    EXPECT_FALSE(store().dirty());
    EXPECT_EQ(layer->isSpecialToolPaid(), c.paid);
    EXPECT_EQ(dialogsOf(layer).size(), c.paid ? 0u : 1u);
    EXPECT_EQ(layer->getCoinLabel()->getString(), std::to_string(c.after));
    if (c.paid) {
      EXPECT_NE(dynamic_cast<VipKnife*>(layer->getCurrentKnife()), nullptr);
      EXPECT_EQ(layer->getCurrentKnife()->position(), Vec2(340, 550));
      EXPECT_NE(layer->childByName("_up"), nullptr);
      EXPECT_FALSE(engine::ui::findByName(layer->getToolPopup(), "btn_coin")->isVisible());
      EXPECT_EQ(layer->getChooseToolButton()->normalPicture(),
                "tovi_studio/studio_ui/cut_fruit/icon_choose1.png");
    } else {
      EXPECT_EQ(layer->getCurrentKnife(), nullptr);
      // The refused pick is remembered as the tool type although no knife was brought, and the
      // chooser stays open for another choice.
      EXPECT_EQ(layer->getToolType(), 2);
      EXPECT_TRUE(layer->getToolPopup()->isVisible());
    }
  }
}

// The balance goes from 12 to 7 at the first pick and stays 7 when the machine is picked again
// after the free knife. Payment belongs to the visit, so the next one takes it to 2.
TEST_F(CutSceneTest, TheMachineCostsOncePerVisit) {
  givePlayer(12);
  CutScene* layer = enterCutting(0);
  pickTool("btn_buy");
  ASSERT_TRUE(static_cast<bool>(host->tapNode("btn_choose_tool")));
  host->wait(0.6);
  EXPECT_EQ(layer->getTitle(), nullptr);
  pickTool("btn_free");
  ASSERT_TRUE(static_cast<bool>(host->tapNode("btn_choose_tool")));
  host->wait(0.6);
  pickTool("btn_buy");
  EXPECT_EQ(store().getInt("coinNum", -1), 7);
  EXPECT_EQ(layer->getKnifeType(), 1);
  // The old tools slid out: one board or machine base, one tool.
  host->wait(0.5);
  int bases = 0;
  for (engine::Node* child : layer->children()) bases += child->name() == "_donw";
  EXPECT_EQ(bases, 1);
  EXPECT_EQ(childrenOfType<KnifeSprite>(layer).size(), 1u);

  // A new visit costs 5 again.
  CutScene* again = enterCutting(0);
  pickTool("btn_buy");
  EXPECT_TRUE(again->isSpecialToolPaid());
  EXPECT_EQ(store().getInt("coinNum", -1), 2);
}

// Enters by hand and waits only 0.2 s, so that the chooser is still opening when the pick comes.
TEST_F(CutSceneTest, APickWhileTheChooserOpensClosesItOnceOpen) {
  g_vChooseTaste = ingredientsOf(0);
  SingleTon<SceneManager>::getInstance()->enterCutFruit();
  host->wait(0.2);
  CutScene* layer = cutScene();
  ASSERT_TRUE(layer->isChooserBusy());
  // The handler is called directly with the button's widget, so the pick arrives whatever the
  // touch input would do during the opening.
  layer->touchEnd(engine::ui::findWidget<engine::ui::Widget>(layer->getToolPopup(), "btn_free"));
  EXPECT_NE(layer->getCurrentKnife(), nullptr);
  host->wait(0.5);
  // Busy a second time: the pick brought the knife at once, but the closing had to wait for the
  // opening to end.
  EXPECT_TRUE(layer->isChooserBusy());  // now closing
  host->wait(0.6);
  EXPECT_FALSE(layer->isChooserBusy());
  EXPECT_FALSE(layer->getToolPopup()->isVisible());
  EXPECT_TRUE(layer->getChooseToolButton()->isVisible());
}

TEST_F(CutSceneTest, AFruitDroppedBeforeAnyToolGoesBackToWait) {
  CutScene* layer = enterCutting(0);
  ASSERT_TRUE(static_cast<bool>(host->tapNode("btn_free")));  // closes the veil...
  // ...but a fruit let go on the board before any tool is there must not lock the step.
  CutScene* fresh = enterCutting(0);
  // Hidden by hand, which uncovers the fruit without any tool having been picked.
  fresh->getToolPopup()->setVisible(false);
  host->dragNode("apple", 347, 430, 0.3);
  host->wait(0.4);
  EXPECT_EQ(fresh->getWaitingFruit()->position(), Vec2(68, 250));
  // The flag is static and shared by the fruits, so if it stayed set after this drop, later drags
  // would be locked as well.
  EXPECT_FALSE(FruitSprite::lockDrag);
  EXPECT_TRUE(fresh->getWaitingFruit()->getPieces().empty());
  fresh->getToolPopup()->setVisible(true);
  pickTool("btn_free");
  layFruit(fresh);
  EXPECT_EQ(fresh->getCurrentKnife()->getCurrentFruit(), fresh->getWaitingFruit());
  (void)layer;
}

TEST_F(CutSceneTest, LayingTheFruitBindsTheKnifeAndHidesTheChooserButton) {
  CutScene* layer = enterCutting(0);
  pickTool("btn_free");
  layFruit(layer);
  FruitSprite* fruit = layer->getWaitingFruit();
  EXPECT_EQ(fruit->position(), Vec2(300, 500));
  EXPECT_EQ(layer->getCurrentKnife()->getCurrentFruit(), fruit);
  // Cut points are kept in the fruit's own coordinates, so the first one is converted before it is
  // compared with the knife's place.
  EXPECT_EQ(layer->getCurrentKnife()->position(), fruit->toWorld(fruit->getCutSegments()[0][0]));
  EXPECT_FALSE(layer->getChooseToolButton()->isVisible());
  EXPECT_EQ(layer->getHintHand(), nullptr);
  EXPECT_EQ(layer->getMachineHand(), nullptr);
  EXPECT_EQ(countSounds("Sounds/add.mp3"), 1);
  cutAll(layer);
  // One sound for each of the apple's three cuts. The chooser button returns once the fruit is
  // done, so tools cannot be changed in the middle of one.
  EXPECT_EQ(countSounds("Sounds/cut.mp3"), 3);
  EXPECT_TRUE(layer->getChooseToolButton()->isVisible());
}

TEST_F(CutSceneTest, TheMachineHidesTheGuidesShowsAPressingHandAndCutsWithItsOwnSound) {
  // The smallest balance that buys the machine, as the price must be exceeded.
  givePlayer(6);
  CutScene* layer = enterCutting(0);
  pickTool("btn_buy");
  layFruit(layer);
  FruitSprite* fruit = layer->getWaitingFruit();
  for (engine::Sprite* guide : fruit->getGuides()) EXPECT_EQ(guide->opacity(), 0);
  ASSERT_NE(layer->getMachineHand(), nullptr);
  const Vec2 home = layer->getCurrentKnife()->position();
  // A single downward stroke of 130 is enough for the three cuts of the apple.
  host->drag(home.x, home.y, home.x, home.y - 130, 0.3);
  host->wait(0.3);
  EXPECT_TRUE(fruit->isFinished() || fruit->getCutIndex() == 3);
  EXPECT_EQ(countSounds("Sounds/advanced_cutter"), 3);
  EXPECT_EQ(layer->getMachineHand(), nullptr);
  EXPECT_EQ(fruit->localZ(), 11);
}

TEST_F(CutSceneTest, TheLastFruitCheersAndTheCookingStepFollowsTwoSecondsLater) {
  CutScene* layer = enterCutting(0);
  pickTool("btn_free");
  layFruit(layer);
  cutAll(layer);
  host->wait(1.3);
  layFruit(layer);
  // Holds a reference of its own, because the loop and the checks go on asking this fruit after it
  // may have left the scene.
  engine::RefPtr<FruitSprite> last(layer->getWaitingFruit());
  for (int guard = 0; guard < 8 && !last->isFinished(); ++guard) {
    stroke(layer->getCurrentKnife(), 1.0f);
    // No wait after the final cut, so that the two seconds are measured from the moment the fruit
    // is finished.
    if (!last->isFinished()) host->wait(0.4);
  }
  host->wait(0.2);
  EXPECT_EQ(countSounds("Sounds/hurrah.mp3"), 1);
  EXPECT_EQ(childrenOfType<engine::ParticleSystem>(layer).size(), 1u);
  EXPECT_FALSE(layer->getChooseToolButton()->isEnabled());
  EXPECT_FALSE(layer->getNextButton()->isVisible());
  // 0.2 s and 1.6 s make 1.8 s, still the cutting scene; 0.4 s more make 2.2 s, past the change.
  host->wait(1.6);
  EXPECT_TRUE(arrivedAt(*host, "CutScene"));
  host->wait(0.4);
  EXPECT_TRUE(arrivedAt(*host, "MakeScene"));
}

// The switch sits on the director's dispatcher and not on the scene. If leaving during the landing
// did not turn it on again, the next scene would get no touches.
TEST_F(CutSceneTest, LeavingWhileAToolLandsGivesTheInputBack) {
  enterCutting(0);
  ASSERT_TRUE(static_cast<bool>(host->tapNode("btn_free")));
  EXPECT_FALSE(inputOn());
  SingleTon<SceneManager>::getInstance()->enterSelectScene();
  host->frames(2);
  EXPECT_TRUE(inputOn());
}

TEST_F(CutSceneTest, TheBackKeyDoesNothing) {
  CutScene* layer = enterCutting(0);
  host->keyBack();
  host->wait(0.5);
  EXPECT_EQ(cutScene(), layer);
  EXPECT_TRUE(dialogsOf(layer).empty());
}

struct BrokenCase {
  const char* why;
  std::vector<std::string> names;
};

// Neither case can show a fruit, so the step must move on to cooking by itself and not wait for a
// cut that cannot come.
TEST_F(CutSceneTest, AFlavourThatCannotBeCutEndsTheStepCleanly) {
  const BrokenCase cases[] = {
      {"no ingredient", {}},
      {"a name without stacking order", {"dragonfruit"}},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.why);
    host->clearLog();
    enterWith(c.names);
    host->wait(2.1);
    EXPECT_TRUE(arrivedAt(*host, "MakeScene"));
  }
}

// The game's pictures, but fig with a single piece picture.
TEST(CutSceneMissingPictures, AnIngredientWithoutEnoughPiecesEndsTheStepCleanly) {
  namespace fs = std::filesystem;
  std::string probe;
  {
    // This first game only resolves where the real pictures are; it is closed with its block
    // before the second one starts.
    engine::test::Host finder;
    ASSERT_TRUE(finder.launch([] { return std::make_unique<GameApplication>(); }));
    probe = engine::FileUtils::instance().fullPath("images/cut/fig1_2.png");
  }
  const fs::path cut = fs::path(probe).parent_path();
  const fs::path resources = cut.parent_path().parent_path();
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const fs::path copy = fs::temp_directory_path() / ("candy-cut-" + std::to_string(::getpid()));
  fs::remove_all(copy);
  // images and cut are real folders and the rest are links, so one picture can be left out without
  // touching the originals.
  fs::create_directories(copy / "images" / "cut");
  for (const auto& entry : fs::directory_iterator(resources))
    if (entry.path().filename() != "images") fs::create_symlink(entry.path(), copy / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(resources / "images"))
    if (entry.path().filename() != "cut")
      fs::create_symlink(entry.path(), copy / "images" / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(cut))
    if (entry.path().filename() != "fig1_2.png")
      fs::create_symlink(entry.path(), copy / "images" / "cut" / entry.path().filename());
  {
    engine::test::TestOptions options;
    options.resources = copy.string();
    engine::test::Host host(options);
    ASSERT_TRUE(host.launch([] { return std::make_unique<GameApplication>(); }));
    host.wait(2.05);
    g_vChooseTaste = {"fig"};
    SingleTon<SceneManager>::getInstance()->enterCutFruit();
    host.wait(2.2);
    EXPECT_TRUE(host.logContains(
        "CutScene: ingredient \"fig\" has no whole picture or fewer than two piece pictures"));
    EXPECT_TRUE(arrivedAt(host, "MakeScene"));
  }
  // The second game has ended with its block. Removing the folder deletes the links themselves,
  // not the pictures they point to.
  fs::remove_all(copy);
}

TEST_F(CutSceneTest, TheRoadSegmentCutsEveryFruitAndAsksForTheCookingStep) {
  const std::string segment = readRoadSegment("02-cut.script");
  // Stops here if the segment could not be read, since an empty script would prove nothing.
  ASSERT_FALSE(segment.empty());
  g_waste_index = 0;
  g_vChooseTaste = ingredientsOf(0);
  SingleTon<SceneManager>::getInstance()->enterCutFruit();
  EXPECT_EQ(host->runScript(segment), 0);
  host->wait(1.0);
  EXPECT_TRUE(arrivedAt(*host, "MakeScene"));
}

}  // namespace
