#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/RefVector.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Shape.h"

namespace engine {
class Node;
}

namespace engine::physics {

class PhysicsWorld;
class BodyLink;

// A rigid body carried by a node (see NodeBody.h). Circles make dynamic bodies; edges make
// static ones, which follow their node kinematically. Positions are in the scene's own space,
// rotations in degrees clockwise like nodes'.
class PhysicsBody : public Object {
 public:
  static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PhysicsMaterial(),
                                   const Vec2& offset = Vec2::Zero);
  static PhysicsBody* createEdgeChain(const Vec2* points, int count,
                                      const PhysicsMaterial& material = PhysicsMaterial(), float border = 1.f,
                                      const Vec2& offset = Vec2::Zero);
  static PhysicsBody* createEdgePolygon(const Vec2* points, int count,
                                        const PhysicsMaterial& material = PhysicsMaterial(),
                                        float border = 1.f, const Vec2& offset = Vec2::Zero);
  static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                    float border = 1.f, const Vec2& offset = Vec2::Zero);

  PhysicsBody();
  ~PhysicsBody() override;
  bool init(bool dynamic, Shape* firstShape);

  // Shapes in creation order; the first is the factory's.
  void addShape(Shape* shape);
  const RefVector<Shape>& getShapes() const { return shapes_; }
  // Null when out of range.
  Shape* getShape(size_t index) const;

  Node* getNode() const { return node_; }
  PhysicsWorld* getWorld() const { return world_; }
  Vec2 getPosition() const;
  float getRotation() const;

  bool isDynamic() const { return dynamic_; }
  // A body with no circle cannot become dynamic (refused, logged).
  void setDynamic(bool dynamic);
  bool isRotationEnabled() const { return rotationEnabled_; }
  // Off: infinite moment, no spin, and the node's rotation is left to the game.
  void setRotationEnabled(bool enabled);
  bool isGravityEnabled() const { return gravityEnabled_; }
  void setGravityEnabled(bool enabled);

  // Points per second; ignored on a static body.
  void setVelocity(const Vec2& velocity);
  Vec2 getVelocity() const;
  // Degrees per second, clockwise; ignored on a static body.
  void setAngularVelocity(float degreesPerSecond);
  float getAngularVelocity() const;

  // The sum of the shapes' masses unless set here.
  float getMass() const;
  void setMass(float mass);
  // From the shapes about the body origin unless set here; infinite while rotation is off.
  float getMoment() const;
  void setMoment(float moment);

  // Leaves the world for good (until attached again); the node keeps its place.
  void removeFromWorld();

 private:
  friend class Shape;
  friend class PhysicsWorld;
  friend class BodyLink;
  struct Native;
  struct SyncState;
  Native& native() const { return *native_; }
  // Recomputes mass and moment after a shape or override changed.
  void refreshMass();

  // World side (PhysicsWorld).
  void joinSpace(PhysicsWorld* world);
  void leaveSpace(bool byExit);
  void placeAtNode();
  void followNode(double dt);
  void afterStep();
  void recordSync();

  // Node side (BodyLink).
  void attachTo(Node* node, BodyLink* link);
  void detachFromNode();

  RefVector<Shape> shapes_;
  bool dynamic_ = false;
  bool rotationEnabled_ = true;
  bool gravityEnabled_ = true;
  float massOverride_ = -1.f;
  float momentOverride_ = -1.f;
  Node* node_ = nullptr;
  BodyLink* link_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  bool removedFromWorld_ = false;
  bool leftByExit_ = false;
  Vec2 anchorAtAttach_;
  std::unique_ptr<Native> native_;
  std::unique_ptr<SyncState> sync_;
};

}  // namespace engine::physics
