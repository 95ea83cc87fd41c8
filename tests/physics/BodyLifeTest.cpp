/*
 * Follows a physics body through the changes its node can go through: detached, removed, moved to
 * another parent, destroyed, or placed in a scene without physics. The tests check both ends of
 * the link, from node to body and from body to node and world, along with the world's list of
 * bodies. A body counts as part of the world only while its node is on a physics stage. Several
 * tests hold the node or body in a RefPtr, so that it can still be asked after its owner has let
 * go.
 */
#include "PhysicsFixture.h"
#include "engine/core/Object.h"
#include "engine/runtime/Director.h"

namespace physicstest {
namespace {

using namespace engine;
using namespace engine::physics;

TEST_F(PhysicsTest, DetachingTheBodyKeepsTheNodeWhereItIs) {
  Node* ball = addBall(Vec2(300, 600), 20);
  frames(10);
  RefPtr<PhysicsBody> body(physicsBody(ball));
  const Vec2 at = ball->position();
  setPhysicsBody(ball, nullptr);
  // A body still steering the node would pull it down during these frames.
  frames(10);
  EXPECT_EQ(ball->position(), at);
  EXPECT_EQ(physicsBody(ball), nullptr);
  EXPECT_EQ(body->getNode(), nullptr);
  EXPECT_EQ(body->getWorld(), nullptr);
  EXPECT_TRUE(world->getAllBodies().empty());
}

TEST_F(PhysicsTest, RemovingTheNodeWithCleanupDropsItsBody) {
  RefPtr<Node> ball(addBall(Vec2(300, 600), 20));
  RefPtr<PhysicsBody> body(physicsBody(ball.get()));
  // With cleanup the node loses its body at once; the world's list is looked at after the next
  // frame.
  ball->removeFromParent(true);
  EXPECT_EQ(physicsBody(ball.get()), nullptr);
  EXPECT_EQ(body->getNode(), nullptr);
  frames(1);
  EXPECT_TRUE(world->getAllBodies().empty());
  // Back on stage it is a plain node.
  scene->addChild(ball.get());
  frames(1);
  EXPECT_TRUE(world->getAllBodies().empty());
}

TEST_F(PhysicsTest, ANodeMovedWithoutCleanupTakesItsBodyAlong) {
  Node* holder = addNode(Vec2(100, 100), Size(10, 10));
  RefPtr<Node> ball(addBall(Vec2(300, 600), 20));
  frames(10);
  PhysicsBody* body = physicsBody(ball.get());
  // Removed and added again with no frame in between, so the same body stays in the world and
  // keeps its falling speed.
  ball->removeFromParent(false);
  holder->addChild(ball.get());
  frames(1);
  EXPECT_EQ(physicsBody(ball.get()), body);
  ASSERT_EQ(world->getAllBodies().size(), 1u);
  EXPECT_LT(body->getVelocity().y, -10.f) << "it kept falling";
}

TEST_F(PhysicsTest, ANodeBackOnStageRejoinsWithoutVelocity) {
  RefPtr<Node> ball(addBall(Vec2(300, 600), 20));
  // Lets the ball pick up speed, so that the zero velocity checked later shows a reset.
  frames(30);
  PhysicsBody* body = physicsBody(ball.get());
  ball->removeFromParent(false);
  // Unlike a move within a single frame, these frames off stage take the body out of the world.
  frames(5);
  EXPECT_TRUE(world->getAllBodies().empty()) << "it left with its node";
  ball->setPosition(200, 500);
  scene->addChild(ball.get());
  // The body is back as soon as the node is added, without a frame.
  ASSERT_EQ(world->getAllBodies().size(), 1u);
  EXPECT_EQ(body->getVelocity(), Vec2::Zero);
  // The body takes the position the node was given while off stage.
  EXPECT_NEAR(body->getPosition().x, 200.f, 1e-4f);
  EXPECT_NEAR(body->getPosition().y, 500.f, 1e-4f);
}

TEST_F(PhysicsTest, ADestroyedNodeLetsGoOfItsBody) {
  RefPtr<PhysicsBody> body(PhysicsBody::createCircle(10));
  Node* loose = Node::create();
  setPhysicsBody(loose, body.get());
  EXPECT_EQ(body->getNode(), loose);
  EXPECT_EQ(body->getWorld(), nullptr) << "inert off stage";
  // The node has no parent and no other owner, so draining the pool destroys it. The pool's own
  // hold on the body goes too, which leaves the test's single reference.
  AutoreleasePool::instance().drain();
  EXPECT_EQ(body->getNode(), nullptr);
  EXPECT_EQ(body->refCount(), 1u) << "only the test holds it";
}

TEST_F(PhysicsTest, ABodyRidesOneNodeAtATime) {
  PhysicsBody* body = PhysicsBody::createCircle(10);
  Node* first = addNode(Vec2(100, 100), Size(20, 20));
  Node* second = addNode(Vec2(300, 100), Size(20, 20));
  setPhysicsBody(first, body);
  // Giving the body to a second node takes it from the first, so the world lists it once and not
  // twice.
  setPhysicsBody(second, body);
  EXPECT_EQ(physicsBody(first), nullptr);
  EXPECT_EQ(physicsBody(second), body);
  EXPECT_EQ(body->getNode(), second);
  EXPECT_EQ(world->getAllBodies().size(), 1u);
}

TEST_F(PhysicsTest, ANodeOutsideAPhysicsSceneKeepsAnInertBody) {
  Scene* plain = Scene::create();
  EXPECT_EQ(physicsWorld(plain), nullptr);
  Director::getInstance()->replaceScene(plain);
  // The scene change needs a frame before nodes are added to the new scene.
  frames(1);
  Node* ball = Node::create();
  ball->setContentSize(Size(20, 20));
  ball->setPosition(100, 500);
  plain->addChild(ball);
  setPhysicsBody(ball, PhysicsBody::createCircle(10));
  frames(30);
  EXPECT_EQ(ball->position(), Vec2(100, 500));
  EXPECT_EQ(physicsBody(ball)->getWorld(), nullptr);
}

TEST_F(PhysicsTest, BodiesListInJoinOrder) {
  Node* a = addBall(Vec2(100, 500), 10);
  Node* b = addBall(Vec2(200, 500), 10);
  Node* offStage = Node::create();
  // Made before c's body but off stage, so it joins only at the addChild below and is listed last.
  setPhysicsBody(offStage, PhysicsBody::createCircle(10));
  Node* c = addBall(Vec2(300, 500), 10);
  scene->addChild(offStage);
  const RefVector<PhysicsBody>& bodies = world->getAllBodies();
  ASSERT_EQ(bodies.size(), 4u);
  EXPECT_EQ(bodies[0], physicsBody(a));
  EXPECT_EQ(bodies[1], physicsBody(b));
  EXPECT_EQ(bodies[2], physicsBody(c));
  EXPECT_EQ(bodies[3], physicsBody(offStage));
  world->removeBody(physicsBody(b));
  world->removeAllBodies();
  EXPECT_TRUE(world->getAllBodies().empty());
  // A frame passes with the nodes still in the scene, which would show whether they bring their
  // bodies back.
  frames(1);
  EXPECT_TRUE(world->getAllBodies().empty()) << "removed bodies do not come back";
}

}  // namespace
}  // namespace physicstest
