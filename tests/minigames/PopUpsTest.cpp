/*
 * Puts one pop-up at a time over the running scene and checks its title drop, sounds, flower
 * bursts, button lock and veil. Each test takes its pop-up from show(), sets callbacks on it where
 * it needs them, lets frames or seconds pass, then taps buttons looked up by name in the pop-up's
 * root layout. Nothing stands behind the callbacks here, so what a tap did is read from counters
 * and from whether the pop-up is still in the scene.
 */
#include "../progress/GameFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetSearch.h"
#include "minigames/FailLayer.h"
#include "minigames/PauseLayer.h"
#include "minigames/WinLayer.h"

namespace {

using engine::Vec2;

const engine::Rgba8 kVeil{255, 255, 255, 100};

// A pop-up over the home screen, made and placed as its owners do.
class PopUpsTest : public GameFixture {
 protected:
  template <typename T>
  T* show() {
    T* popUp = T::create(kVeil);
    EXPECT_NE(popUp, nullptr);
    popUp->setAnchor(Vec2(0, 0));
    runningScene()->addChild(popUp, 100);
    return popUp;
  }
  static engine::ui::Button* button(MiniGamePopLayer* popUp, const char* name) {
    return engine::ui::findWidget<engine::ui::Button>(popUp->getRootLayout(), name);
  }
  // Adds the visible origin, as the visible area need not start at y 0; title positions are
  // measured from this edge.
  static float visibleTop() {
    auto* director = engine::Director::getInstance();
    return director->getVisibleOrigin().y + director->getVisibleSize().height;
  }
  // Converts the top left corner from the sprite's own space, so the result doesn't depend on the
  // title's anchor.
  static float titleTop(engine::Sprite* title) {
    return title->toWorld(Vec2(0, title->contentSize().height)).y;
  }
};

TEST_F(PopUpsTest, TheFailTitleDropsInOnceEnteredAndSoundsAsItLands) {
  FailLayer* fail = show<FailLayer>();
  // Read before a frame has passed: the title waits 700 above the edge and ends 300 below it, a
  // fall of 1000. The two sound counts place the landing between 0.9 and 1.1 s.
  EXPECT_NEAR(titleTop(fail->titleSprite), visibleTop() + 700, 0.5) << "out of sight";
  host->wait(0.9);
  EXPECT_EQ(countSounds("Sounds/baking.mp3"), 0);
  host->wait(0.2);
  EXPECT_EQ(countSounds("Sounds/baking.mp3"), 1);
  EXPECT_NEAR(titleTop(fail->titleSprite), visibleTop() - 300, 0.5);
}

TEST_F(PopUpsTest, TheWinPopUpCheersAndBurstsFlowersWithoutPilingThemUp) {
  WinLayer* win = show<WinLayer>();
  host->frames(1);
  EXPECT_EQ(countSounds("Sounds/hurrah.mp3"), 1);
  EXPECT_EQ(countSounds("Sounds/flower.mp3"), 1);
  // The second flower sound falls between 1.65 and 1.75 s after the first and the third follows
  // within another 1.7 s; ten more seconds add none.
  host->wait(1.65);
  EXPECT_EQ(countSounds("Sounds/flower.mp3"), 1);
  host->wait(0.1);
  EXPECT_EQ(countSounds("Sounds/flower.mp3"), 2);
  host->wait(1.7);
  EXPECT_EQ(countSounds("Sounds/flower.mp3"), 3);
  host->wait(10);
  EXPECT_EQ(countSounds("Sounds/flower.mp3"), 3);
  // About 13.5 s have passed, so one burst every 0.5 s makes some 27 in all; at most 6 may still
  // be children.
  const auto bursts = childrenOfType<engine::ParticleSystem>(win);
  EXPECT_GE(bursts.size(), 1u) << "a burst every 0.5 s";
  EXPECT_LE(bursts.size(), 6u) << "spent bursts are gone";
  const Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
  for (const auto* burst : bursts) {
    const Vec2 at = burst->position() - origin;
    EXPECT_TRUE(at.x >= 100 && at.x < 600 && at.y >= 100 && at.y < 900) << at.x << ", " << at.y;
  }
  EXPECT_NEAR(titleTop(win->titleSprite), visibleTop() - 300, 0.5);
}

TEST_F(PopUpsTest, ALetGoButtonRunsItsCallbackAndLocksItselfForHalfASecond) {
  struct Case {
    const char* second;
    bool locks;
  };
  // With a lock, the replay count goes 1, 1, 2 over the three taps: the second tap falls on a
  // disabled button. The pause pop-up has no lock and counts 1, 2, 3.
  for (const Case& c : {Case{"btn_back", true}, Case{"btn_next", true}, Case{"btn_play", false}}) {
    SCOPED_TRACE(c.second);
    int replays = 0;
    int seconds = 0;
    MiniGamePopLayer* popUp = nullptr;
    if (std::string(c.second) == "btn_back") {
      auto* fail = show<FailLayer>();
      fail->backCallback = [&] { ++seconds; };
      popUp = fail;
    } else if (std::string(c.second) == "btn_next") {
      auto* win = show<WinLayer>();
      win->nextCallback = [&] { ++seconds; };
      popUp = win;
    } else {
      auto* pause = show<PauseLayer>();
      pause->playCallback = [&] { ++seconds; };
      popUp = pause;
    }
    popUp->replayCallback = [&] { ++replays; };
    host->frames(1);
    tapNode(button(popUp, "btn_replay"));
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(button(popUp, "btn_replay")->isEnabled(), !c.locks);
    tapNode(button(popUp, c.second));
    EXPECT_EQ(seconds, 1) << "the other button still works";
    tapNode(button(popUp, "btn_replay"));
    EXPECT_EQ(replays, c.locks ? 1 : 2);
    host->wait(0.5);
    EXPECT_TRUE(button(popUp, "btn_replay")->isEnabled());
    tapNode(button(popUp, "btn_replay"));
    EXPECT_EQ(replays, c.locks ? 2 : 3);
    // The callbacks hold references to this turn's counters, so the pop-up has to leave the scene
    // before those go out of scope.
    popUp->removeFromParent();
  }
}

// Neither callback is set, so both taps must get by without a call. The pop-up staying in the
// scene shows that a tap doesn't close it by itself.
TEST_F(PopUpsTest, AnEmptyCallbackDoesNothing) {
  FailLayer* fail = show<FailLayer>();
  host->frames(1);
  tapNode(button(fail, "btn_replay"));
  tapNode(button(fail, "btn_back"));
  host->wait(0.6);
  EXPECT_EQ(fail->parent(), runningScene());
}

TEST_F(PopUpsTest, HidingTheBackButtonLeavesOnlyReplay) {
  FailLayer* fail = show<FailLayer>();
  fail->hideBackBtn();
  host->frames(1);
  EXPECT_TRUE(host->expectNode("btn_replay", "visible"));
  EXPECT_TRUE(host->expectNode("btn_back", "hidden"));
}

// The veil claims a touch anywhere on the screen.
TEST_F(PopUpsTest, TheVeilTakesEveryTouch) {
  PauseLayer* pause = show<PauseLayer>();
  host->frames(1);
  int under = 0;
  auto* listener = engine::TouchListener::create();
  listener->onTouchBegan = [&under](engine::Touch*, engine::Event*) { return ++under > 0; };
  engine::Director::getInstance()->getEventDispatcher()->addListenerWithFixedPriority(listener, 1);
  for (const Vec2& at : {Vec2(20, 20), Vec2(320, 480), Vec2(620, 940)}) tapWorld(at);
  EXPECT_EQ(under, 0);
  // With the pop-up gone the same tap gets through, which proves that the listener was working
  // while it counted 0.
  pause->removeFromParent();
  tapWorld(Vec2(320, 480));
  EXPECT_EQ(under, 1);
  // The listener's lambda refers to a local counter, so it must not outlive this test.
  engine::Director::getInstance()->getEventDispatcher()->removeListener(listener);
}

}  // namespace
