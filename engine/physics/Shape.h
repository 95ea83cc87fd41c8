#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine::physics {

class PhysicsBody;

// One shape of a body: a circle, or a run of edges (each a segment of radius border / 2, so a
// wall is `border` thick). Points and offsets are relative to the body origin, in unscaled
// node units. A shape belongs to at most one body.
class Shape : public Object {
 public:
  enum class Kind { Circle, EdgeChain, EdgePolygon };

  static Shape* circle(float radius, const PhysicsMaterial& material = PhysicsMaterial(),
                       const Vec2& offset = Vec2::Zero);
  // Open polyline through the points.
  static Shape* edgeChain(const Vec2* points, int count, const PhysicsMaterial& material = PhysicsMaterial(),
                          float border = 1.f, const Vec2& offset = Vec2::Zero);
  // Closed: the last point joins the first.
  static Shape* edgePolygon(const Vec2* points, int count,
                            const PhysicsMaterial& material = PhysicsMaterial(), float border = 1.f,
                            const Vec2& offset = Vec2::Zero);
  // The outline of a box of that size centred on the offset.
  static Shape* edgeBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                        float border = 1.f, const Vec2& offset = Vec2::Zero);

  Shape();
  ~Shape() override;
  bool init(Kind kind, std::vector<Vec2> points, float radius, const PhysicsMaterial& material);

  Kind kind() const { return kind_; }
  bool isEdge() const { return kind_ != Kind::Circle; }
  // Circle: radius and centre. Edges: the points with the offset applied, and border / 2.
  float radius() const { return radius_; }
  Vec2 center() const { return points_.empty() ? Vec2::Zero : points_.front(); }
  const std::vector<Vec2>& points() const { return points_; }
  // Edges of a chain or polygon, after dropping none.
  size_t segmentCount() const;

  // Density x area unless set; edges weigh nothing.
  float getMass() const;
  void setMass(float mass);
  // About the body origin (the circle's offset included).
  float getMoment() const;
  float getArea() const;
  void setDensity(float density);
  float getDensity() const { return material_.density; }
  void setRestitution(float restitution);
  float getRestitution() const { return material_.restitution; }
  void setFriction(float friction);
  float getFriction() const { return material_.friction; }
  const PhysicsMaterial& material() const { return material_; }

  PhysicsBody* getBody() const { return body_; }

 private:
  friend class PhysicsBody;
  struct Native;
  // Makes the Chipmunk shapes on the body's Chipmunk body.
  void bind(PhysicsBody* body);
  void unbind();
  Native& native() const { return *native_; }

  Kind kind_ = Kind::Circle;
  std::vector<Vec2> points_;
  float radius_ = 0.f;
  PhysicsMaterial material_;
  float mass_ = 0.f;
  bool massSet_ = false;
  PhysicsBody* body_ = nullptr;
  std::unique_ptr<Native> native_;
};

}  // namespace engine::physics
