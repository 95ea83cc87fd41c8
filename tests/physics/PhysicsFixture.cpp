/*
 * Sets up and clears away a running scene with a physics world, and offers helpers that add nodes,
 * balls and floors and run frames of fixed length. SetUp may be called several times within one
 * test; each call replaces scene and world, so node pointers from before it must not be used
 * again.
 */
#include "PhysicsFixture.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/runtime/Director.h"

namespace physicstest {

using namespace engine;
using namespace engine::physics;

void PhysicsTest::SetUp() {
  // Table rows call SetUp again for a fresh world; the sink is installed once.
  if (!sinkInstalled_) {
    // The sink captures this fixture, so the destructor has to put the previous one back before
    // logs goes away.
    previousSink_ =
        setLogSink([this](LogLevel, const std::string&, const std::string& text) { logs.push_back(text); });
    setLogToStderr(false);
    sinkInstalled_ = true;
  }
  Director::destroyInstance();
  scene = createSceneWithPhysics();
  ASSERT_NE(scene, nullptr);
  world = physicsWorld(scene);
  ASSERT_NE(world, nullptr);
  Director::getInstance()->runWithScene(scene);
  // Runs while the world is still empty, so bodies added by a test start with no time behind them.
  frames(1);
}

void PhysicsTest::TearDown() {
  Director::destroyInstance();
  AutoreleasePool::instance().drain();
}

PhysicsTest::~PhysicsTest() {
  setLogSink(previousSink_);
  setLogToStderr(true);
}

void PhysicsTest::frames(int count) {
  for (int i = 0; i < count; ++i) Director::getInstance()->frame(1.0f / 60);
}

Node* PhysicsTest::addNode(const Vec2& position, const Size& size, const Vec2& anchor, Node* parent) {
  Node* node = Node::create();
  node->setContentSize(size);
  node->setAnchor(anchor);
  node->setPosition(position);
  (parent ? parent : scene)->addChild(node);
  return node;
}

Node* PhysicsTest::addBall(const Vec2& position, float radius, const PhysicsMaterial& material) {
  Node* ball = addNode(position, Size(2 * radius, 2 * radius));
  setPhysicsBody(ball, PhysicsBody::createCircle(radius, material));
  return ball;
}

Node* PhysicsTest::addFloor(float top, float restitution) {
  // Half the 20-point height below top, which puts the upper edge at top.
  Node* floor = addNode(Vec2(320, top - 10), Size(2000, 20));
  setPhysicsBody(floor,
                 PhysicsBody::createEdgeBox(Size(2000, 20), PhysicsMaterial(0.1f, restitution, 0.5f), 1.f));
  return floor;
}

int PhysicsTest::logsWith(const std::string& part) const {
  int count = 0;
  for (const std::string& line : logs) count += line.find(part) != std::string::npos ? 1 : 0;
  return count;
}

Vec2 worldCentre(const Node* node) {
  const Size& size = node->contentSize();
  return node->toWorld(Vec2(size.width / 2, size.height / 2));
}

float worldRotation(const Node* node) {
  // atan2 gives the counter-clockwise angle of the transformed x axis; the minus sign makes it
  // clockwise, as node rotation is. The result lies within -180 to 180.
  const Affine t = node->toWorldTransform();
  return static_cast<float>(-std::atan2(t.b, t.a) * 180.0 / 3.14159265358979323846);
}

}  // namespace physicstest
