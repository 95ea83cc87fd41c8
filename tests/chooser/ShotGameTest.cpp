/*
 * Tests the candy shooting game, from its intro to the win or pause pop-up. In a round the sight
 * is dragged onto a drifting candy, which locks and pins it; a tap on the sight sends off the
 * warhead, and a hit removes the candy from the list and lights a progress icon. The stored
 * "shotGame" flag decides whether a guided shot comes before the counted ones. Helpers bring the
 * game to the point where it can be aimed, since touches before that are refused. Timings are
 * checked by looking shortly before and after the expected moment.
 */
#include "ChooserFixture.h"
#include "engine/actions/Action.h"
#include "engine/scene/Texture.h"
#include "minigames/PauseLayer.h"
#include "minigames/WinLayer.h"
#include "shell/HomeLayer.h"

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr double kPlayStarts = 5.55;    // the intro candies have faded
// Added to kPlayStarts this makes 8.8 s, just past the 8.7 s at which a later game lets the player
// aim.
constexpr double kCaptionsLast = 3.25;  // bar in, ready and go

class ShotGameTest : public ChooserFixture {
 protected:
  // The game pushed over home as the chooser pushes it; `firstGame` leaves "shotGame" unset.
  ShotGameScene* enterGame(bool firstGame) {
    if (!firstGame) {
      // The flag must be stored before the scene is made, or the game would take this for the
      // first visit and begin with the guided shot.
      store().setBool("shotGame", false);
      store().flush();
    }
    director()->pushScene(ShotGameScene::scene());
    // The pushed scene becomes the running one with the next frame; before that layerOf would
    // still search the old scene.
    host->frames(1);
    return layerOf<ShotGameScene>();
  }
  // A later game, past its intro and its captions: the sight can be aimed.
  ShotGameScene* aimingGame() {
    ShotGameScene* game = enterGame(false);
    host->wait(kPlayStarts + kCaptionsLast);
    return game;
  }
  // The picture's path below the resources folder.
  static std::string picture(const Sprite* sprite) {
    // A sprite without a texture gives an empty string, and a path without "minigames/" comes back
    // whole, so a failed comparison shows what was really loaded.
    const std::string path = sprite->texture() ? sprite->texture()->path() : std::string();
    const size_t at = path.find("minigames/");
    return at == std::string::npos ? path : path.substr(at);
  }
  // Drags the sight from its centre onto the candy, following it as it drifts; the sight
  // trails the finger by one move.
  void dragSightOnto(ShotGameScene* game, const Sprite* candy) {
    const Vec2 from = game->getSight()->position();
    director()->queueTouchBegan(from);
    host->frames(1);
    constexpr int kMoves = 14;
    for (int k = 1; k <= kMoves; ++k) {
      const float t = static_cast<float>(k) / kMoves;
      // The target is worked out again for each move, because the candy drifts on. Move 7 of 14 is
      // halfway to where the candy is now, and move 14 is exactly on it.
      director()->queueTouchMoved(from + (candy->position() - from) * t);
      host->frames(1);
    }
    director()->queueTouchEnded(candy->position());
    host->frames(1);
  }
  // The tap has to land on the sight, since touches beside it are refused.
  void fire(ShotGameScene* game) { tapWorld(game->getSight()->position()); }
  // Locks the first candy and shoots it; returns once the warhead is back.
  void shootFirstCandy(ShotGameScene* game) {
    // The list can be empty between two waves, so this waits up to 300 frames for a candy. A
    // failed assertion leaves just this helper, and the calling test goes on.
    for (int i = 0; i < 300 && game->getCandies().empty(); ++i) host->frames(1);
    ASSERT_FALSE(game->getCandies().empty());
    dragSightOnto(game, game->getCandies().at(0));
    ASSERT_TRUE(game->isLockedOn());
    fire(game);
    // Waiting for the warhead matters, as a tap during its flight wouldn't fire the next shot.
    for (int i = 0; i < 240 && game->isWarheadFlying(); ++i) host->frames(1);
    ASSERT_FALSE(game->isWarheadFlying());
  }
  static int shownIcons(const ShotGameScene* game) {
    int shown = 0;
    for (const auto* icon : game->getProgressIcons()) shown += icon->isVisible();
    return shown;
  }
};

TEST_F(ShotGameTest, TheFirstGameEverStartsWithTheGuidedShotThatCountsNothing) {
  ShotGameScene* game = enterGame(true);
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->isTutorialPending());
  EXPECT_EQ(countSounds("Sounds/candy_roll.mp3"), 1);
  host->wait(kPlayStarts);
  ASSERT_NE(game->getSight(), nullptr);
  // The warhead starts at height 150 here, while after a counted shot it is set down at 100.
  EXPECT_EQ(game->getWarhead()->position(), Vec2(game->getVisibleSize().width / 2, 150));
  EXPECT_TRUE(game->canAimNow()) << "no captions before the guided shot";
  EXPECT_FALSE(game->getProgressBar()->isVisible());
  ASSERT_NE(game->getHand(), nullptr) << "the demo hand";
  EXPECT_EQ(game->getCandies().size(), 5u);
  EXPECT_EQ(game->getCandies().at(0)->userValue(), ShotGameScene::kPinned)
      << "pinned while the hand shows it";

  // Candy 0 is held for the hand's demonstration, so the shot goes at the next one.
  Sprite* candy = game->getCandies().at(1);
  dragSightOnto(game, candy);
  ASSERT_TRUE(game->isLockedOn());
  ASSERT_NE(game->getHand(), nullptr) << "the tap hint";
  // It starts 100 below the sight and rises by 100.
  EXPECT_EQ(game->getHand()->positionX(), game->getSight()->positionX());
  // How far the hand has risen at this frame isn't fixed, so a range is checked: from 100 below
  // the sight up to, but not reaching, its centre.
  EXPECT_GE(game->getHand()->positionY(), game->getSight()->positionY() - 100);
  EXPECT_LT(game->getHand()->positionY(), game->getSight()->positionY());
  fire(game);
  EXPECT_EQ(game->getHand(), nullptr);
  // Ends as soon as one of the five candies is gone, or after 120 frames, when the check below
  // reports the miss.
  for (int i = 0; i < 120 && game->getCandies().size() == 5u; ++i) host->frames(1);
  EXPECT_EQ(game->getCandies().size(), 4u) << "hit";
  // A hit candy takes about half a second to fade, and the tutorial ends after that.
  host->wait(0.55);
  EXPECT_FALSE(game->isTutorialPending());
  // The default is true, so a missing flag fails here. Reading the file as well shows that the
  // value has left memory.
  EXPECT_FALSE(store().getBool("shotGame", true));
  EXPECT_NE(readText(store().filePath()).find("\"shotGame\": false"), std::string::npos) << "flushed";
  EXPECT_EQ(shownIcons(game), 0);
  EXPECT_FALSE(game->canAimNow()) << "the ready and go captions";
  EXPECT_TRUE(game->getProgressBar()->isVisible());
  host->wait(kCaptionsLast);
  EXPECT_TRUE(game->canAimNow());
  EXPECT_EQ(countSounds("Sounds/ready.mp3"), 1);
  EXPECT_EQ(countSounds("Sounds/go.mp3"), 1);
}

TEST_F(ShotGameTest, ALaterGameStartsWithTheBarAndTheCaptionsAndNoHand) {
  ShotGameScene* game = enterGame(false);
  host->wait(kPlayStarts);
  EXPECT_FALSE(game->isTutorialPending());
  EXPECT_EQ(game->getHand(), nullptr);
  EXPECT_FALSE(game->canAimNow());
  EXPECT_TRUE(game->getProgressBar()->isVisible());
  // Waits the remaining 3.05 s to reach 8.6 s; the 0.2 s after it leads to 8.8 s, so the release
  // at 8.7 s lies between the two checks.
  host->wait(8.6 - kPlayStarts);
  EXPECT_FALSE(game->canAimNow());
  host->wait(0.2);
  EXPECT_TRUE(game->canAimNow()) << "8.7 s after the intro began";
  // A touch during the captions was refused; now the sight follows the finger.
  const Vec2 sight = game->getSight()->position();
  host->drag(sight.x, sight.y, sight.x + 100, sight.y + 1, 0.2, 12);
  // The sight trails the finger, so less than the full 100 is asked for.
  EXPECT_GT(game->getSight()->positionX(), sight.x + 80);
}

TEST_F(ShotGameTest, ALockHoldsTheCandyAndTheShotHitsIt) {
  ShotGameScene* game = aimingGame();
  Sprite* candy = game->getCandies().at(0);
  dragSightOnto(game, candy);
  ASSERT_TRUE(game->isLockedOn());
  EXPECT_EQ(candy->userValue(), ShotGameScene::kPinned);
  EXPECT_EQ(candy->actionByTag(ShotGameScene::kDriftActionTag), nullptr);
  EXPECT_EQ(game->getSight()->position(), candy->position());
  EXPECT_EQ(picture(game->getSight()), "minigames/shot/sight_lock.png");
  // Further moves of the same touch are ignored.
  const Vec2 at = candy->position();
  // This drag opens a new touch below the sight's centre. It must neither move the locked sight
  // nor fire, which the single shooting sound counted further down confirms.
  host->drag(at.x, at.y - 30, at.x + 200, at.y - 30, 0.2, 12);
  EXPECT_EQ(game->getSight()->position(), at);

  fire(game);
  EXPECT_TRUE(game->isWarheadFlying());
  EXPECT_EQ(picture(game->getSight()), "minigames/shot/sight.png");
  EXPECT_EQ(countSounds("Sounds/shooting.mp3"), 1);
  for (int i = 0; i < 120 && game->getCandies().contains(candy); ++i) host->frames(1);
  EXPECT_FALSE(game->getCandies().contains(candy));
  EXPECT_EQ(countSounds("Sounds/bullet_hit.mp3"), 1);
  host->wait(0.55);
  // The candy has left the list but is still a child of the game, which keeps this pointer valid.
  EXPECT_FALSE(candy->isVisible()) << "faded and hidden, still in the layer";
  EXPECT_EQ(candy->parent(), game);
  EXPECT_FALSE(game->isWarheadFlying());
  EXPECT_FALSE(game->isLockedOn());
  EXPECT_EQ(game->getWarhead()->position(), Vec2(game->getVisibleSize().width / 2, 100));
  EXPECT_EQ(game->getShotCount(), 1);
  EXPECT_EQ(picture(game->getWarhead()), "minigames/shot/warhead2.png");
  EXPECT_EQ(shownIcons(game), 1);
}

TEST_F(ShotGameTest, AMissedCandyStaysPinnedAndTheWarheadTakesDistanceOverNineHundred) {
  ShotGameScene* game = aimingGame();
  Sprite* candy = game->getCandies().at(0);
  dragSightOnto(game, candy);
  ASSERT_TRUE(game->isLockedOn());
  const Vec2 sight = game->getSight()->position();
  // The warhead flies to where the sight stands and not after the candy, so moving the candy 300
  // up after the lock turns the shot into a miss.
  candy->setPosition(sight + Vec2(0, 300));  // out of the shot's way
  // Worked out before firing, while the warhead is still at rest. A distance of 450, for instance,
  // would give 0.5 s, and the two waits look 0.05 s to either side.
  const float seconds = (sight - game->getWarhead()->position()).length() / 900.f;
  fire(game);
  host->wait(seconds - 0.05);
  EXPECT_TRUE(game->isWarheadFlying());
  host->wait(0.1);
  EXPECT_FALSE(game->isWarheadFlying());
  EXPECT_FALSE(game->isLockedOn());
  EXPECT_EQ(game->getWarhead()->position(), Vec2(game->getVisibleSize().width / 2, 100));
  EXPECT_TRUE(game->getCandies().contains(candy));
  EXPECT_EQ(candy->userValue(), ShotGameScene::kPinned);
  EXPECT_EQ(shownIcons(game), 0);
}

TEST_F(ShotGameTest, ATouchOutsideTheSightIsRefusedAndATapWhileTheWarheadFliesDoesNothing) {
  ShotGameScene* game = aimingGame();
  const Vec2 sight = game->getSight()->position();
  // Starts 100 beside the sight's centre, which is outside its touch area.
  host->drag(sight.x + 100, sight.y, sight.x + 250, sight.y + 100, 0.2, 12);
  EXPECT_EQ(game->getSight()->position(), sight);

  Sprite* candy = game->getCandies().at(0);
  dragSightOnto(game, candy);
  // Without a candy in the way no hit can end the flight before the second tap.
  candy->setPosition(candy->position() + Vec2(0, 400));  // the flight stays long
  fire(game);
  ASSERT_TRUE(game->isWarheadFlying());
  host->frames(3);
  const Vec2 warhead = game->getWarhead()->position();
  fire(game);
  EXPECT_EQ(countSounds("Sounds/shooting.mp3"), 1);
  EXPECT_TRUE(game->isWarheadFlying());
  EXPECT_NE(game->getWarhead()->position(), warhead) << "the same flight goes on";
}

TEST_F(ShotGameTest, ALockNotFiredIsReleasedAfterFiveAndAHalfSeconds) {
  ShotGameScene* game = aimingGame();
  Sprite* candy = game->getCandies().at(0);
  dragSightOnto(game, candy);
  ASSERT_TRUE(game->isLockedOn());
  host->wait(5.4);
  EXPECT_TRUE(game->isLockedOn());
  host->wait(0.2);
  EXPECT_FALSE(game->isLockedOn());
  // A user value of 0 marks a candy as free, in contrast to kPinned.
  EXPECT_EQ(candy->userValue(), 0) << "it drifts again";
  EXPECT_EQ(picture(game->getSight()), "minigames/shot/sight.png");
  EXPECT_EQ(game->getSight()->runningActionCount(), 0u);
}

TEST_F(ShotGameTest, ACandyLockedWhileItsWaveComesInStaysAndIsHit) {
  ShotGameScene* game = aimingGame();
  game->makeDizzySp(3);
  host->wait(0.6);
  Sprite* candy = game->getCandies().at(0);
  dragSightOnto(game, candy);
  ASSERT_TRUE(game->isLockedOn());
  const Vec2 held = candy->position();
  // Stays well below the 5.5 s after which an unfired lock lets go, so the candy is held by the
  // lock the whole time.
  host->wait(1.5);
  EXPECT_EQ(candy->position(), held) << "the entrance stopped with the lock";
  fire(game);
  for (int i = 0; i < 120 && game->getCandies().contains(candy); ++i) host->frames(1);
  EXPECT_FALSE(game->getCandies().contains(candy));
}

TEST_F(ShotGameTest, ADriftMoveNeverGetsShorterThanItsMinimum) {
  ShotGameScene* game = aimingGame();
  // An interval of 5.5 allows no move under 5.5 - 1.5 = 4.0 s. For -1.0 the same sum gives -2.5,
  // no usable duration, and the fixed minimum takes over.
  for (float interval : {5.5f, 1.5f, 0.5f, -1.0f}) {
    SCOPED_TRACE(interval);
    game->startAction(interval);
    for (Sprite* candy : game->getCandies()) {
      const engine::Action* drift = candy->actionByTag(ShotGameScene::kDriftActionTag);
      ASSERT_NE(drift, nullptr);
      // The duration belongs to IntervalAction, so the general action pointer has to be cast
      // first.
      const auto* timed = dynamic_cast<const engine::IntervalAction*>(drift);
      ASSERT_NE(timed, nullptr);
      EXPECT_GE(timed->duration(), std::max(interval - 1.5f, ShotGameScene::kShortestDriftSeconds) - 1e-4f);
    }
  }
}

TEST_F(ShotGameTest, TwelveHitsOverThreeWavesWinAndTheWinNextReportsIt) {
  ShotGameScene* game = aimingGame();
  EXPECT_FLOAT_EQ(game->getDriftInterval(), 5.5f);
  for (int hit = 1; hit <= ShotGameScene::kHitsToWin; ++hit) {
    SCOPED_TRACE(hit);
    shootFirstCandy(game);
    host->wait(0.55);
    EXPECT_EQ(shownIcons(game), hit);
    // The fifth hit empties the first wave. The next one has one candy more and a drift interval
    // shorter by 0.5 s.
    if (hit == 5) {
      host->frames(1);
      EXPECT_EQ(game->getWaveSize(), 6);
      EXPECT_FLOAT_EQ(game->getDriftInterval(), 5.0f);
    }
  }
  // The first two waves hold 5 + 6 = 11 candies, so hit twelve is the first of the seven in wave
  // three.
  EXPECT_EQ(game->getWaveSize(), 7) << "the twelfth hit falls in the third wave";
  EXPECT_FLOAT_EQ(game->getDriftInterval(), 4.5f);
  auto wins = childrenOfType<WinLayer>(game);
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->localZ(), 100);
  EXPECT_FALSE(game->hasSightListener()) << "no more shots";
  // The win is not reported when the pop-up appears but when its next button is pressed; 0 is the
  // code for which the chooser pays seven coins.
  EXPECT_EQ(g_game_success, -1);
  host->wait(1.0);
  EXPECT_TRUE(host->tapNode("btn_next"));
  EXPECT_EQ(g_game_success, 0);
  host->frames(2);
  EXPECT_NE(layerOf<HomeLayer>(), nullptr);
}

TEST_F(ShotGameTest, TheWinReplayStartsANewGameAboveTheSameScreen) {
  ShotGameScene* game = aimingGame();
  for (int hit = 1; hit <= ShotGameScene::kHitsToWin; ++hit) shootFirstCandy(game);
  // Covers the fade of the last candy and the arrival of the win pop-up with its buttons.
  host->wait(1.5);
  EXPECT_TRUE(host->tapNode("btn_replay"));
  host->wait(1.1);
  ShotGameScene* replay = layerOf<ShotGameScene>();
  ASSERT_NE(replay, nullptr);
  // The old pointer is compared but not followed, because its scene has been replaced and may be
  // gone.
  EXPECT_NE(replay, game);
  // Still two scenes, home and the game: a replay takes the old game's place and doesn't pile up
  // on it.
  EXPECT_EQ(director()->sceneCount(), 2u);
  EXPECT_EQ(g_game_success, -1);
}

TEST_F(ShotGameTest, LeavingDuringTheIntroIsSafeAndPaysNothing) {
  ShotGameScene* game = enterGame(true);
  host->wait(1.0);
  EXPECT_EQ(game->getSight(), nullptr);
  EXPECT_TRUE(host->tapNode("btn_back"));
  // 1.0 + 6.0 s lies beyond the 5.55 s at which play starts, so a start still scheduled for the
  // closed game would show up here.
  host->wait(6.0);  // past the moment play would have started
  EXPECT_NE(layerOf<HomeLayer>(), nullptr);
  EXPECT_EQ(g_game_success, -1);
}

TEST_F(ShotGameTest, PauseFreezesTheGameUntilPlayAndItsReplayRestartsDuringTheIntro) {
  ShotGameScene* game = aimingGame();
  EXPECT_TRUE(host->tapNode("btn_pause"));
  auto pauses = childrenOfType<PauseLayer>(game);
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0]->localZ(), 200);
  EXPECT_TRUE(director()->isPaused());
  const Vec2 candy = game->getCandies().at(0)->position();
  // The host's clock runs on while the director is paused, so a candy that still drifted would
  // have moved by now.
  host->wait(7.0);
  EXPECT_EQ(game->getCandies().at(0)->position(), candy) << "no drift while paused";
  EXPECT_TRUE(host->tapNode("btn_play"));
  EXPECT_FALSE(director()->isPaused());
  EXPECT_TRUE(childrenOfType<PauseLayer>(game).empty());

  // A new game from the pause pop-up of one still in its intro.
  TearDown();
  SetUp();
  game = enterGame(true);
  host->wait(1.0);
  EXPECT_TRUE(host->tapNode("btn_pause"));
  EXPECT_TRUE(host->tapNode("btn_replay"));
  // Replay has to lift the pause too, as the new game would otherwise stand still from its first
  // frame.
  EXPECT_FALSE(director()->isPaused());
  host->wait(1.1);
  ShotGameScene* fresh = layerOf<ShotGameScene>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, game);
  // The new game plays its whole intro again before it has a sight.
  host->wait(kPlayStarts);
  EXPECT_NE(fresh->getSight(), nullptr);
  EXPECT_EQ(g_game_success, -1);
}

TEST_F(ShotGameTest, TheBackKeyIsIgnored) {
  ShotGameScene* game = enterGame(false);
  host->keyBack();
  host->frames(2);
  EXPECT_EQ(layerOf<ShotGameScene>(), game);
  // The chooser answers the same key with a dialog; here neither a dialog nor a change of screen
  // may follow.
  EXPECT_TRUE(dialogsOf(game).empty());
}

}  // namespace
