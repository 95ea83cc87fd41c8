/*
 * Moves nodes that carry physics bodies and checks what the bodies and a nearby ball make of it.
 * Slow moves made by actions must push the ball, while a sudden jump or a sideways nudge must
 * count as a placement that adds no speed. The tests act on the node, run frames so that node and
 * world are matched up, and then read both sides.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"

namespace physicstest {
namespace {

using namespace engine;
using namespace engine::physics;

class MovingWallTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    world->setGravity(Vec2(0, -1000));
  }
  // A closed static box of 200 x 200 with a ball resting on its inner floor.
  Node* addBoxWithBall(Node*& ball) {
    // The box spans 200 to 400 on both axes. The ball starts with its underside at 210, about 10
    // above the floor, and the 60 frames let it settle.
    Node* box = addNode(Vec2(300, 300), Size(200, 200));
    setPhysicsBody(box, PhysicsBody::createEdgeBox(Size(200, 200), PhysicsMaterial(), 2.f));
    ball = addBall(Vec2(300, 230), 20);
    frames(60);
    return box;
  }
};

TEST_F(MovingWallTest, ABoxSlidByAMoveActionCarriesItsBall) {
  Node* ball = nullptr;
  Node* box = addBoxWithBall(ball);
  const Vec2 rest = ball->position();
  box->runAction(MoveBy::create(1.0f, Vec2(150, 0)));
  // The action ends after 60 frames; the other 30 let the ball run on. The left wall stops at 350,
  // which alone puts the ball's centre near 370, so a gain above 100 means it kept moving ahead of
  // the wall.
  frames(90);
  EXPECT_NEAR(box->positionX(), 450.f, 1e-3f);
  EXPECT_GT(ball->positionX() - rest.x, 100.f) << "pushed along by the wall";
  EXPECT_LT(std::fabs(ball->positionX() - box->positionX()), 100.f) << "still inside";
  EXPECT_LT(std::fabs(ball->positionY() - rest.y), 2.f) << "still on the floor";
}

TEST_F(MovingWallTest, ABarTurnedByARotateActionPushesABall) {
  const Vec2 bar[] = {{-150, 0}, {150, 0}};
  Node* pivot = addNode(Vec2(320, 300), Size(0, 0));
  setPhysicsBody(pivot, PhysicsBody::createEdgeChain(bar, 2, PhysicsMaterial(), 4.f));
  Node* ball = addBall(Vec2(400, 322), 20);
  frames(30);
  const float restY = ball->positionY();
  // Counter-clockwise: the right-hand end rises.
  pivot->runAction(RotateBy::create(0.5f, -30));
  // These frames span the action's half second. At 80 points from the pivot a 30 degree turn lifts
  // the bar by about 46.
  frames(30);
  EXPECT_GT(ball->positionY() - restY, 15.f) << "lifted by the turning bar";
}

TEST_F(MovingWallTest, AJumpOfAThousandPointsPlacesTheWallWithoutFlinging) {
  Node* ball = nullptr;
  Node* box = addBoxWithBall(ball);
  const Vec2 rest = ball->position();
  box->setPositionX(box->positionX() + 1000);
  frames(1);
  EXPECT_NEAR(physicsBody(box)->getPosition().x, 1300.f, 1e-3f);
  // Read as motion, 1000 points in one frame would be 60000 points a second.
  EXPECT_LT(std::fabs(physicsBody(ball)->getVelocity().x), 1.f);
  EXPECT_NEAR(ball->positionX(), rest.x, 0.5f);
  frames(30);
  EXPECT_LT(ball->positionY(), rest.y - 100) << "the floor went away, the ball falls";
}

TEST_F(MovingWallTest, RemovingABodyMidFallLeavesTheNodeWhereItWas) {
  Node* ball = addBall(Vec2(300, 600), 20);
  frames(10);
  PhysicsBody* body = physicsBody(ball);
  body->removeFromWorld();
  // Taken after the removal, so later frames have no body left to write into the node.
  const Vec2 frozen = ball->position();
  frames(30);
  EXPECT_EQ(ball->position(), frozen);
  EXPECT_EQ(body->getWorld(), nullptr);
  EXPECT_FALSE(world->getAllBodies().contains(body));
  EXPECT_EQ(ball->parent(), scene) << "the node stays on stage";
}

// The tilt steering: the game moves the ball sideways; gravity keeps pulling.
TEST_F(MovingWallTest, ABallMovedSidewaysKeepsItsFallSpeed) {
  world->setGravity(Vec2(0, -98));
  Node* ball = addBall(Vec2(300, 600), 20);
  frames(30);
  const float vy = physicsBody(ball)->getVelocity().y;
  const float x = ball->positionX();
  ball->setPositionX(x + 7 * 0.5f);
  frames(1);
  EXPECT_NEAR(ball->positionX(), x + 3.5f, 1e-3f);
  // One frame of gravity adds 98 / 60, about 1.63, to the downward speed.
  EXPECT_NEAR(physicsBody(ball)->getVelocity().y, vy - 98.f / 60, 1e-3f);
  EXPECT_NEAR(physicsBody(ball)->getVelocity().x, 0.f, 1e-4f);
}

}  // namespace
}  // namespace physicstest
