/*
 * Draws a physics world's outlines by giving Chipmunk a table of drawing callbacks.
 * DebugDrawNode::draw forwards to PhysicsWorld::debugDraw, which is defined here as well and
 * passes the callbacks a LineSink through Chipmunk's data pointer. The callbacks break circles,
 * segments, polygons and dots into straight lines, and the sink transforms those lines and sends
 * them to the renderer as quads. The sink can live on the stack because cpSpaceDebugDraw finishes
 * its callbacks before it returns.
 */
#include "engine/physics/DebugDrawNode.h"

#include <cmath>
#include <vector>

#include "engine/physics/Native.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Renderer.h"

namespace engine::physics {
namespace {
// Applied after toWorld, so the line width does not grow or shrink with the scene's scale.
constexpr float kLineHalfWidth = 0.5f;
constexpr int kCircleSides = 16;
constexpr double kPi = 3.14159265358979323846;

// Collects lines in world space, then draws each as a one-point-wide quad.
struct LineSink {
  Renderer* renderer;
  Affine toWorld;

  void line(cpVect a, cpVect b, const cpSpaceDebugColor& color) const {
    const Vec2 from = toWorld.apply(native::fromCp(a));
    const Vec2 to = toWorld.apply(native::fromCp(b));
    Vec2 along = (to - from).normalized();
    // Without a direction the side vector would be zero too, so the x axis stands in.
    if (along == Vec2::Zero) along = Vec2(1, 0);
    const Vec2 side = Vec2(-along.y, along.x) * kLineHalfWidth;
    QuadCommand quad;
    const Rgba8 tint = premultiplied(color);
    // The corners run in two pairs, not around the edge: a line from (0,0) to (10,0) gives
    // (0,-0.5), (10,-0.5), (0,0.5), (10,0.5).
    const Vec2 corners[4] = {from - side, to - side, from + side, to + side};
    for (int i = 0; i < 4; ++i) {
      quad.vertices[i].x = corners[i].x;
      quad.vertices[i].y = corners[i].y;
      quad.vertices[i].color = tint;
    }
    renderer->drawQuad(quad);
  }

  static Rgba8 premultiplied(const cpSpaceDebugColor& c) {
    auto byte = [&](float v) {
      // Clamping comes before the cast, so out-of-range colours cannot wrap around; red 1 at alpha
      // 0.5 becomes 128.
      return static_cast<uint8_t>(std::lround(std::fmin(1.f, std::fmax(0.f, v)) * 255));
    };
    return Rgba8(byte(c.r * c.a), byte(c.g * c.a), byte(c.b * c.a), byte(c.a));
  }
};

const LineSink& sinkOf(cpDataPointer data) { return *static_cast<const LineSink*>(data); }

// Chipmunk passes the outline colour first and the fill colour second. Only the second is used
// here, so the lines take the colour chosen by colorForShape. The same holds for fat segments and
// polygons.
void drawCircle(cpVect pos, cpFloat angle, cpFloat radius, cpSpaceDebugColor, cpSpaceDebugColor outline,
                cpDataPointer data) {
  const LineSink& sink = sinkOf(data);
  for (int i = 0; i < kCircleSides; ++i) {
    const double a0 = 2 * kPi * i / kCircleSides;
    // The last chord ends at a full turn, which closes the ring of 16 chords, 22.5 degrees apiece.
    const double a1 = 2 * kPi * (i + 1) / kCircleSides;
    sink.line(cpvadd(pos, cpvmult(cpvforangle(a0), radius)), cpvadd(pos, cpvmult(cpvforangle(a1), radius)),
              outline);
  }
  // A spoke shows the spin.
  sink.line(pos, cpvadd(pos, cpvmult(cpvforangle(angle), radius)), outline);
}

void drawSegment(cpVect a, cpVect b, cpSpaceDebugColor color, cpDataPointer data) {
  sinkOf(data).line(a, b, color);
}

void drawFatSegment(cpVect a, cpVect b, cpFloat radius, cpSpaceDebugColor, cpSpaceDebugColor outline,
                    cpDataPointer data) {
  const LineSink& sink = sinkOf(data);
  const cpVect side = cpvmult(cpvperp(cpvnormalize(cpvsub(b, a))), radius);
  // Two sides this close would overlap, and coinciding ends have no sides, so one line is enough.
  // With radius 3, a segment along the x axis gets lines at y = 3 and y = -3.
  if (radius <= kLineHalfWidth || cpveql(a, b)) {
    sink.line(a, b, outline);
    return;
  }
  sink.line(cpvadd(a, side), cpvadd(b, side), outline);
  sink.line(cpvsub(a, side), cpvsub(b, side), outline);
}

void drawPolygon(int count, const cpVect* verts, cpFloat, cpSpaceDebugColor, cpSpaceDebugColor outline,
                 cpDataPointer data) {
  // The modulo joins the last vertex back to the first; a count of zero draws nothing.
  for (int i = 0; i < count; ++i) sinkOf(data).line(verts[i], verts[(i + 1) % count], outline);
}

void drawDot(cpFloat size, cpVect pos, cpSpaceDebugColor color, cpDataPointer data) {
  const double h = size / 2;
  const cpVect corners[4] = {cpv(pos.x - h, pos.y - h), cpv(pos.x + h, pos.y - h), cpv(pos.x + h, pos.y + h),
                             cpv(pos.x - h, pos.y + h)};
  for (int i = 0; i < 4; ++i) sinkOf(data).line(corners[i], corners[(i + 1) % 4], color);
}

cpSpaceDebugColor colorForShape(cpShape* shape, cpDataPointer) {
  // Kinematic and static bodies share the green; only dynamic ones are red.
  const bool moving = cpBodyGetType(cpShapeGetBody(shape)) == CP_BODY_TYPE_DYNAMIC;
  return moving ? cpSpaceDebugColor{1.f, 0.3f, 0.3f, 1.f} : cpSpaceDebugColor{0.3f, 1.f, 0.3f, 1.f};
}
}  // namespace

DebugDrawNode* DebugDrawNode::create(PhysicsWorld* world) {
  return createObjectWith<DebugDrawNode>(&DebugDrawNode::initWithWorld, world);
}

bool DebugDrawNode::initWithWorld(PhysicsWorld* world) {
  if (!Node::init()) return false;
  world_ = world;
  setName("physics-debug-draw");
  return true;
}

void DebugDrawNode::draw(Renderer& renderer, const Affine& toWorld) {
  // The pointer is not owned, so it is null once forgetWorld has been called.
  if (world_) world_->debugDraw(renderer, toWorld);
}

void PhysicsWorld::debugDraw(Renderer& renderer, const Affine& toWorld) const {
  if (debugDrawMask_ == 0) return;
  LineSink sink{&renderer, toWorld};
  cpSpaceDebugDrawOptions options{};
  options.drawCircle = drawCircle;
  options.drawSegment = drawSegment;
  options.drawFatSegment = drawFatSegment;
  options.drawPolygon = drawPolygon;
  options.drawDot = drawDot;
  // Bits outside Chipmunk's three drawing flags are dropped before the cast.
  options.flags = static_cast<cpSpaceDebugDrawFlags>(
      debugDrawMask_ &
      (CP_SPACE_DEBUG_DRAW_SHAPES | CP_SPACE_DEBUG_DRAW_CONSTRAINTS | CP_SPACE_DEBUG_DRAW_COLLISION_POINTS));
  options.shapeOutlineColor = {0.3f, 1.f, 0.3f, 1.f};
  options.colorForShape = colorForShape;
  options.constraintColor = {0.3f, 0.6f, 1.f, 1.f};
  options.collisionPointColor = {1.f, 1.f, 0.2f, 1.f};
  options.data = &sink;
  cpSpaceDebugDraw(native_->space, &options);
}

}  // namespace engine::physics
