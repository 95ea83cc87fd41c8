#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine::physics {
class PhysicsWorld;
}

// Written each time tilt level 1 is built: true outside the candy road. False hides the
// host's pause and back buttons and level 1's title.
extern bool g_isShow_level;

// The host of the tilt levels: a scene with a physics world stepped by a fixed step, one
// level layer, the pause and back buttons, and the chain level 1 -> 2 -> 3 -> win. On the
// candy road only level 1 is played and its win enters the bubble step.
class RollingBallGameScene : public engine::Layer {
 public:
  static constexpr int kPauseTag = 200;
  static constexpr int kBackTag = 300;
  static constexpr int kPopUpZ = 100;
  static constexpr int kPauseZ = 200;
  // Simulated time per frame once the fixed stepping has begun, whatever the frame's length.
  static constexpr float kFixedStep = 0.05f;
  static constexpr float kFixedStepAfter = 2.0f;

  // The scene most recently made by scene(); each host steps its own scene's world instead.
  static engine::Scene* _scene;

  static engine::Scene* scene(int level, bool fromMake);
  static RollingBallGameScene* create(int level, bool fromMake);
  using engine::Layer::init;
  virtual bool init(int level, bool fromMake);

  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  void updateStart(float unused);
  void update(float dt) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  engine::ui::Widget* getRootLayout() const { return rootLayout; }
  engine::Layer* getLevel() const { return levelLayer; }

 private:
  engine::physics::PhysicsWorld* ownWorld() const;
  void winLevel(int level, bool fromMake);
  void failLevel(int level, bool fromMake);
  void celebrate(int nextLevel);
  void showWin();
  void showPause();

  engine::ui::Widget* rootLayout = nullptr;
  engine::Layer* levelLayer = nullptr;
};
