#include <algorithm>
#include <filesystem>
#include <fstream>

#include "EatFixture.h"
#include "engine/files/FileUtils.h"
#include "shell/AdapterScreen.h"
#include "shell/HomeScene.h"

using engine::Vec2;

namespace {

using EatScreenTest = EatFixture;

// The decoration screen's lid and two stickers, then its next button: the last screen shows
// the same stickers, switched off, above its bottle, and the chosen lid on the bottle. Back
// pops to the decoration screen, which has its stickers again, switched on.
TEST_F(EatScreenTest, BorrowsTheStickersAndTheLidAndGivesThemBackOnBack) {
  SingleTon<SceneManager>::getInstance()->enterDecScene();
  ASSERT_EQ(host->runScript(readRoadSegment("09-decoration.script")), 0) << problems();
  ASSERT_TRUE(arrivedAt(*host, "EatScene"));
  layer = layerOf(engine::Director::getInstance()->sceneStack().at(0));
  ASSERT_NE(layer, nullptr) << "the decoration screen waits beneath";
  eat = eatLayerOf(runningScene());
  ASSERT_NE(eat, nullptr);
  ASSERT_EQ(g_lid_index, 0);

  engine::Layer* shown = eat->getBorrowedDecorations();
  ASSERT_EQ(shown, layer->getDecorations());
  EXPECT_EQ(shown->parent(), eat->contentLayer());
  EXPECT_EQ(shown->localZ(), 5);
  const auto onShow = childrenOfType<FillMaterialModel>(shown);
  ASSERT_EQ(onShow.size(), 2u);
  for (FillMaterialModel* sticker : onShow) EXPECT_FALSE(sticker->isEnable());
  int lids = 0;
  for (engine::Node* child : eat->getBottle()->children())
    lids += endsWith(picturePath(dynamic_cast<engine::Sprite*>(child)), "images/dec/lid/lid0.png");
  EXPECT_EQ(lids, 1);

  ASSERT_TRUE(host->tapNode("btn_back"));
  EXPECT_EQ(countSounds("Sounds/previous page.mp3"), 1);
  ASSERT_TRUE(arrivedAt(*host, "DecorationScene"));
  EXPECT_EQ(layer->getDecorations()->parent(), layer->contentLayer());
  EXPECT_EQ(stickers().size(), 2u);
  for (FillMaterialModel* sticker : stickers()) EXPECT_TRUE(sticker->isEnable());
  EXPECT_NE(layer->getLid(), nullptr);
  EXPECT_EQ(g_lid_index, 0);

  // Next again: a new last screen with the same stickers, switched off again.
  host->wait(0.6);
  ASSERT_TRUE(host->tapNode("btn_next"));
  ASSERT_TRUE(arrivedAt(*host, "EatScene"));
  eat = eatLayerOf(runningScene());
  EXPECT_EQ(eat->getBorrowedDecorations(), layer->getDecorations());
  for (FillMaterialModel* sticker : stickers()) EXPECT_FALSE(sticker->isEnable());
}

struct BallCase {
  int flavour;
  std::vector<std::string> pictures;  // ball 1, 2, 3; a third "a|b" may be either
  std::array<float, 3> xs;            // without the shared random shift
  int z;
};

// The balls of a one-, a two- and a three-ingredient flavour, on the label, shifted alike.
TEST_F(EatScreenTest, BallsFollowTheFlavourKind) {
  const BallCase cases[] = {
      {0, {"one_apple.png", "one_apple.png", "one_apple.png"}, {43, 122, 179}, 50},
      {5,
       {"one_grape_watermelon.png", "one_grape_watermelon.png", "one_grape_watermelon.png"},
       {33, 82, 199},
       5},
      {28,
       {"one_vanilla.png", "one_sour_apple.png", "one_vanilla.png|one_sour_apple.png"},
       {33, 102, 199},
       5},
      {3, {"one_blackcurrant.png", "one_lemon.png", "one_blackcurrant.png|one_lemon.png"}, {33, 102, 199}, 5},
  };
  for (const BallCase& c : cases) {
    SCOPED_TRACE(c.flavour);
    chooseFlavourIndex(c.flavour);
    enterEat(0.1);
    ASSERT_NE(eat, nullptr);
    engine::Sprite* label = eat->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(endsWith(picturePath(label), "images/select/" + tastPath[c.flavour] + ".png"));
    EXPECT_FLOAT_EQ(label->scale(), 1.5f);
    const auto& balls = eat->getBalls();
    ASSERT_EQ(balls.size(), 3u);
    const float shift = balls.at(0)->positionX() - c.xs[0];
    EXPECT_GE(shift, 0);
    EXPECT_LE(shift, 19);
    const float ys[] = {72, 107, 105};
    for (size_t i = 0; i < 3; ++i) {
      engine::Sprite* ball = balls.at(i);
      EXPECT_EQ(ball->parent(), label);
      EXPECT_EQ(ball->localZ(), c.z);
      EXPECT_FLOAT_EQ(ball->positionX(), c.xs[i] + shift);
      EXPECT_FLOAT_EQ(ball->positionY(), ys[i]);
      const std::string path = picturePath(ball);
      const std::string& want = c.pictures[i];
      const size_t bar = want.find('|');
      if (bar == std::string::npos) {
        EXPECT_TRUE(endsWith(path, "images/select/" + want)) << path;
      } else {
        EXPECT_TRUE(endsWith(path, "images/select/" + want.substr(0, bar)) ||
                    endsWith(path, "images/select/" + want.substr(bar + 1)))
            << path;
      }
      EXPECT_EQ(path.find("none"), std::string::npos);
    }
    // Start over, so the next case builds its screens again from home.
    eat->onPositiveClick(reinterpret_cast<void*>(static_cast<intptr_t>(EatLayer::kStartOverDialog)));
    ASSERT_TRUE(arrivedAt(*host, "HomeScene"));
  }
}

// A touch makes every ball jump; touches in the next 1.5 s do nothing; then one jumps them again.
TEST_F(EatScreenTest, ATouchMakesTheBallsJumpOnceIn1Point5Seconds) {
  enterEat();
  const auto& balls = eat->getBalls();
  ASSERT_EQ(balls.size(), 3u);
  const float restY = balls.at(1)->positionY();
  host->tap(320, 400);
  EXPECT_FALSE(eat->isTouchArmed());
  for (engine::Sprite* ball : balls) EXPECT_EQ(ball->runningActionCount(), 1u);
  host->wait(0.2);
  EXPECT_GT(balls.at(1)->positionY(), restY + 10) << "in the air";
  host->wait(1.0);
  EXPECT_NEAR(balls.at(1)->positionY(), restY, 0.01);
  host->tap(320, 400);  // 1.2 s after the first: locked
  for (engine::Sprite* ball : balls) EXPECT_EQ(ball->runningActionCount(), 0u);
  host->wait(0.4);
  EXPECT_TRUE(eat->isTouchArmed());
  host->tap(320, 400);
  for (engine::Sprite* ball : balls) EXPECT_EQ(ball->runningActionCount(), 1u);
  // A button's touch is the button's: no jump.
  host->wait(1.6);
  ASSERT_TRUE(host->tapNode("btn_more"));
  EXPECT_TRUE(eat->isTouchArmed());
}

// The tip slides in from the right in 1.5 s, stays 10 s and slides out to the left; the next
// button jumps meanwhile.
TEST_F(EatScreenTest, TheTipSlidesInStaysTenSecondsAndSlidesOut) {
  enterEat(0.0);
  engine::Sprite* tip = eat->getTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(endsWith(picturePath(tip), "tovi_studio/studio_ui/decoration/font.png"));
  EXPECT_EQ(tip->parent(), eat->uiLayer());
  EXPECT_GT(tip->positionX(), 640 + 500);
  const Vec2 in = AdapterScreen::getInstance()->getExactPostion(Vec2(320.3f, 877.51f));
  const Vec2 out = AdapterScreen::getInstance()->getExactPostion(Vec2(-320.3f, 877.51f));
  host->wait(1.55);
  EXPECT_NEAR(tip->positionX(), in.x, 0.5);
  EXPECT_NEAR(tip->positionY(), in.y, 0.5);
  EXPECT_GT(eat->getNextButton()->runningActionCount(), 0u);
  host->wait(9.9);
  EXPECT_NEAR(tip->positionX(), in.x, 0.5);
  host->wait(1.7);
  EXPECT_NEAR(tip->positionX(), out.x, 0.5);
  EXPECT_EQ(tip->parent(), eat->uiLayer()) << "the tip stays, off screen";
}

// Next stills the jumping next button and asks for the mini-game chooser.
TEST_F(EatScreenTest, NextStillsItsButtonAndAsksForTheChooser) {
  enterEat();
  host->wait(0.3);  // mid-jump
  ASSERT_TRUE(host->tapNode("btn_next"));
  EXPECT_EQ(eat->getNextButton()->runningActionCount(), 0u);
  EXPECT_FLOAT_EQ(eat->getNextButton()->positionY(), eat->getNextButtonY());
  EXPECT_TRUE(arrivedAt(*host, "ChooseMiniGame"));
}

// Home asks "Do you want to start over?" and leaves the back key free, so the back key's
// question can open as well; yes to either leaves the home screen alone on the stack.
TEST_F(EatScreenTest, HomeAndTheBackKeyAskToStartOver) {
  enterEat();
  ASSERT_TRUE(host->tapNode("btn_home"));
  EXPECT_EQ(countSounds("Sounds/all button_sound.mp3"), 1);
  ASSERT_EQ(eatDialogs().size(), 1u);
  EXPECT_EQ(dialogText(0), "Do you want to start over?");
  EXPECT_FALSE(eat->isDialogShowing());
  host->keyBack();
  host->frames(1);
  ASSERT_EQ(eatDialogs().size(), 2u);
  EXPECT_EQ(dialogText(1), "Are you sure you want to start over?");
  EXPECT_TRUE(eat->isDialogShowing());
  host->keyBack();  // a second press while the question is open opens nothing
  host->frames(1);
  EXPECT_EQ(eatDialogs().size(), 2u);

  // "no" on the back key's question: the flag clears, the screen stays.
  std::vector<engine::MenuItem*> buttons = menuItems(eatDialogs().at(1));
  ASSERT_EQ(buttons.size(), 2u);
  tapNode(buttons.at(0));
  host->wait(0.3);
  EXPECT_FALSE(eat->isDialogShowing());
  EXPECT_TRUE(arrivedAt(*host, "EatScene"));

  // "yes" on the home button's question.
  buttons = menuItems(eatDialogs().at(0));
  tapNode(buttons.at(1));
  host->wait(0.3);
  ASSERT_TRUE(arrivedAt(*host, "HomeScene"));
  EXPECT_EQ(engine::Director::getInstance()->sceneCount(), 1u);
}

// More: the host's more-games page, and the button rests 1.5 s.
TEST_F(EatScreenTest, MoreAsksForTheMoreGamesPageAndRests) {
  enterEat();
  engine::Node* more = host->findNode("btn_more");
  ASSERT_TRUE(host->tapNode("btn_more"));
  EXPECT_EQ(countSounds("Sounds/all button_sound.mp3"), 1);
  EXPECT_TRUE(host->logContains("showMoreGame"));
  EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(more)->isTouchEnabled());
  host->wait(1.6);
  EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(more)->isTouchEnabled());
}

// Reached without a flavour or without a decoration screen, the screen still stands: the
// bottle without a label or balls, or without stickers.
TEST_F(EatScreenTest, WithoutAFlavourOrDecorationsTheBottleStandsBare) {
  g_waste_index = -1;
  g_vChooseTaste.clear();
  enterEat();
  ASSERT_NE(eat, nullptr);
  EXPECT_EQ(eat->getLabel(), nullptr);
  EXPECT_TRUE(eat->getBalls().empty());
  host->tap(320, 400);
  host->wait(1.6);

  // Straight from home, with no decoration screen alive at all.
  chooseFlavourIndex(0);
  eat->onPositiveClick(reinterpret_cast<void*>(static_cast<intptr_t>(EatLayer::kStartOverDialog)));
  ASSERT_TRUE(arrivedAt(*host, "HomeScene"));
  host->wait(0.1);
  ASSERT_EQ(decorationLayer, nullptr);
  pushEat();
  ASSERT_NE(eat, nullptr);
  EXPECT_EQ(eat->getBorrowedDecorations(), nullptr);
  EXPECT_EQ(eat->getBalls().size(), 3u);
  ASSERT_TRUE(host->tapNode("btn_back"));
  ASSERT_TRUE(arrivedAt(*host, "HomeScene"));
}

// Back deletes the screen's three scratch pictures from the writable folder, and nothing else.
TEST_F(EatScreenTest, BackDeletesOnlyItsOwnScratchPictures) {
  const std::string folder = engine::files().writablePath();
  ASSERT_FALSE(folder.empty());
  const std::vector<std::string> scratch = {"eat.png", "eat1.png", "cake.png"};
  const std::vector<std::string> others = {"eat2.png", "cake.jpg", "shared/eat.png"};
  std::filesystem::create_directories(folder + "shared");
  for (const auto& names : {scratch, others})
    for (const std::string& name : names) std::ofstream(folder + name) << "x";
  enterEat();
  ASSERT_TRUE(host->tapNode("btn_back"));
  ASSERT_TRUE(arrivedAt(*host, "DecorationScene"));
  for (const std::string& name : scratch) EXPECT_FALSE(std::filesystem::exists(folder + name)) << name;
  for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(folder + name)) << name;

  // Back again with the pictures already gone: nothing to delete, nothing goes wrong.
  host->wait(0.6);
  ASSERT_TRUE(host->tapNode("btn_next"));
  host->wait(0.5);
  ASSERT_TRUE(host->tapNode("btn_back"));
  EXPECT_TRUE(arrivedAt(*host, "DecorationScene"));
}

}  // namespace
