#include <algorithm>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using namespace engine;
using namespace engine::physics;

class BounceTest : public PhysicsTest {
 protected:
  // The highest point of the ball after its first impact on the floor.
  float reboundHeight(Node* ball) {
    bool hit = false;
    float top = 0.f;
    for (int frame = 0; frame < 180; ++frame) {
      frames(1);
      // The ball touches the floor only at the impact (it rests at 120).
      hit = hit || ball->positionY() < 125.f;
      if (hit) top = std::max(top, ball->positionY());
    }
    return top;
  }
};

TEST_F(BounceTest, RestitutionSetsTheReboundHeight) {
  struct Row {
    float restitution;
    float minHeight;
    float maxHeight;
  };
  // The floor is at 100 and the ball's radius 20, so it rests at 120 and falls from 420.
  const Row rows[] = {{0.f, 119.f, 122.f}, {0.5f, 160.f, 220.f}, {1.f, 380.f, 425.f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.restitution);
    SetUp();
    world->setGravity(Vec2(0, -1000));
    addFloor(100, 1.f);
    Node* ball = addBall(Vec2(320, 420), 20, PhysicsMaterial(0.1f, row.restitution, 0.5f));
    const float height = reboundHeight(ball);
    EXPECT_GE(height, row.minHeight);
    EXPECT_LE(height, row.maxHeight);
    TearDown();
  }
}

// Head-on, fully elastic: the striker stops against an equal ball, runs on through a light one
// and bounces back off a heavy one.
TEST_F(BounceTest, MassSetsWhoMovesAfterAHit) {
  struct Row {
    const char* label;
    float strikerMass;
    float minStrikerVx;
    float maxStrikerVx;
  };
  const Row rows[] = {
      {"equal", 100.f, -15.f, 15.f},
      {"heavy striker", 1000.f, 120.f, 200.f},
      {"light striker", 10.f, -200.f, -120.f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    SetUp();
    world->setGravity(Vec2::Zero);
    const PhysicsMaterial elastic(0.1f, 1.f, 0.f);
    Node* striker = addBall(Vec2(100, 300), 20, elastic);
    Node* target = addBall(Vec2(300, 300), 20, elastic);
    physicsBody(striker)->getShape(0)->setMass(row.strikerMass);
    physicsBody(target)->getShape(0)->setMass(100.f);
    physicsBody(striker)->setVelocity(Vec2(200, 0));
    frames(120);
    const float vx = physicsBody(striker)->getVelocity().x;
    EXPECT_GE(vx, row.minStrikerVx);
    EXPECT_LE(vx, row.maxStrikerVx);
    EXPECT_GT(physicsBody(target)->getVelocity().x, 20.f) << "the target always moves off";
    TearDown();
  }
}

}  // namespace
}  // namespace physicstest
