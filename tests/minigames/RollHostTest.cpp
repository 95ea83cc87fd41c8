/*
 * Runs the tilt game's host scene in its two settings: pushed over the home screen as a mini-game,
 * or entered as a step of the road. Tests enter through pushOverHome() or enter(), end a level by
 * script or with dropBall(), then check what the host does next: another level, a pop-up, a return
 * to the home screen or the bubble step. The scene count tells replacing from pushing, and
 * g_game_success, set to -1 before each test, tells whether a win was reported. Scene switches
 * take effect in a later frame, hence the frames run after each tap that leaves a level.
 */
#include "RollFixture.h"
#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transitions.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetSearch.h"
#include "minigames/FailLayer.h"
#include "minigames/PauseLayer.h"
#include "minigames/RollBallGameOne.h"
#include "minigames/RollBallGameThree.h"
#include "minigames/RollBallGameTwo.h"
#include "minigames/WinLayer.h"
#include "shell/HomeScene.h"
#include "shell/SceneManager.h"

namespace {

using engine::Device;
using engine::Vec2;

class RollHostTest : public RollFixture {
 protected:
  // False also when there is no host or no level, since the cast of a null pointer gives null.
  template <typename T>
  static bool playing() {
    return dynamic_cast<T*>(level()) != nullptr;
  }
  // Gives up after 600 frames. The assertion leaves only this helper, so a test goes on to its
  // next line even when the level never came.
  template <typename T>
  void waitUntilPlaying() {
    for (int i = 0; i < 600 && !playing<T>(); ++i) host->frames(1);
    ASSERT_TRUE(playing<T>());
  }
  // Ends the running level now: the ball below its line, inside the window or far outside it.
  static void dropBall(bool throughWindow) {
    // For a window from 195 to 350 the ball goes to x 272.5 for a win and to x 45 for a fail.
    // Calling the end test directly spares the wait for its timer, and a pop-up it causes is there
    // as soon as this returns.
    const RollBallLevelSetup& s = level()->setup();
    placeBall(throughWindow ? (s.windowLeft + s.windowRight) / 2 : s.windowLeft - 150, -400);
    level()->checkOver(0);
  }
};

TEST_F(RollHostTest, TheChooserSeesPauseBackAndTitleTheRoadSeesNone) {
  enter(0, false);
  host->frames(1);
  // The fixture sets this flag itself only for levels 2 and 3, so for level 1 the value comes from
  // entering the level.
  EXPECT_TRUE(g_isShow_level);
  EXPECT_TRUE(host->expectNode("btn_pause", "visible"));
  EXPECT_TRUE(host->expectNode("btn_back", "visible"));
  EXPECT_TRUE(host->expectNode("progress_bar", "hidden"));
  EXPECT_TRUE(level()->getTitle()->isVisible());

  // The visit before left the flag true; entering on the road has to clear it again.
  enter(0, true);
  host->frames(1);
  EXPECT_FALSE(g_isShow_level);
  EXPECT_TRUE(host->expectNode("btn_pause", "hidden"));
  EXPECT_TRUE(host->expectNode("btn_back", "hidden"));
  EXPECT_FALSE(level()->getTitle()->isVisible());
  ASSERT_NE(dynamic_cast<RollBallGameOne*>(level())->getHint(), nullptr);
  host->wait(1.0);
  EXPECT_EQ(dynamic_cast<RollBallGameOne*>(level())->getHint()->opacity(), 255)
      << "the hint shows on the road";
  // Together with the second already waited this makes 7 s, just past the hint's end. The hint is
  // fetched anew for each check because it turns null once the hint has left.
  host->wait(6.0);
  EXPECT_EQ(dynamic_cast<RollBallGameOne*>(level())->getHint(), nullptr) << "and leaves by 6.8 s";
}

// The whole mini-game: three levels by script, the win pop-up, next pays the chooser.
TEST_F(RollHostTest, ThreeLevelsThenTheWinPopUpsNextReportsTheWin) {
  pushOverHome(0);
  ASSERT_TRUE(playing<RollBallGameOne>());
  EXPECT_EQ(host->runScript(levelOneWin()), 0);
  // The next level comes some time after the win, and the script may end before that, so the test
  // waits for the level and not for a fixed time.
  waitUntilPlaying<RollBallGameTwo>();
  EXPECT_EQ(host->runScript(winScript(1)), 0);
  waitUntilPlaying<RollBallGameThree>();
  EXPECT_EQ(host->runScript(winScript(2)), 0);
  // The last win starts no further level: the host stays and shows the pop-up.
  ASSERT_TRUE(playing<RollBallGameThree>());
  ASSERT_NE(popUp<WinLayer>(), nullptr);
  EXPECT_EQ(director()->sceneCount(), 2u) << "each level replaced the one before";
  // Winning alone reports nothing; the value changes to 1 only when next is tapped.
  EXPECT_EQ(g_game_success, -1);
  host->wait(1.0);
  EXPECT_TRUE(host->tapNode("btn_next"));
  EXPECT_EQ(g_game_success, 1);
  host->frames(2);
  expectSceneIs<HomeScene>();
  EXPECT_EQ(director()->sceneCount(), 1u);
}

TEST_F(RollHostTest, WinningLevelOneCelebratesThenLevelTwoReplacesItTwoSecondsLater) {
  pushOverHome(0);
  host->wait(0.5);
  dropBall(true);
  EXPECT_TRUE(host->expectSound("Sounds/hurrah.mp3"));
  const auto bursts = childrenOfType<engine::ParticleSystem>(rollHost());
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts.front()->position(), Vec2(320, 480));
  // The checks at 1.9 and 2.1 s enclose the two-second delay. A count of 2 afterwards means that
  // the home screen is still below and level 2 took level 1's place.
  host->wait(1.9);
  EXPECT_TRUE(playing<RollBallGameOne>());
  host->wait(0.2);
  EXPECT_TRUE(playing<RollBallGameTwo>());
  EXPECT_EQ(director()->sceneCount(), 2u);
}

TEST_F(RollHostTest, TheWinPopUpsReplayStartsLevelOneAndReportsNothing) {
  // Starts from the last level, so that arriving at level 1 can't be mistaken for a replay of the
  // same level.
  pushOverHome(2);
  dropBall(true);
  ASSERT_NE(popUp<WinLayer>(), nullptr);
  host->wait(0.5);
  EXPECT_TRUE(host->tapNode("btn_replay"));
  host->frames(2);
  EXPECT_TRUE(playing<RollBallGameOne>());
  EXPECT_EQ(g_game_success, -1);
  EXPECT_EQ(director()->sceneCount(), 2u);
}

TEST_F(RollHostTest, AFailedLevelIsReplayedAfreshOrLeftForTheChooser) {
  for (int levelIndex : {0, 1, 2}) {
    SCOPED_TRACE(levelIndex);
    pushOverHome(levelIndex);
    // A copy, because the level it is read from is replaced by the replay before the two tracks
    // are compared. Unlike the win and pause pop-ups, the fail pop-up replays the level that was
    // lost.
    const std::string track = level()->setup().track;
    dropBall(false);
    ASSERT_NE(popUp<FailLayer>(), nullptr);
    EXPECT_TRUE(host->expectNode("btn_back", "visible"));
    host->wait(0.5);
    EXPECT_TRUE(host->tapNode("btn_replay"));
    host->frames(2);
    EXPECT_EQ(director()->sceneCount(), 2u);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->setup().track, track) << "the same level";
    EXPECT_FALSE(level()->hasEnded()) << "afresh";

    dropBall(false);
    host->wait(0.5);
    ASSERT_NE(popUp<FailLayer>(), nullptr);
    // Tapped through the pop-up's own member, as the host has a button named btn_back too. Leaving
    // brings the count back to 1, so the next turn can push over the home screen again.
    tapNode(popUp<FailLayer>()->backButton);
    host->frames(2);
    expectSceneIs<HomeScene>();
    EXPECT_EQ(director()->sceneCount(), 1u);
  }
}

TEST_F(RollHostTest, OnTheRoadAWinEntersTheBubbleStepAtOnce) {
  enter(0, true);
  host->frames(1);
  host->wait(0.5);
  dropBall(true);
  EXPECT_FALSE(host->expectSound("Sounds/hurrah.mp3")) << "no celebration on the road";
  EXPECT_TRUE(childrenOfType<engine::ParticleSystem>(rollHost()).empty());
  // No two-second delay and no win pop-up come in between: on the road the level hands over
  // directly.
  EXPECT_TRUE(arrivedAt(*host, "BlowGumScene"));
}

TEST_F(RollHostTest, OnTheRoadAFailOffersOnlyARetryOnTheRoad) {
  enter(0, true);
  host->frames(1);
  dropBall(false);
  FailLayer* fail = popUp<FailLayer>();
  ASSERT_NE(fail, nullptr);
  // Asks the pop-up's member and not the name, since the host's own btn_back is hidden on the road
  // as well.
  EXPECT_FALSE(fail->backButton->isVisible());
  host->wait(0.5);
  EXPECT_TRUE(host->tapNode("btn_replay"));
  host->frames(2);
  // The road level replaced the home screen instead of being pushed over it, so there is one scene
  // before and after the retry.
  EXPECT_EQ(director()->sceneCount(), 1u);
  EXPECT_TRUE(playing<RollBallGameOne>());
  EXPECT_FALSE(level()->hasEnded());
  EXPECT_FALSE(g_isShow_level) << "still on the road";
  EXPECT_TRUE(host->expectNode("btn_back", "hidden"));
}

// The fail pop-up's veil takes the touch meant for the host's pause button underneath.
TEST_F(RollHostTest, APopUpTakesTheTouchesOfTheButtonsUnderIt) {
  pushOverHome(1);
  dropBall(false);
  host->wait(1.0);
  // Looked up in the host's layout to get the button's place on the screen; the tap there goes to
  // whatever claims the touch first.
  const engine::Node* pause =
      engine::ui::findWidget<engine::ui::Widget>(rollHost()->getRootLayout(), "btn_pause");
  ASSERT_NE(pause, nullptr);
  tapNode(pause);
  host->wait(0.2);
  EXPECT_EQ(popUp<PauseLayer>(), nullptr);
}

TEST_F(RollHostTest, PauseStopsOnlyTheSteering) {
  pushOverHome(1);
  // Held flat for 3 s, the ball settles, so a later change of x could come only from steering.
  host->tilt(0, 0, -1);
  host->wait(3);
  EXPECT_TRUE(host->tapNode("btn_pause"));
  PauseLayer* pause = popUp<PauseLayer>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->localZ(), RollingBallGameScene::kPauseZ);
  // Pausing works by switching the accelerometer off, which is why tilting has no effect while the
  // rest of the level runs on.
  EXPECT_FALSE(Device::isAccelerometerEnabled());
  const Vec2 resting = level()->getBall()->position();
  host->tilt(1, 0, -1);
  host->wait(1);
  EXPECT_EQ(level()->getBall()->position().x, resting.x) << "no steering while paused";

  dropBall(false);  // the world and the end test go on underneath
  FailLayer* fail = popUp<FailLayer>();
  ASSERT_NE(fail, nullptr);
  // The fail pop-up arrives second but lies under the pause pop-up, so the play button can still
  // be reached.
  EXPECT_LT(fail->localZ(), pause->localZ());

  host->wait(1.5);
  EXPECT_TRUE(host->tapNode("btn_play"));
  host->frames(1);
  EXPECT_EQ(popUp<PauseLayer>(), nullptr);
  EXPECT_TRUE(Device::isAccelerometerEnabled());
}

TEST_F(RollHostTest, ThePausePopUpsReplayRestartsLevelOneWhateverWasPaused) {
  pushOverHome(2);
  host->wait(0.5);
  EXPECT_TRUE(host->tapNode("btn_pause"));
  EXPECT_TRUE(host->tapNode("btn_replay"));
  host->frames(2);
  EXPECT_TRUE(playing<RollBallGameOne>());
  EXPECT_EQ(director()->sceneCount(), 2u);
}

TEST_F(RollHostTest, TheBackButtonPopsToTheChooserWithoutAReward) {
  pushOverHome(1);
  host->wait(0.5);
  EXPECT_TRUE(host->tapNode("btn_back"));
  host->frames(2);
  expectSceneIs<HomeScene>();
  // Still the value from before the test: going back is not a win, and next on the win pop-up is
  // what sets 1.
  EXPECT_EQ(g_game_success, -1);
}

TEST_F(RollHostTest, AnyTouchOnPauseOrBackLocksBothForOneAndAHalfSeconds) {
  pushOverHome(1);
  host->wait(0.5);
  EXPECT_TRUE(host->run("down 580 905"));
  host->frames(1);
  // The press alone disables the whole root layout, and with it both buttons. Cancelling the touch
  // doesn't shorten the lock: it still holds after 1.4 s and is over after 1.6 s.
  EXPECT_FALSE(rollHost()->getRootLayout()->isEnabled());
  EXPECT_TRUE(host->run("cancel"));
  EXPECT_EQ(popUp<PauseLayer>(), nullptr) << "only a touch that ends on the button acts";
  host->wait(1.4);
  EXPECT_FALSE(rollHost()->getRootLayout()->isEnabled());
  host->wait(0.2);
  EXPECT_TRUE(rollHost()->getRootLayout()->isEnabled());
}

// The world steps by 0.05 s a frame from 2 s on: in real time before, three times as fast after.
TEST_F(RollHostTest, TheWorldTakesItsFixedStepAfterTwoSeconds) {
  enter(1, false);
  host->frames(1);
  auto* world = engine::physics::physicsWorld(runningScene());
  ASSERT_NE(world, nullptr);
  host->wait(1.9);
  // While this is true the world follows the frame time; at 2.1 s it must be false, as the host
  // then does the stepping.
  EXPECT_TRUE(world->isAutoStep());
  host->wait(0.2);
  EXPECT_FALSE(world->isAutoStep());
}

// During a transition both scenes run: the outgoing level's host steps only its own world, so
// the incoming level moves exactly as when it slides in over another screen.
TEST_F(RollHostTest, EachHostStepsOnlyItsOwnWorld) {
  const auto slideInLevelTwo = [this] {
    engine::Scene* incoming = RollingBallGameScene::scene(1, false);
    const RollBallLevel* levelTwo = nullptr;
    // level() searches the running scene, which the incoming scene is not yet, so the level is
    // looked up in the incoming scene's children.
    for (engine::Node* child : incoming->children())
      if (auto* found = dynamic_cast<RollingBallGameScene*>(child))
        levelTwo = dynamic_cast<RollBallLevel*>(found->getLevel());
    director()->replaceScene(engine::TransitionSlideInFromRight::create(1.0f, incoming));
    std::vector<Vec2> seen;
    // 50 frames fit within the one-second transition, so every position is taken while both scenes
    // run.
    for (int i = 0; i < 50; ++i) {
      host->frames(1);
      seen.push_back(levelTwo->getBall()->position());
    }
    return seen;
  };
  const std::vector<Vec2> overHome = slideInLevelTwo();
  enter(0, false);
  host->wait(3);  // level 1 steps its world by hand now
  const std::vector<Vec2> overLevelOne = slideInLevelTwo();
  ASSERT_EQ(overHome.size(), overLevelOne.size());
  // Compared exactly: one extra step from the outgoing host would shift the ball in some frame.
  for (size_t i = 0; i < overHome.size(); ++i) ASSERT_EQ(overHome[i], overLevelOne[i]) << "frame " << i;
}

// The levels have the indices 0 to 2. Index 3 still builds a host with its layout but no level, so
// code using getLevel() has to allow for null.
TEST_F(RollHostTest, ALevelOutsideTheChainGivesOnlyTheButtons) {
  enter(3, false);
  host->frames(2);
  ASSERT_NE(rollHost(), nullptr);
  EXPECT_EQ(rollHost()->getLevel(), nullptr);
  EXPECT_TRUE(host->expectNode("btn_pause", "visible"));
}

TEST_F(RollHostTest, TheSceneManagerEntersAMiniGameLevel) {
  SingleTon<SceneManager>::getInstance()->enterRollGame(1);
  host->frames(2);
  // The manager takes the same index from 0 as the host, so 1 means the second level.
  EXPECT_TRUE(playing<RollBallGameTwo>());
  EXPECT_EQ(RollingBallGameScene::_scene, runningScene());
}

// The road: the pouring step hands over the first level up to 1.5 s after its last input; the
// segment wins the level whenever within that it arrives, and asks for the bubble step.
TEST_F(RollHostTest, TheRoadSegmentWinsLevelOneAndAsksForTheBubbleStep) {
  // The three delays cover the start, middle and end of the allowed span; the part of the segment
  // before its settled line has to outlast the longest.
  for (float late : {0.f, 0.75f, 1.5f}) {
    SCOPED_TRACE(late);
    host->clearLog();
    g_waste_index = 7;
    g_vChooseTaste = ingredientsOf(7);
    runningScene()->runAction(engine::Sequence::create(
        engine::Delay::create(late),
        engine::Call::create([] { director()->replaceScene(RollingBallGameScene::scene(0, true)); })));
    const std::string segment = readRoadSegment("07-roll.script");
    const size_t settled = segment.find("# -- settled --");
    // Without the marker the second substr below would throw, as npos lies past the end of the
    // text. The segment is cut there so that the level and its ball can be checked before the
    // winning input runs.
    ASSERT_NE(settled, std::string::npos);
    EXPECT_EQ(host->runScript(segment.substr(0, settled)), 0);
    ASSERT_NE(level(), nullptr);
    EXPECT_NE(level()->getBall()->texture()->path().find("one_grape.png"), std::string::npos);
    EXPECT_EQ(host->runScript(segment.substr(settled)), 0);
    EXPECT_TRUE(arrivedAt(*host, "BlowGumScene"));
  }
}

}  // namespace
