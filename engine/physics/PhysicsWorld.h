#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/RefVector.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"

namespace engine {
class Renderer;
}

namespace engine::physics {

class DebugDrawNode;

// Bits of the debug-draw mask.
constexpr int kDebugDrawShapes = 1;
constexpr int kDebugDrawJoints = 2;
constexpr int kDebugDrawContacts = 4;
constexpr int kDebugDrawAll = 0xFFFF;

// The physics world of one scene, stepped by the director in the tick's physics phase.
// Bodies join when their node is on stage in the scene and leave when it exits.
class PhysicsWorld : public SceneStepper {
 public:
  // The scene owns the world (it is set as the scene's stepper by createSceneWithPhysics).
  static PhysicsWorld* create(Scene* scene);
  PhysicsWorld();
  ~PhysicsWorld() override;
  bool init(Scene* scene);

  Scene* getScene() const { return scene_; }

  // Points per second squared; (0, -98) by default.
  void setGravity(const Vec2& gravity);
  Vec2 getGravity() const;
  // Multiplies every step's dt (1 by default).
  void setSpeed(float speed) { speed_ = speed; }
  float getSpeed() const { return speed_; }
  // Equal Chipmunk steps per step (1 by default; below 1 counts as 1).
  void setSubsteps(int substeps) { substeps_ = substeps < 1 ? 1 : substeps; }
  int getSubsteps() const { return substeps_; }
  // On by default: each frame the scene updates, the world steps by the frame's dt.
  void setAutoStep(bool on) { autoStep_ = on; }
  bool isAutoStep() const { return autoStep_; }

  // Static bodies to their nodes, the solve, then dynamic bodies to their nodes. dt <= 0 does
  // nothing.
  void step(float dt);
  void frameStep(float dt) override;

  // Shapes 1, joints 2, contacts 4; 0 (the default) draws nothing.
  void setDebugDrawMask(int mask);
  int getDebugDrawMask() const { return debugDrawMask_; }

  // The bodies in the world in the order they joined (nodes that entered since the last step
  // included).
  const RefVector<PhysicsBody>& getAllBodies();
  void removeBody(PhysicsBody* body);
  void removeAllBodies();

  // Called by the debug-draw node.
  void debugDraw(Renderer& renderer, const Affine& toWorld) const;

 private:
  friend class PhysicsBody;
  friend class BodyLink;
  friend void setPhysicsBody(Node* node, PhysicsBody* body);
  struct Native;
  Native& native() const { return *native_; }
  // Takes in the bodies whose nodes are on stage here and lets go of those that left.
  void adoptBodies();
  void admit(PhysicsBody* body);
  void evict(PhysicsBody* body, bool byExit);
  void detachAll();

  Scene* scene_ = nullptr;
  float speed_ = 1.f;
  int substeps_ = 1;
  bool autoStep_ = true;
  int debugDrawMask_ = 0;
  DebugDrawNode* debugNode_ = nullptr;
  RefVector<PhysicsBody> bodies_;
  std::unique_ptr<Native> native_;
};

}  // namespace engine::physics
