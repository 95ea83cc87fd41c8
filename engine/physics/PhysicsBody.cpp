/*
 * Wraps a Chipmunk body and keeps it in step with its node. Before a step, followNode carries
 * changes made to the node into the body; after it, afterStep writes a dynamic body's result back
 * to the node, or settles a static body on its target. The sync state remembers the node's last
 * known place, which is how a move by the game is told apart from the body's own write-back.
 * Angles are counter-clockwise radians in Chipmunk and clockwise degrees in the public interface,
 * hence the sign changes.
 */
#include "engine/physics/PhysicsBody.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/Native.h"
#include "engine/physics/NodeFrame.h"
#include "engine/scene/Node.h"

namespace engine::physics {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 180.0 / kPi;
// A static body's node moving further than this in one step is placed, not swept.
constexpr double kTeleportDistance = 100.0;
constexpr double kTeleportAngle = kPi / 4;

// Zero replaces the space's gravity, while damping and applied forces still act.
void velocityWithoutGravity(cpBody* body, cpVect, cpFloat damping, cpFloat dt) {
  cpBodyUpdateVelocity(body, cpvzero, damping, dt);
}

// The result lies within half a turn either way: 350 degrees becomes -10.
double wrapAngle(double radians) { return std::remainder(radians, 2 * kPi); }

PhysicsBody* makeBody(bool dynamic, Shape* shape) {
  if (!shape) return nullptr;
  return createObject<PhysicsBody>(dynamic, shape);
}
}  // namespace

PhysicsBody::PhysicsBody() : native_(std::make_unique<Native>()), sync_(std::make_unique<SyncState>()) {}

PhysicsBody::~PhysicsBody() {
  // The order matters: the native shapes and body must be out of the space before they are freed,
  // and the shapes refer to the body, so it goes last.
  leaveSpace(false);
  for (Shape* shape : shapes_) shape->unbind();
  if (native_->body) cpBodyFree(native_->body);
}

bool PhysicsBody::init(bool dynamic, Shape* firstShape) {
  dynamic_ = dynamic;
  // A dynamic body starts without mass; addShape supplies it through refreshMass.
  native_->body = dynamic ? cpBodyNew(0, 0) : cpBodyNewKinematic();
  cpBodySetUserData(native_->body, this);
  if (firstShape) addShape(firstShape);
  return true;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
  return makeBody(true, Shape::circle(radius, material, offset));
}

PhysicsBody* PhysicsBody::createEdgeChain(const Vec2* points, int count, const PhysicsMaterial& material,
                                          float border, const Vec2& offset) {
  return makeBody(false, Shape::edgeChain(points, count, material, border, offset));
}

PhysicsBody* PhysicsBody::createEdgePolygon(const Vec2* points, int count, const PhysicsMaterial& material,
                                            float border, const Vec2& offset) {
  return makeBody(false, Shape::edgePolygon(points, count, material, border, offset));
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                        const Vec2& offset) {
  return makeBody(false, Shape::edgeBox(size, material, border, offset));
}

void PhysicsBody::addShape(Shape* shape) {
  if (!shape) return;
  if (shape->getBody()) {
    logAt(LogLevel::Error, "physics: a shape already belongs to a body");
    return;
  }
  shapes_.push_back(shape);
  // Binding comes before the space is touched, because the native parts exist only while the shape
  // is bound.
  shape->bind(this);
  if (world_) {
    for (cpShape* part : shape->native().shapes) cpSpaceAddShape(world_->native().space, part);
  }
  refreshMass();
}

Shape* PhysicsBody::getShape(size_t index) const { return index < shapes_.size() ? shapes_[index] : nullptr; }

Vec2 PhysicsBody::getPosition() const { return native::fromCp(cpBodyGetPosition(native_->body)); }

float PhysicsBody::getRotation() const {
  return static_cast<float>(-cpBodyGetAngle(native_->body) * kDegreesPerRadian);
}

void PhysicsBody::setDynamic(bool dynamic) {
  if (dynamic == dynamic_) return;
  if (dynamic) {
    // Edges give no mass to move, so at least one other shape is required.
    bool hasMass = false;
    for (Shape* shape : shapes_) hasMass = hasMass || !shape->isEdge();
    if (!hasMass) {
      logAt(LogLevel::Error, "physics: a body of edges only cannot be dynamic");
      return;
    }
  }
  dynamic_ = dynamic;
  cpBodySetType(native_->body, dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_KINEMATIC);
  cpBodySetVelocity(native_->body, cpvzero);
  cpBodySetAngularVelocity(native_->body, 0);
  // Chipmunk resets mass and moment when the type changes, so they must be set again afterwards.
  refreshMass();
  sync_->valid = false;
  // Taking the node's present place as the reference stops the next followNode from mistaking it
  // for a move by the game.
  if (world_) recordSync();
}

void PhysicsBody::setRotationEnabled(bool enabled) {
  rotationEnabled_ = enabled;
  if (!enabled && dynamic_) cpBodySetAngularVelocity(native_->body, 0);
  refreshMass();
}

void PhysicsBody::setGravityEnabled(bool enabled) {
  gravityEnabled_ = enabled;
  cpBodySetVelocityUpdateFunc(native_->body, enabled ? cpBodyUpdateVelocity : velocityWithoutGravity);
}

void PhysicsBody::setVelocity(const Vec2& velocity) {
  // A static body's velocity belongs to followNode, which derives it from the node's movement.
  if (dynamic_) cpBodySetVelocity(native_->body, native::toCp(velocity));
}

Vec2 PhysicsBody::getVelocity() const { return native::fromCp(cpBodyGetVelocity(native_->body)); }

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
  if (dynamic_ && rotationEnabled_) {
    // 90 degrees per second clockwise becomes about -1.57 radians per second.
    cpBodySetAngularVelocity(native_->body, -degreesPerSecond / kDegreesPerRadian);
  }
}

float PhysicsBody::getAngularVelocity() const {
  return static_cast<float>(-cpBodyGetAngularVelocity(native_->body) * kDegreesPerRadian);
}

float PhysicsBody::getMass() const {
  if (massOverride_ >= 0.f) return massOverride_;
  float sum = 0.f;
  for (Shape* shape : shapes_) sum += shape->getMass();
  return sum;
}

void PhysicsBody::setMass(float mass) {
  // Negative values mean that no override is set, so a negative argument is stored as zero.
  massOverride_ = mass < 0.f ? 0.f : mass;
  refreshMass();
}

float PhysicsBody::getMoment() const {
  if (!rotationEnabled_) return std::numeric_limits<float>::infinity();
  if (momentOverride_ >= 0.f) return momentOverride_;
  float shapeMass = 0.f;
  float moment = 0.f;
  for (Shape* shape : shapes_) {
    shapeMass += shape->getMass();
    moment += shape->getMoment();
  }
  // A body mass set by hand scales the shapes' moments with it.
  if (massOverride_ >= 0.f && shapeMass > 0.f) moment *= massOverride_ / shapeMass;
  return moment;
}

void PhysicsBody::setMoment(float moment) {
  momentOverride_ = moment < 0.f ? 0.f : moment;
  refreshMass();
}

void PhysicsBody::refreshMass() {
  // Chipmunk accepts mass and moment only on dynamic bodies.
  if (!dynamic_) return;
  cpBody* body = native_->body;
  // The origin stays the centre of gravity, so the body turns about its node's centre.
  const cpVect position = cpBodyGetPosition(body);
  cpBodySetMass(body, getMass());
  cpBodySetMoment(body, getMoment());
  cpBodySetCenterOfGravity(body, cpvzero);
  cpBodySetPosition(body, position);
}

void PhysicsBody::removeFromWorld() {
  // Eviction may release the world's reference, so the body holds itself until the call ends.
  RefPtr<PhysicsBody> keep(this);
  removedFromWorld_ = true;
  if (world_) world_->evict(this, false);
}

// --- world side ----------------------------------------------------------------------

void PhysicsBody::joinSpace(PhysicsWorld* world) {
  world_ = world;
  cpSpace* space = world->native().space;
  cpSpaceAddBody(space, native_->body);
  for (Shape* shape : shapes_) {
    for (cpShape* part : shape->native().shapes) cpSpaceAddShape(space, part);
  }
  refreshMass();
  // A body that left with byExit set returns at rest; after other departures it keeps its
  // velocity.
  if (leftByExit_) {
    cpBodySetVelocity(native_->body, cpvzero);
    cpBodySetAngularVelocity(native_->body, 0);
    leftByExit_ = false;
  }
  placeAtNode();
}

void PhysicsBody::leaveSpace(bool byExit) {
  if (!world_) return;
  cpSpace* space = world_->native().space;
  for (Shape* shape : shapes_) {
    for (cpShape* part : shape->native().shapes) {
      // The checks allow for parts that are no longer in the space, which Chipmunk would refuse to
      // remove.
      if (cpSpaceContainsShape(space, part)) cpSpaceRemoveShape(space, part);
    }
  }
  if (cpSpaceContainsBody(space, native_->body)) cpSpaceRemoveBody(space, native_->body);
  world_ = nullptr;
  leftByExit_ = byExit;
  sync_->valid = false;
}

void PhysicsBody::placeAtNode() {
  if (!node_) return;
  const Affine frame = toSceneSpace(node_);
  cpBody* body = native_->body;
  cpBodySetAngle(body, angleOf(frame));
  cpBodySetPosition(body, native::toCp(frame.apply(bodyOriginInNode(node_, anchorAtAttach_))));
  if (!dynamic_) {
    cpBodySetVelocity(body, cpvzero);
    cpBodySetAngularVelocity(body, 0);
  }
  // Setting a position does not update Chipmunk's spatial index, so collision queries would still
  // find the shapes at the old place.
  if (world_) cpSpaceReindexShapesForBody(world_->native().space, body);
  recordSync();
  // Seeding the target keeps afterStep from sending a static body to an outdated place if
  // followNode has not run since.
  sync_->target = cpBodyGetPosition(body);
  sync_->targetAngle = cpBodyGetAngle(body);
}

void PhysicsBody::recordSync() {
  if (!node_) return;
  const Affine frame = toSceneSpace(node_);
  // This is the same calculation as in followNode, so an untouched node yields identical floats
  // and exact comparison works there.
  sync_->centre = frame.apply(bodyOriginInNode(node_, anchorAtAttach_));
  sync_->angle = angleOf(frame);
  sync_->valid = true;
}

// Needs a joined world and a non-zero dt, since the sweep velocity divides by it.
void PhysicsBody::followNode(double dt) {
  if (!node_) return;
  cpBody* body = native_->body;
  cpSpace* space = world_->native().space;
  const Affine frame = toSceneSpace(node_);
  const Vec2 centre = frame.apply(bodyOriginInNode(node_, anchorAtAttach_));
  const double angle = angleOf(frame);
  if (dynamic_) {
    // The game moved the node since the last write-back: the body goes there, keeping its
    // velocity.
    if (!sync_->valid || centre != sync_->centre) {
      cpBodySetPosition(body, native::toCp(centre));
      cpSpaceReindexShapesForBody(space, body);
    }
    // With rotation off, the node's angle belongs to the game and is not copied to the body.
    if (rotationEnabled_ && (!sync_->valid || angle != sync_->angle)) cpBodySetAngle(body, angle);
    return;
  }
  // Static: swept to the node's place during the step, so it pushes and carries what it touches.
  const cpVect from = cpBodyGetPosition(body);
  const cpVect to = native::toCp(centre);
  const double turn = wrapAngle(angle - cpBodyGetAngle(body));
  sync_->target = to;
  // Adding the shortest turn keeps the angle continuous: a body at 350 degrees whose node reads -5
  // aims for 355 instead of spinning back.
  sync_->targetAngle = cpBodyGetAngle(body) + turn;
  // A jump beyond either limit would become a huge velocity and fling whatever the body touches,
  // so it is placed at rest.
  if (cpvdist(from, to) > kTeleportDistance || std::fabs(turn) > kTeleportAngle) {
    cpBodySetPosition(body, to);
    cpBodySetAngle(body, sync_->targetAngle);
    cpBodySetVelocity(body, cpvzero);
    cpBodySetAngularVelocity(body, 0);
    cpSpaceReindexShapesForBody(space, body);
    return;
  }
  // Covering 2 points in a step of 1/60 second takes 120 points per second.
  cpBodySetVelocity(body, cpvmult(cpvsub(to, from), 1.0 / dt));
  cpBodySetAngularVelocity(body, turn / dt);
}

void PhysicsBody::afterStep() {
  if (!node_) return;
  cpBody* body = native_->body;
  if (!dynamic_) {
    // Landing exactly on the target removes integration error, and clearing the velocity stops the
    // sweep from carrying into a later step.
    cpBodySetPosition(body, sync_->target);
    cpBodySetAngle(body, sync_->targetAngle);
    cpBodySetVelocity(body, cpvzero);
    cpBodySetAngularVelocity(body, 0);
    cpSpaceReindexShapesForBody(world_->native().space, body);
    return;
  }
  const Affine parentFrame = parentToSceneSpace(node_);
  if (rotationEnabled_) {
    // Node rotation is relative to the parent: a body at 30 degrees under a parent at 10 gives the
    // node -20, clockwise being positive.
    const double turn = cpBodyGetAngle(body) - angleOf(parentFrame);
    node_->setRotation(static_cast<float>(-turn * kDegreesPerRadian));
  }
  const Vec2 origin = bodyOriginInNode(node_, anchorAtAttach_);
  const Vec2 wanted = parentFrame.inverted().apply(native::fromCp(cpBodyGetPosition(body)));
  // Read after setRotation, because turning the node about its anchor can move the body's origin.
  // Shifting the node by the difference then works for whatever anchor it has.
  const Vec2 now = node_->toParentTransform().apply(origin);
  node_->setPosition(node_->position() + (wanted - now));
  // Comes last, so that the position and rotation just written do not look like a move by the
  // game.
  recordSync();
}

// --- node side -----------------------------------------------------------------------

void PhysicsBody::attachTo(Node* node, BodyLink* link) {
  node_ = node;
  link_ = link;
  // Later anchor changes are measured from this value, so the body keeps its place relative to the
  // content box at attachment.
  anchorAtAttach_ = node->anchor();
  removedFromWorld_ = false;
  leftByExit_ = false;
  sync_->valid = false;
  placeAtNode();
}

void PhysicsBody::detachFromNode() {
  RefPtr<PhysicsBody> keep(this);
  // The world is left while node_ is still set; the local reference covers a release during
  // eviction.
  if (world_) world_->evict(this, false);
  node_ = nullptr;
  link_ = nullptr;
}

}  // namespace engine::physics
