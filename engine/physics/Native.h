#pragma once

// Chipmunk access for the physics module's own sources; never included by game code.

#include <chipmunk/chipmunk.h>

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape.h"

namespace engine::physics {

namespace native {
inline cpVect toCp(const Vec2& v) { return cpv(v.x, v.y); }
inline Vec2 fromCp(cpVect v) { return Vec2(static_cast<float>(v.x), static_cast<float>(v.y)); }
}  // namespace native

struct Shape::Native {
  // One Chipmunk shape for a circle, one segment per edge otherwise; empty while unbound.
  std::vector<cpShape*> shapes;
};

struct PhysicsBody::Native {
  cpBody* body = nullptr;
};

// Where the node was when the body last matched it, so the next step can tell the game moved
// it; and where a static body must end the step.
struct PhysicsBody::SyncState {
  bool valid = false;
  Vec2 centre;
  double angle = 0;
  cpVect target = cpvzero;
  double targetAngle = 0;
};

struct PhysicsWorld::Native {
  cpSpace* space = nullptr;
};

}  // namespace engine::physics
