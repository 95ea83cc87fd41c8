#pragma once

#include "engine/scene/Node.h"

namespace engine::physics {

class PhysicsWorld;

// Thin outlines of a world's shapes and contacts over its scene; takes no touches.
class DebugDrawNode : public Node {
 public:
  static DebugDrawNode* create(PhysicsWorld* world);
  bool initWithWorld(PhysicsWorld* world);
  // The world is going away.
  void forgetWorld() { world_ = nullptr; }
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine::physics
