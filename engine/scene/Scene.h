#pragma once

#include "engine/scene/Node.h"

namespace engine {
namespace physics {
class PhysicsWorld;
}

// Something stepped once per frame in the tick's physics phase (the physics world).
class SceneStepper : public Object {
 public:
  virtual void frameStep(float dt) = 0;
};

// The root of a screen: at (0, 0), window-sized, anchor ignored, never a child.
class Scene : public Node {
 public:
  static Scene* create();
  // A scene with its own physics world (engine/physics), which dies with it.
  static Scene* createWithPhysics();
  Scene();
  bool init() override;

  // Optional physics world (or any stepper), retained; stepped by the director each tick.
  void setStepper(SceneStepper* stepper);
  SceneStepper* stepper() const { return stepper_; }
  // The world of a scene made by createWithPhysics, else null.
  physics::PhysicsWorld* physicsWorld() const;
  ~Scene() override;

  // True while this scene is the incoming one of a running transition.
  bool isInTransition() const { return inTransition_; }
  void setInTransition(bool on) { inTransition_ = on; }

 private:
  SceneStepper* stepper_ = nullptr;
  bool inTransition_ = false;
};

}  // namespace engine
