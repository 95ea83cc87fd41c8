#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "minigames/RollBallTables.h"
#include "minigames/RollBallWalls.h"

namespace engine {
struct Acceleration;
}

// What sets one tilt level apart from the others.
struct RollBallLevelSetup {
  struct Gear {
    const char* picture;
    engine::Vec2 position;  // in the background picture's own coordinates
    float turn;             // degrees per turn, clockwise positive
    float seconds;          // per turn
  };
  const char* background;
  engine::Vec2 cupPosition;
  float cupAnchorY;  // the cup's anchor once its walls are on (0.5 keeps it centred)
  const char* track;
  engine::Vec2 trackPosition;
  std::vector<WallChain> trackWalls;
  bool swingingFlap;
  std::vector<Gear> gears;
  engine::Vec2 ballStart;  // in track coordinates
  float radiusInset;       // the ball's radius is half its picture's width less this
  float ballMass;
  int fallbackPool;
  BallTables tables;
  const char* title;
  float tiltStep;
  bool turnsFromOldX;  // level 1 turns the ball by the x before the step
  float checkInterval;
  float windowLeft, windowRight, outLine;  // the win window, in track coordinates
  const char* checkLog;
};

// One tilt level: a candy ball rolls down a winding track in the host scene's physics world;
// tilting pushes it sideways. A periodic end test reports once whether it dropped out below
// the track through the exit window (a win) or anywhere else (a failure).
class RollBallLevel : public engine::Layer {
 public:
  std::function<void()> winCallback;
  std::function<void()> failCallback;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // Switches the accelerometer on and starts steering the ball.
  void start(float unused);
  // The periodic end test.
  void checkOver(float unused);
  // Caps the ball's horizontal speed at 20 (the vertical speed unchanged); no timer runs it.
  virtual void checkMoveX(float unused);

  engine::Sprite* getBall() const { return ball; }
  engine::Sprite* getTrack() const { return track; }
  engine::Sprite* getTitle() const { return title; }
  bool hasEnded() const { return ended; }
  const RollBallLevelSetup& setup() const { return levelSetup; }

 protected:
  explicit RollBallLevel(RollBallLevelSetup setup);
  bool initLevel();
  // Starts the title flash and, after it, the steering.
  void flashTitle(float steerDelay);
  // Level 1 adds its hint and flashes the title after it; the others flash it at once.
  virtual void addHint() {}
  virtual void startSequence() { flashTitle(1.0f); }

  engine::Sprite* ball = nullptr;
  engine::Sprite* track = nullptr;
  engine::Sprite* title = nullptr;

 private:
  void addBall();
  void tilted(const engine::Acceleration& reading);
  void finish(const std::function<void()>& callback);

  RollBallLevelSetup levelSetup;
  bool ended = false;
};
