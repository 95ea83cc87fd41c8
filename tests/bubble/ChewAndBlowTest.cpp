#include "../road/RoadSegment.h"
#include <string>

#include "BubbleFixture.h"
#include "engine/audio/SoundEngine.h"
#include "shell/AudioHelp.h"

namespace {

using ChewAndBlowTest = BubbleFixture;

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string pictureOf(const engine::Sprite* sprite) {
  return sprite && sprite->texture() ? sprite->texture()->path() : std::string();
}

TEST_F(ChewAndBlowTest, TheBallDropsInBesideTheMouthWithTheChewTipAndTheHand) {
  enter(0);
  EXPECT_GT(layer->getBall()->positionY(), layer->getMouth()->positionY() + 800) << "starts above the screen";
  EXPECT_EQ(layer->getChewTip(), nullptr);
  host->wait(1.1);
  EXPECT_FLOAT_EQ(layer->getBall()->positionX(), 350);
  EXPECT_FLOAT_EQ(layer->getBall()->positionY(), 430);
  EXPECT_TRUE(endsWith(pictureOf(layer->getBall()), "images/motion/apple/motion1.png"));
  ASSERT_NE(layer->getChewTip(), nullptr);
  ASSERT_NE(layer->getHandHint(), nullptr);
  EXPECT_FALSE(layer->getNextButton()->isVisible());
  EXPECT_EQ(litIcons(), 0);
  host->wait(1.0);
  EXPECT_NEAR(layer->getChewTip()->positionY(), 960 - 150, 0.01) << "rests 150 below the top";
}

// Tap by tap: the mouth cycles through its chewing pictures, every fourth chew shows the next
// ball stage and lights a star, and the 24th leaves the mouth idle and ready to blow.
TEST_F(ChewAndBlowTest, ChewingShowsAStageAndAStarEveryFourTaps) {
  enter();
  for (int n = 1; n <= BlowGumScene::kChewsPerBall; ++n) {
    chew(1);
    SCOPED_TRACE("chew " + std::to_string(n));
    EXPECT_EQ(layer->getChewCount(), n);
    EXPECT_EQ(litIcons(), n / 4);
    EXPECT_TRUE(
        endsWith(pictureOf(layer->getBall()), "apple/motion" + std::to_string(n < 4 ? 1 : n / 4) + ".png"));
    const std::string mouth = n == 24 ? "blow1.png" : "blow" + std::to_string(n % 3 + 2) + ".png";
    EXPECT_TRUE(endsWith(pictureOf(layer->getMouth()), mouth)) << pictureOf(layer->getMouth());
    EXPECT_EQ(layer->isChewDone(), n == 24);
  }
  EXPECT_EQ(countSounds("Sounds/eating.mp3"), 24);
  EXPECT_EQ(layer->getHandHint(), nullptr) << "the first press took the hand away";
  host->wait(1.1);
  EXPECT_EQ(layer->getChewTip(), nullptr);
  EXPECT_NE(layer->getHoldTip(), nullptr);
  chew(3);
  EXPECT_EQ(layer->getChewCount(), 24) << "presses after the 24th chew do not chew";
}

TEST_F(ChewAndBlowTest, HoldingWhileChewingNeverBlows) {
  enter();
  chew(10);
  pressMouth();
  host->wait(4);
  releaseMouth();
  EXPECT_EQ(layer->getBlowCount(), 0);
  EXPECT_EQ(countSounds("Sounds/chew.mp3"), 0);
  EXPECT_FALSE(layer->getWindEffect()->isVisible());
}

// The bubble grows by 0.05 every ten ticks; the 40th finishes the step, and letting go at 39
// and pressing again finishes it on the first tick of the new press.
TEST_F(ChewAndBlowTest, BlowingGrowsTheBubbleAndTheFortiethTickFinishesTheStep) {
  enter();
  chew(24);
  pressMouth();
  EXPECT_TRUE(layer->getWindEffect()->isVisible());
  EXPECT_EQ(countSounds("Sounds/chew.mp3"), 1);
  const int framesFor30 = blowUntil(30);
  EXPECT_NEAR(framesFor30, 90, 2) << "a tick every 0.05 s";
  host->wait(0.3);
  EXPECT_NEAR(layer->getBall()->scale(), 1.15f, 1e-4);
  blowUntil(39);
  releaseMouth();
  EXPECT_FALSE(layer->getWindEffect()->isVisible());
  EXPECT_EQ(AudioHelp::getInstance()->loopingEffectId(), 0u);
  host->wait(1);
  EXPECT_EQ(layer->getBlowCount(), 39) << "the count waits for the next press";
  EXPECT_FALSE(layer->getNextButton()->isVisible());
  EXPECT_EQ(litIcons(), 6);

  pressMouth();
  blowUntil(40);
  EXPECT_TRUE(layer->getNextButton()->isVisible());
  EXPECT_EQ(litIcons(), 7);
  EXPECT_EQ(countSounds("Sounds/hurrah.mp3"), 1);
  EXPECT_EQ(countSounds("Sounds/chew.mp3"), 2) << "the second press loops again";
  releaseMouth();
}

// At tick 60 the bubble bursts: the effects stop, the mouth ignores touches, the burst frames
// play and the eat-again button drops in. The burst swallowed the touch-up, so it must leave
// the wind hidden and the loop slot free: the next ball's blow is heard again.
TEST_F(ChewAndBlowTest, TheBurstStopsEverythingAndALaterBlowIsHeard) {
  enter();
  chew(24);
  pressMouth();
  blowUntil(60);
  EXPECT_EQ(countSounds("", "stopAllEffects"), 1);
  EXPECT_FALSE(layer->getWindEffect()->isVisible());
  EXPECT_EQ(AudioHelp::getInstance()->loopingEffectId(), 0u);
  EXPECT_TRUE(layer->getMouth()->isEventCancelled());
  EXPECT_EQ(countSounds("Sounds/peng.mp3"), 1);
  host->wait(0.5);
  EXPECT_TRUE(endsWith(pictureOf(layer->getBall()), "apple/motion9.png"));
  host->wait(0.6);
  EXPECT_FALSE(layer->getBall()->isVisible());
  EXPECT_EQ(countSounds("Sounds/failed.mp3"), 1);
  releaseMouth();
  EXPECT_EQ(layer->getBlowCount(), 60);
  chew(5);
  EXPECT_EQ(layer->getBlowCount(), 60) << "touches after the burst are refused";
  EXPECT_EQ(countSounds("Sounds/eating.mp3"), 24);
  host->wait(1.0);
  const engine::ui::Button* again = layer->getEatAgainButton();
  EXPECT_NEAR(again->positionY(), 960 - 100, 0.01) << "rests 100 below the top";
  EXPECT_TRUE(layer->getNextButton()->isVisible());

  tapWidget(again);
  host->wait(2.2);
  ASSERT_TRUE(layer->getBall()->isVisible());
  EXPECT_EQ(layer->getChewCount(), 0);
  EXPECT_EQ(layer->getBlowCount(), 0);
  EXPECT_EQ(litIcons(), 0);
  EXPECT_TRUE(layer->getNextButton()->isVisible()) << "the next button stays";
  chew(24);
  pressMouth();
  EXPECT_EQ(countSounds("Sounds/chew.mp3"), 2) << "the second ball's blow loops again";
  EXPECT_NE(AudioHelp::getInstance()->loopingEffectId(), 0u);
  EXPECT_EQ(countLog("------playLoofEffect----return"), 0);
  releaseMouth();
}

// Pressed twice while it leaves, the button still serves one ball, and it comes back after
// the next burst.
TEST_F(ChewAndBlowTest, EatAgainOnceOrTwiceServesOneBallAndTheButtonReturns) {
  for (const int presses : {1, 2}) {
    SCOPED_TRACE(std::to_string(presses) + " presses");
    enter();
    chewAndBurst();
    host->wait(1.0);
    engine::ui::Button* again = layer->getEatAgainButton();
    for (int i = 0; i < presses; ++i) {
      tapWidget(again);
      host->frames(6);
    }
    host->wait(2.2);
    int balls = 0;
    for (engine::Node* child : layer->contentLayer()->children()) {
      const std::string picture = pictureOf(dynamic_cast<engine::Sprite*>(child));
      balls += picture.find("images/motion/apple/") != std::string::npos;
    }
    EXPECT_EQ(balls, 1);
    EXPECT_NEAR(again->positionY(), 960 - 100 + 500, 0.01) << "waits above the screen";
    chewAndBurst();
    host->wait(1.0);
    EXPECT_NEAR(again->positionY(), 960 - 100, 0.01) << "back in reach";
  }
}

// A flavour of two or three ingredients serves a ball of one of them, drawn anew each time.
TEST_F(ChewAndBlowTest, EachBallIsOneOfTheChosenIngredients) {
  g_vChooseTaste = {"grape", "watermelon"};
  enter();
  EXPECT_EQ(layer->getTasteCount(), 2);
  EXPECT_EQ(wexOlt_waste[0], "grape");
  EXPECT_EQ(wexOlt_waste[1], "watermelon");
  const std::string first = pictureOf(layer->getBall());
  EXPECT_TRUE(
      endsWith(first, "/" + wexOlt_waste[static_cast<size_t>(layer->getBallTaste())] + "/motion1.png"))
      << first;
}

// Reached without a flavour choice (no ingredient names) the step serves a ball of the first
// flavour instead of dividing by zero; more than three names are cut to three.
TEST_F(ChewAndBlowTest, AnEmptyOrOverlongSelectionStillServesABall) {
  g_vChooseTaste.clear();
  enter();
  EXPECT_EQ(layer->getTasteCount(), 1);
  EXPECT_TRUE(endsWith(pictureOf(layer->getBall()), "images/motion/apple/motion1.png"));
  EXPECT_TRUE(host->logContains("no flavour chosen; serving apple"));

  g_vChooseTaste = {"pineapple", "orange", "cinnamon", "melon"};
  enter();
  EXPECT_EQ(layer->getTasteCount(), 3);
  EXPECT_TRUE(host->logContains("4 ingredient names; the first 3 are served"));
}

TEST_F(ChewAndBlowTest, TheBackKeyAsksToStartOver) {
  enter();
  host->keyBack();
  host->frames(2);
  ASSERT_EQ(dialogsOf(layer).size(), 1u);
  host->keyBack();
  host->frames(2);
  EXPECT_EQ(dialogsOf(layer).size(), 1u) << "one question at a time";
  EXPECT_EQ(host->runScript("tapnode dialog_yes\nwait 0.5\nexpect scene HomeScene\n"), 0);
}

// Starting over with the mouth held: the blowing stops with the screen, loop and all.
TEST_F(ChewAndBlowTest, StartingOverWhileBlowingStopsTheLoop) {
  enter();
  chew(24);
  pressMouth();
  blowUntil(5);
  ASSERT_NE(AudioHelp::getInstance()->loopingEffectId(), 0u);
  host->keyBack();
  host->frames(2);
  ASSERT_EQ(dialogsOf(layer).size(), 1u);
  // The yes button's answer (the one finger still holds the mouth).
  layer->onPositiveClick(reinterpret_cast<void*>(GameBaseScene::kStartOverDialog));
  EXPECT_EQ(host->runScript("wait 0.5\nexpect scene HomeScene\n"), 0);
  EXPECT_EQ(AudioHelp::getInstance()->loopingEffectId(), 0u);
  EXPECT_EQ(countSounds("Sounds/chew.mp3", "stopEffect"), 1);
}

TEST_F(ChewAndBlowTest, NextAsksForTheDecoration) {
  enter();
  chew(24);
  pressMouth();
  blowUntil(40);
  releaseMouth();
  tapWidget(layer->getNextButton());
  EXPECT_TRUE(arrivedAt(*host, "DecorationScene"));
}

}  // namespace
