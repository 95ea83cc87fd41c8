/*
 * Plays the pouring step once for each machine: it waits for the glass, taps it, lets the balls
 * settle and checks that they lie in that machine's bowl or heap, almost still.
 */
#include "PouringFixture.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsBody.h"

using engine::Vec2;

namespace {

class PourTest : public PouringFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PourTest, EveryBallComesToRestInsideTheMachine) {
  PushBallScene* step = enterPouring(GetParam());
  ASSERT_NE(step, nullptr);
  // The glass takes no tap until its glide in is over.
  host->wait(2.1);
  tapNode(step->getGlass());
  host->wait(12);
  for (engine::Sprite* ball : step->getBalls()) {
    const Vec2 at = ball->toWorld(Vec2(30, 30));
    EXPECT_TRUE(insideBowl(step, at)) << "machine " << GetParam() << " ball at " << at.x << ", " << at.y;
    EXPECT_LT(engine::physics::physicsBody(ball)->getVelocity().length(), 5.f);
  }
}

INSTANTIATE_TEST_SUITE_P(EachMachine, PourTest, ::testing::Range(0, kMachineCount));

}  // namespace
