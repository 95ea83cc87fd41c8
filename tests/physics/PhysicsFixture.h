#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace physicstest {

// A running physics scene with a fresh director, frames of 1/60 s, and the log lines.
class PhysicsTest : public ::testing::Test {
 protected:
  ~PhysicsTest() override;
  void SetUp() override;
  void TearDown() override;

  void frames(int count);
  // A node of that size at the position, added to the parent (the scene when null).
  engine::Node* addNode(const engine::Vec2& position, const engine::Size& size,
                        const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f),
                        engine::Node* parent = nullptr);
  // A ball of that radius on a node of its size.
  engine::Node* addBall(
      const engine::Vec2& position, float radius,
      const engine::physics::PhysicsMaterial& material = engine::physics::PhysicsMaterial());
  // A static floor box, its top at y = top.
  engine::Node* addFloor(float top, float restitution = 0.5f);
  int logsWith(const std::string& part) const;

  engine::Scene* scene = nullptr;
  engine::physics::PhysicsWorld* world = nullptr;
  std::vector<std::string> logs;

 private:
  engine::LogSink previousSink_;
  bool sinkInstalled_ = false;
};

// World centre of a node's content box and its world rotation in degrees, clockwise.
engine::Vec2 worldCentre(const engine::Node* node);
float worldRotation(const engine::Node* node);

}  // namespace physicstest
