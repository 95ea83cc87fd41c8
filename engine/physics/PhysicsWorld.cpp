/*
 * Steps a Chipmunk space for one scene and keeps its bodies in line with which nodes are on stage.
 * A step first reconciles the body list through adoptBodies, then lets the bodies follow their
 * nodes, runs the solver and has the bodies take up the results. adoptBodies works through admit
 * and evict, which change the list and the body's membership of the space together.
 */
#include "engine/physics/PhysicsWorld.h"

#include <climits>

#include "engine/physics/BodyLink.h"
#include "engine/physics/DebugDrawNode.h"
#include "engine/physics/Native.h"
#include "engine/scene/Node.h"

namespace engine::physics {
namespace {
constexpr int kIterations = 10;
}  // namespace

PhysicsWorld::PhysicsWorld() : native_(std::make_unique<Native>()) {}

// Bodies leave while the space still exists, since cpSpaceFree does not free the bodies and shapes
// in it. The debug node forgets the world before the release, because the scene may still hold the
// node.
PhysicsWorld::~PhysicsWorld() {
  detachAll();
  if (debugNode_) {
    debugNode_->forgetWorld();
    debugNode_->release();
  }
  if (native_->space) cpSpaceFree(native_->space);
}

PhysicsWorld* PhysicsWorld::create(Scene* scene) { return createObject<PhysicsWorld>(scene); }

bool PhysicsWorld::init(Scene* scene) {
  if (!scene) return false;
  scene_ = scene;
  native_->space = cpSpaceNew();
  cpSpaceSetIterations(native_->space, kIterations);
  // Sleeping stays off, so a moving wall always acts on a resting ball.
  setGravity(Vec2(0, -98));
  return true;
}

void PhysicsWorld::setGravity(const Vec2& gravity) {
  cpSpaceSetGravity(native_->space, native::toCp(gravity));
}

Vec2 PhysicsWorld::getGravity() const { return native::fromCp(cpSpaceGetGravity(native_->space)); }

void PhysicsWorld::frameStep(float dt) {
  if (autoStep_) step(dt);
}

void PhysicsWorld::step(float dt) {
  const double h = static_cast<double>(dt) * speed_;
  // Written as a negation so that a NaN step is refused along with zero and negative ones.
  if (!(h > 0)) return;
  RefPtr<PhysicsWorld> keep(this);
  adoptBodies();
  // A snapshot, so the list may change while bodies are synced.
  const RefVector<PhysicsBody> bodies = bodies_;
  for (PhysicsBody* body : bodies) {
    // A body may have left this world since the snapshot was taken.
    if (body->world_ == this) body->followNode(h);
  }
  // With dt 0.02, speed 2 and 4 substeps, h is 0.04 and the solver runs four times with 0.01.
  const double sub = h / substeps_;
  for (int i = 0; i < substeps_; ++i) cpSpaceStep(native_->space, sub);
  for (PhysicsBody* body : bodies) {
    if (body->world_ == this) body->afterStep();
  }
}

void PhysicsWorld::adoptBodies() {
  // Attach order, so the join order is the same run to run.
  const std::vector<BodyLink*> links = BodyLink::all();
  for (BodyLink* link : links) {
    PhysicsBody* body = link->body();
    Node* node = link->node();
    // A body flagged as removed is passed over, so it does not rejoin merely because its node is
    // still on stage.
    if (!body || !node || body->removedFromWorld_) continue;
    const bool onStageHere = node->isRunning() && node->scene() == scene_;
    if (onStageHere && body->world_ != this) {
      admit(body);
    } else if (!onStageHere && body->world_ == this) {
      evict(body, true);
    }
  }
}

void PhysicsWorld::admit(PhysicsBody* body) {
  if (body->world_ == this || body->removedFromWorld_) return;
  // Keeps the body alive while the old world takes it out of its list.
  RefPtr<PhysicsBody> keep(body);
  if (body->world_) body->world_->evict(body, true);
  bodies_.push_back(body);
  body->joinSpace(this);
}

void PhysicsWorld::evict(PhysicsBody* body, bool byExit) {
  if (body->world_ != this) return;
  RefPtr<PhysicsBody> keep(body);
  body->leaveSpace(byExit);
  bodies_.remove(body);
}

void PhysicsWorld::detachAll() {
  while (!bodies_.empty()) evict(bodies_.back(), true);
}

const RefVector<PhysicsBody>& PhysicsWorld::getAllBodies() {
  adoptBodies();
  return bodies_;
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
  if (body && body->world_ == this) body->removeFromWorld();
}

void PhysicsWorld::removeAllBodies() {
  const RefVector<PhysicsBody> bodies = bodies_;
  for (PhysicsBody* body : bodies) body->removeFromWorld();
}

void PhysicsWorld::setDebugDrawMask(int mask) {
  debugDrawMask_ = mask;
  if (mask != 0 && !debugNode_) {
    debugNode_ = DebugDrawNode::create(this);
    if (!debugNode_) return;
    // A reference of our own, so debugNode_ stays valid even if the scene drops the node.
    debugNode_->retain();
    // Over everything else in the scene.
    scene_->addChild(debugNode_, INT_MAX);
  } else if (mask == 0 && debugNode_) {
    debugNode_->removeFromParent();
    debugNode_->forgetWorld();
    debugNode_->release();
    debugNode_ = nullptr;
  }
}

}  // namespace engine::physics
