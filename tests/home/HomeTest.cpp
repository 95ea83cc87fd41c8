/*
 * Drives the real home screen through its intro, buttons, back key, music and logo. SetUp launches
 * the game and waits until the home layer exists. From there a test moves game time with wait()
 * and frames(), queues touches on the director, and reads the outcome from node state, the log or
 * the sound records. The tests that press the layer's own buttons first wait past the intro,
 * because the buttons are hidden until then. The home pointer is only good while that scene lives.
 */
#include "../shell/DialogProbe.h"
#include "GameHost.h"
#include "engine/ui/Button.h"
#include "shell/HomeScene.h"
#include "shell/SceneManager.h"

using engine::Director;
using engine::Vec2;

namespace {

// The game launched and the home screen built (2.0 s after the splash).
class HomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = bootGame();
    // The 2.05 s leave the home screen 0.05 s old, which is where IntroTimeline starts counting.
    host->wait(2.05);
    home = homeLayer();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use home without
    // checking it for null.
    ASSERT_NE(home, nullptr);
  }
  Vec2 centreOf(engine::Node* node) const {
    return node->toWorld(Vec2(node->contentSize().width / 2, node->contentSize().height / 2));
  }
  // Press and release go into separate frames, so one tap moves the game on by two frames.
  void tapWorld(Vec2 p) {
    Director::getInstance()->queueTouchBegan(p);
    host->frames(1);
    Director::getInstance()->queueTouchEnded(p);
    host->frames(1);
  }
  std::unique_ptr<engine::test::Host> host;
  HomeLayer* home = nullptr;
};

TEST_F(HomeTest, IntroTimeline) {
  struct Instant {
    double at;  // seconds since the home screen was built
    bool buttonsVisible;
    float pedestalScale;  // < 0: not checked
    bool secondBallThere;
  } instants[] = {
      {0.5, false, 0.f, true},   {2.6, false, 1.f, true},  {7.5, false, -1.f, false},
      {8.1, false, -1.f, false}, {8.3, true, -1.f, false},
  };
  // The screen is already 0.05 s old, so the first wait is 0.5 - 0.05 = 0.45 s and the second 2.6
  // - 0.5 = 2.1 s.
  double now = 0.05;
  // The ball has left its parent by 7.5 s but is still asked for it then, so the object has to
  // outlive its place in the tree.
  engine::Node* secondBall = home->machineBalls().at(1);
  for (const Instant& instant : instants) {
    SCOPED_TRACE(instant.at);
    host->wait(instant.at - now);
    now = instant.at;
    EXPECT_EQ(home->playButton()->isVisible(), instant.buttonsVisible);
    EXPECT_EQ(home->rateButton()->isVisible(), instant.buttonsVisible);
    EXPECT_EQ(home->moreButton()->isVisible(), instant.buttonsVisible);
    if (instant.pedestalScale >= 0) {
      EXPECT_NEAR(home->pedestal()->scale(), instant.pedestalScale, 1e-3);
    }
    EXPECT_EQ(secondBall->parent() != nullptr, instant.secondBallThere);
  }
  host->wait(2.0);  // the logo has dropped in: 50 points below the visible top
  const float logoTop = home->logo()->boundingBox().maxY();
  // A tolerance of 21 covers the bob of 20 either way plus one point for rounding.
  EXPECT_NEAR(logoTop, Director::getInstance()->getVisibleSize().height - 50, 21.f);  // the bob moves it 20
  EXPECT_EQ(countSounds(*host, "playEffect", "Sounds/peng.mp3"), 1);
}

TEST_F(HomeTest, IntroReplaysOnEveryVisit) {
  // The intro is over by now, so the zero scale and the hidden button below can only come from a
  // layer that starts afresh.
  host->wait(9.0);
  SingleTon<SceneManager>::getInstance()->enterHomeScene();
  host->frames(1);
  HomeLayer* again = homeLayer();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, home);
  EXPECT_EQ(again->pedestal()->scale(), 0.f);
  EXPECT_FALSE(again->playButton()->isVisible());
  // A count of 1 shows that the old home scene was replaced and not left underneath the new one.
  EXPECT_EQ(Director::getInstance()->sceneCount(), 1u);
}

TEST_F(HomeTest, APressMovedOffAndCancelledNeverActs) {
  host->wait(9.5);
  const Vec2 rate = centreOf(home->rateButton());
  Director::getInstance()->queueTouchBegan(rate);
  host->frames(1);
  // Moving 300 points to the side takes the finger off the button. The release there must neither
  // reach rateUs() nor disable the layout.
  Director::getInstance()->queueTouchMoved(rate + Vec2(300, 0));
  host->frames(1);
  Director::getInstance()->queueTouchEnded(rate + Vec2(300, 0));
  host->frames(1);
  EXPECT_EQ(countLog(*host, "SystemFunctionManager::rateUs() failed!"), 0);
  EXPECT_TRUE(home->homeLayout()->isEnabled());
}

TEST_F(HomeTest, PlayPressedTwiceActsOnce) {
  host->wait(9.5);
  const Vec2 play = centreOf(home->playButton());
  tapWorld(play);
  // The second tap hits the same spot two frames later; the log line and the sound must both stay
  // at one.
  tapWorld(play);
  EXPECT_EQ(countLog(*host, "startGame"), 1);
  EXPECT_EQ(countSounds(*host, "playEffect", "Sounds/play.mp3"), 1);
  EXPECT_EQ(host->expectScene("SelectScene").outcome, engine::host::ScriptRunner::Outcome::Continue);
  EXPECT_EQ(Director::getInstance()->sceneCount(), 1u);
}

TEST_F(HomeTest, RateUsBlocksTheLayoutForOneSecond) {
  host->wait(9.5);
  tapWorld(centreOf(home->rateButton()));
  // The log line shows that the press reached rateUs(), even though the call itself does not
  // succeed here.
  EXPECT_EQ(countLog(*host, "SystemFunctionManager::rateUs() failed!"), 1);
  EXPECT_FALSE(home->homeLayout()->isEnabled());
  // This tap falls within the blocked second and leaves no trace; the same tap after the wait is
  // logged.
  tapWorld(centreOf(home->moreButton()));
  EXPECT_EQ(countLog(*host, "MoreGame"), 0);
  host->wait(1.0);
  EXPECT_TRUE(home->homeLayout()->isEnabled());
  tapWorld(centreOf(home->moreButton()));
  EXPECT_EQ(countLog(*host, "MoreGame"), 1);
}

TEST_F(HomeTest, BackKeyAsksToQuitOnceAndNoClosesIt) {
  host->keyBack();
  // The second press comes while the dialog is open and must not stack another one on top.
  host->keyBack();
  std::vector<Dialog*> dialogs = dialogsOf(home);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]->getContentLable()->text(), "Are you sure you want to quite game?");
  host->frames(2);
  tapWorld(centreOf(menuItems(dialogs[0])[0]));  // no
  host->wait(0.3);
  EXPECT_TRUE(dialogsOf(home).empty());
  EXPECT_FALSE(Director::getInstance()->hasEnded());
  host->keyBack();
  ASSERT_EQ(dialogsOf(home).size(), 1u);
  host->frames(2);
  tapWorld(centreOf(menuItems(dialogsOf(home)[0])[1]));  // yes
  host->wait(0.3);
  EXPECT_TRUE(host->isOver());
}

TEST_F(HomeTest, MusicRestartsAfterReturningFromACoveringScreen) {
  // The home screen may have asked for this music already, so only the difference is compared.
  const int before = countSounds(*host, "playMusic", "Sounds/startbg.mp3");
  Director::getInstance()->pushScene(engine::Scene::create());
  host->frames(2);
  Director::getInstance()->popScene();
  host->frames(2);
  EXPECT_EQ(countSounds(*host, "playMusic", "Sounds/startbg.mp3"), before + 1);
  // The same layer comes back from under the pushed scene, so the extra request stems from
  // entering it again and not from building a new one.
  EXPECT_EQ(homeLayer(), home);
}

TEST_F(HomeTest, LogoWobblesAndIgnoresTapsMeanwhile) {
  host->wait(10.0);
  const Vec2 logo = centreOf(home->logo());
  tapWorld(logo);
  // The cancelled flag is what makes the logo ignore taps: it is set right after the first tap and
  // clear again 0.7 s later.
  EXPECT_TRUE(home->logo()->isEventCancelled());
  host->wait(0.7);
  EXPECT_FALSE(home->logo()->isEventCancelled());
}

}  // namespace
