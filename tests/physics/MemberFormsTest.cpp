#include "PhysicsFixture.h"

using engine::Node;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using engine::physics::PhysicsBody;

namespace physicstest {
namespace {

// The spellings the screens use: members on Scene and Node.
TEST_F(PhysicsTest, SceneAndNodeMembersReachTheWorldAndTheBody) {
  EXPECT_EQ(Scene::create()->physicsWorld(), nullptr);
  Scene* made = Scene::createWithPhysics();
  ASSERT_NE(made->physicsWorld(), nullptr);
  EXPECT_EQ(scene->physicsWorld(), world);

  Node* ball = addNode(Vec2(320, 600), Size(50, 50));
  PhysicsBody* body = PhysicsBody::createCircle(25);
  ball->setPhysicsBody(body);
  EXPECT_EQ(ball->getPhysicsBody(), body);
  frames(30);
  EXPECT_LT(ball->positionY(), 600.f);  // it falls in the scene's world
  ball->setPhysicsBody(nullptr);
  EXPECT_EQ(ball->getPhysicsBody(), nullptr);
  const float stopped = ball->positionY();
  frames(30);
  EXPECT_EQ(ball->positionY(), stopped);
}

}  // namespace
}  // namespace physicstest
