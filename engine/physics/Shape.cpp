/*
 * Describes circles and edge runs as plain points plus a radius, and builds the matching Chipmunk
 * shapes only while bound to a body. The factories reduce each kind to that form; bind turns it
 * into one circle or one segment per edge, and unbind frees them again. Material values live here,
 * so they can be set before binding, and the setters pass later changes on to live shapes or to
 * the body's mass.
 */
#include "engine/physics/Shape.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Native.h"

namespace engine::physics {
namespace {
constexpr float kPi = 3.14159265358979f;

// An empty list with count 0 is accepted silently; null points with another count, or a negative
// count, log an error and also give an empty result.
std::vector<Vec2> offsetPoints(const Vec2* points, int count, const Vec2& offset, const char* what) {
  std::vector<Vec2> out;
  if (!points || count <= 0) {
    if (count != 0) logAt(LogLevel::Error, "physics: %s without points", what);
    return out;
  }
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(points[i] + offset);
  return out;
}
}  // namespace

Shape::Shape() : native_(std::make_unique<Native>()) {}

Shape::~Shape() { unbind(); }

bool Shape::init(Kind kind, std::vector<Vec2> points, float radius, const PhysicsMaterial& material) {
  kind_ = kind;
  points_ = std::move(points);
  radius_ = radius;
  material_ = material;
  return true;
}

Shape* Shape::circle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
  return createObject<Shape>(Kind::Circle, std::vector<Vec2>{offset}, radius, material);
}

Shape* Shape::edgeChain(const Vec2* points, int count, const PhysicsMaterial& material, float border,
                        const Vec2& offset) {
  return createObject<Shape>(Kind::EdgeChain, offsetPoints(points, count, offset, "edge chain"), border / 2.f,
                             material);
}

Shape* Shape::edgePolygon(const Vec2* points, int count, const PhysicsMaterial& material, float border,
                          const Vec2& offset) {
  return createObject<Shape>(Kind::EdgePolygon, offsetPoints(points, count, offset, "edge polygon"),
                             border / 2.f, material);
}

Shape* Shape::edgeBox(const Size& size, const PhysicsMaterial& material, float border, const Vec2& offset) {
  // A 100 x 50 box gives corners at x = -50 and 50, y = -25 and 25, listed counter-clockwise from
  // the lower left.
  const float w = size.width / 2.f;
  const float h = size.height / 2.f;
  const Vec2 corners[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
  return edgePolygon(corners, 4, material, border, offset);
}

// Four points make 3 segments as a chain and 4 as a polygon, whose last one closes the loop. Fewer
// than two points make none.
size_t Shape::segmentCount() const {
  switch (kind_) {
    case Kind::Circle:
      return 0;
    case Kind::EdgeChain:
      return points_.size() < 2 ? 0 : points_.size() - 1;
    case Kind::EdgePolygon:
      return points_.size() < 2 ? 0 : points_.size();
  }
  return 0;
}

float Shape::getArea() const { return kind_ == Kind::Circle ? kPi * radius_ * radius_ : 0.f; }

// With density 0.1 and radius 10 the area is about 314.16, so the mass is about 31.4. A mass given
// to setMass takes precedence over this.
float Shape::getMass() const {
  if (isEdge()) return 0.f;
  return massSet_ ? mass_ : material_.density * getArea();
}

void Shape::setMass(float mass) {
  if (isEdge()) return;
  mass_ = mass;
  massSet_ = true;
  if (body_) body_->refreshMass();
}

// Chipmunk adds the offset's share: mass 2, radius 10 and centre (3, 4) give 2 * (100 / 2 + 25) =
// 150.
float Shape::getMoment() const {
  if (isEdge()) return 0.f;
  return static_cast<float>(cpMomentForCircle(getMass(), 0, radius_, native::toCp(center())));
}

void Shape::setDensity(float density) {
  material_.density = density;
  // An explicit mass does not depend on density, so the body has nothing to recompute then.
  if (body_ && !massSet_) body_->refreshMass();
}

void Shape::setRestitution(float restitution) {
  material_.restitution = restitution;
  for (cpShape* shape : native_->shapes) cpShapeSetElasticity(shape, restitution);
}

void Shape::setFriction(float friction) {
  material_.friction = friction;
  for (cpShape* shape : native_->shapes) cpShapeSetFriction(shape, friction);
}

// The body's Chipmunk body must already exist. The new shapes are attached to it but not added to
// a space here.
void Shape::bind(PhysicsBody* body) {
  body_ = body;
  cpBody* owner = body->native().body;
  std::vector<cpShape*>& made = native_->shapes;
  if (kind_ == Kind::Circle) {
    // Massless on the Chipmunk side: the body's mass and moment are set from ours.
    made.push_back(cpCircleShapeNew(owner, radius_, native::toCp(center())));
  } else {
    const size_t count = segmentCount();
    const size_t n = points_.size();
    const bool closed = kind_ == Kind::EdgePolygon;
    for (size_t i = 0; i < count; ++i) {
      const Vec2& a = points_[i];
      // The modulo matters for a polygon's closing edge: with n = 4 and i = 3, a is point 3, b is
      // point 0, prev is point 2 and next is point 1.
      const Vec2& b = points_[(i + 1) % n];
      cpShape* segment = cpSegmentShapeNew(owner, native::toCp(a), native::toCp(b), radius_);
      // Neighbours let a ball roll over the joints without catching; an open end has none.
      const bool hasPrev = closed || i > 0;
      const bool hasNext = closed || i + 1 < count;
      const Vec2& prev = hasPrev ? points_[(i + n - 1) % n] : a;
      const Vec2& next = hasNext ? points_[(i + 2) % n] : b;
      cpSegmentShapeSetNeighbors(segment, native::toCp(prev), native::toCp(next));
      made.push_back(segment);
    }
  }
  for (cpShape* shape : made) {
    cpShapeSetElasticity(shape, material_.restitution);
    cpShapeSetFriction(shape, material_.friction);
    // Lets code that is handed a cpShape find its way back to this object.
    cpShapeSetUserData(shape, this);
  }
}

// A shape must be out of its space before it is freed, or the space would keep a dangling pointer.
// Clearing the list makes a second call harmless, as when the destructor follows an earlier
// unbind.
void Shape::unbind() {
  for (cpShape* shape : native_->shapes) {
    if (cpSpace* space = cpShapeGetSpace(shape)) cpSpaceRemoveShape(space, shape);
    cpShapeFree(shape);
  }
  native_->shapes.clear();
  body_ = nullptr;
}

}  // namespace engine::physics
