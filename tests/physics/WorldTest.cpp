/*
 * Exercises the physics world itself: its defaults, when and how far it steps, mass and moment,
 * static and dynamic bodies, borders, chains and debug drawing. Most checks drop a ball and read
 * its height or speed after a known number of frames or hand-made steps. Tests that compare
 * several set-ups call SetUp again for each one and carry over plain numbers or positions, since
 * the old nodes go with the old scene.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Renderer.h"

namespace physicstest {
namespace {

using namespace engine;
using namespace engine::physics;

TEST_F(PhysicsTest, WorldDefaults) {
  EXPECT_EQ(world->getGravity(), Vec2(0, -98));
  EXPECT_EQ(world->getSpeed(), 1.f);
  EXPECT_EQ(world->getSubsteps(), 1);
  EXPECT_TRUE(world->isAutoStep());
  EXPECT_EQ(world->getDebugDrawMask(), 0);
  EXPECT_EQ(world->getScene(), scene);
  EXPECT_EQ(physicsWorld(Scene::create()), nullptr);
}

// Which frames move a falling ball: each row sets the world or the director up, runs 10 frames
// and says whether the ball fell.
TEST_F(PhysicsTest, WhenTheWorldSteps) {
  // The setUp functions capture nothing, so they fit a plain function pointer and get the current
  // world as an argument.
  struct Row {
    const char* label;
    void (*setUp)(PhysicsWorld*);
    bool falls;
  };
  const Row rows[] = {
      {"automatic", [](PhysicsWorld*) {}, true},
      {"automatic off", [](PhysicsWorld* w) { w->setAutoStep(false); }, false},
      {"speed 0", [](PhysicsWorld* w) { w->setSpeed(0); }, false},
      {"director paused", [](PhysicsWorld*) { Director::getInstance()->pause(); }, false},
      {"covered by a pushed scene",
       [](PhysicsWorld*) { Director::getInstance()->pushScene(Scene::create()); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    SetUp();
    Node* ball = addBall(Vec2(300, 600), 20);
    // The ball is already falling when the row's change is made, so a row that expects no fall
    // also shows that existing speed does not move it.
    frames(1);
    const float y = ball->positionY();
    row.setUp(world);
    frames(10);
    // Compares two truth values, so one line covers both the rows that fall and those that do not.
    EXPECT_EQ(ball->positionY() < y, row.falls);
    TearDown();
  }
}

TEST_F(PhysicsTest, AHandStepAdvancesDtTimesSpeed) {
  world->setAutoStep(false);
  Node* ball = addBall(Vec2(300, 600), 20);
  // With automatic stepping off, these calls are the only source of time. Zero and negative times
  // must leave the height at exactly 600.
  world->step(0);
  world->step(-1);
  EXPECT_EQ(ball->positionY(), 600.f) << "no time, no step";
  world->step(0.05f);
  const float afterOne = ball->positionY();
  // Speed after one step is gravity times time: 98 * 0.05 = 4.9 downwards.
  EXPECT_NEAR(physicsBody(ball)->getVelocity().y, -98 * 0.05f, 1e-3f);

  SetUp();
  world->setAutoStep(false);
  world->setSpeed(0.5f);
  Node* slow = addBall(Vec2(300, 600), 20);
  world->step(0.1f);
  // Exact equality holds because halving a float loses nothing, so 0.1f * 0.5f is the same number
  // as 0.05f.
  EXPECT_EQ(slow->positionY(), afterOne) << "0.1 s at half speed is 0.05 s";

  SetUp();
  world->setAutoStep(false);
  Node* halves = addBall(Vec2(300, 600), 20);
  world->step(0.025f);
  world->step(0.025f);
  // Kept as a number because the next SetUp destroys this scene and its ball.
  const float inHalves = halves->positionY();
  SetUp();
  world->setAutoStep(false);
  world->setSubsteps(2);
  Node* split = addBall(Vec2(300, 600), 20);
  world->step(0.05f);
  EXPECT_EQ(split->positionY(), inHalves) << "two sub-steps are two Chipmunk steps of half the time";
}

// Two runs of the same set-up with a fixed step per frame end bit for bit alike.
TEST_F(PhysicsTest, AFixedStepPerFrameIsRepeatable) {
  auto run = [this]() {
    SetUp();
    // Frames still run below, but each adds no time to the world; the hand step of 0.05 s is what
    // moves the balls.
    world->setAutoStep(false);
    addFloor(100);
    Node* wall = addNode(Vec2(320, 300), Size(0, 0));
    const Vec2 bar[] = {{-200, 0}, {0, -40}, {200, 0}};
    setPhysicsBody(wall, PhysicsBody::createEdgeChain(bar, 3, PhysicsMaterial(), 3.f));
    std::vector<Node*> balls;
    // All eight start at the same point, so the way they are pushed apart has to come out the same
    // in both runs.
    for (int i = 0; i < 8; ++i) balls.push_back(addBall(Vec2(320, 500), 20));
    std::vector<Vec2> trace;
    for (int frame = 0; frame < 120; ++frame) {
      frames(1);
      world->step(0.05f);
      // Records each ball after each step, 120 * 8 = 960 samples, so a difference is caught at the
      // step where it first appears.
      for (Node* ball : balls) trace.push_back(ball->position());
    }
    TearDown();
    return trace;
  };
  const std::vector<Vec2> first = run();
  const std::vector<Vec2> second = run();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(first[i], second[i]) << "sample " << i;
    ASSERT_TRUE(std::isfinite(first[i].x) && std::isfinite(first[i].y)) << "sample " << i;
  }
  // The second run ended with TearDown; this gives the fixture a live scene again before its own
  // TearDown.
  SetUp();
}

TEST_F(PhysicsTest, MassComesFromTheShapesUnlessSet) {
  PhysicsBody* body = PhysicsBody::createCircle(10, PhysicsMaterial(0.1f, 0.5f, 0.5f));
  const float pi = 3.14159265f;
  // Density times area: 0.1 * pi * 10 * 10, about 31.4.
  EXPECT_NEAR(body->getMass(), 0.1f * pi * 100, 1e-3f);
  body->getShape(0)->setMass(100);
  EXPECT_FLOAT_EQ(body->getMass(), 100.f);
  // A solid disc has moment m * r * r / 2, here 100 * 100 / 2 = 5000.
  EXPECT_FLOAT_EQ(body->getMoment(), 100 * 100 / 2.f);
  // A second circle off the origin adds its mass and its moment about the origin.
  body->addShape(Shape::circle(5, PhysicsMaterial(), Vec2(10, 0)));
  body->getShape(1)->setMass(10);
  EXPECT_FLOAT_EQ(body->getMass(), 110.f);
  // The second disc adds 10 * (12.5 + 100) = 1125: its own moment plus its mass times the squared
  // distance of 10 from the origin. The total is 6125.
  EXPECT_FLOAT_EQ(body->getMoment(), 5000 + 10 * (25 / 2.f + 100));
  body->setMass(55);
  EXPECT_FLOAT_EQ(body->getMass(), 55.f);
  // Halving the mass from 110 to 55 halves the moment too, to 3062.5.
  EXPECT_FLOAT_EQ(body->getMoment(), (5000 + 10 * (25 / 2.f + 100)) / 2) << "scaled with the mass";
  body->setMoment(7);
  EXPECT_FLOAT_EQ(body->getMoment(), 7.f);
  body->setRotationEnabled(false);
  // An infinite moment means that no torque can turn the body.
  EXPECT_EQ(body->getMoment(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(body->getShapes().size(), 2u);
  EXPECT_EQ(body->getShape(2), nullptr);
}

TEST_F(PhysicsTest, EdgesAloneCannotBeDynamic) {
  PhysicsBody* walls = PhysicsBody::createEdgeBox(Size(100, 100));
  walls->setDynamic(true);
  EXPECT_FALSE(walls->isDynamic());
  // The refusal is reported through the log, which the fixture collects.
  EXPECT_EQ(logsWith("cannot be dynamic"), 1);
  EXPECT_EQ(walls->getMass(), 0.f);

  Node* ball = addBall(Vec2(300, 600), 20);
  PhysicsBody* body = physicsBody(ball);
  body->setDynamic(false);
  // Set after the body became static, so neither the node nor the stored velocity may show any of
  // it.
  body->setVelocity(Vec2(0, -500));
  frames(10);
  EXPECT_EQ(ball->position(), Vec2(300, 600)) << "a static body stays with its node";
  EXPECT_EQ(body->getVelocity(), Vec2::Zero);
}

TEST_F(PhysicsTest, GravityCanBeSwitchedOffPerBody) {
  Node* floating = addBall(Vec2(100, 600), 20);
  physicsBody(floating)->setGravityEnabled(false);
  Node* falling = addBall(Vec2(300, 600), 20);
  frames(30);
  EXPECT_EQ(floating->positionY(), 600.f);
  EXPECT_LT(falling->positionY(), 600.f);
}

// A 60-point ball passes between two walls 64 apart unless their border eats more than 4.
TEST_F(PhysicsTest, BorderWidthNarrowsAGap) {
  struct Row {
    float border;
    bool passes;
  };
  // The border takes half its width from each side of the gap: 3 leaves 61 for the 60-point ball,
  // 6 leaves 58.
  for (const Row& row : {Row{3.f, true}, Row{6.f, false}}) {
    SCOPED_TRACE(row.border);
    SetUp();
    world->setGravity(Vec2(0, -1000));
    const Vec2 left[] = {{-32, 0}, {-200, 0}};
    const Vec2 right[] = {{32, 0}, {200, 0}};
    Node* walls = addNode(Vec2(320, 300), Size(0, 0));
    PhysicsBody* body = PhysicsBody::createEdgeChain(left, 2, PhysicsMaterial(), row.border);
    body->addShape(Shape::edgeChain(right, 2, PhysicsMaterial(), row.border));
    setPhysicsBody(walls, body);
    Node* ball = addBall(Vec2(320, 400), 30);
    frames(60);
    // The walls lie at 300, so a centre below 250 means that the whole ball, radius 30, is
    // through.
    EXPECT_EQ(ball->positionY() < 250.f, row.passes) << ball->positionY();
    TearDown();
  }
}

// A ball rolls down a chain of many short segments as it does down one long one.
TEST_F(PhysicsTest, ChainJointsDoNotCatchARollingBall) {
  world->setGravity(Vec2(0, -1000));
  const Vec2 along(0.94f, -0.34f);
  const Vec2 single[] = {Vec2::Zero, along * 600};
  std::vector<Vec2> chain;
  // Points 15 apart, 40 steps in all, cover the same 600 points as the single segment.
  for (int i = 0; i <= 40; ++i) chain.push_back(along * (15.f * i));
  Node* smooth = addNode(Vec2(0, 700), Size(0, 0));
  setPhysicsBody(smooth, PhysicsBody::createEdgeChain(single, 2, PhysicsMaterial(), 2.f));
  Node* jointed = addNode(Vec2(0, 300), Size(0, 0));
  setPhysicsBody(jointed, PhysicsBody::createEdgeChain(chain.data(), static_cast<int>(chain.size()),
                                                       PhysicsMaterial(), 2.f));
  // (0.34, 0.94) is perpendicular to the slope, and 21 is the ball's radius plus half the border.
  // The added 40 across leaves the ball about 13.6 clear, so it drops on before it rolls.
  const Vec2 start = Vec2(40, 0) + Vec2(0.34f, 0.94f) * 21;
  Node* a = addBall(Vec2(0, 700) + start, 20);
  Node* b = addBall(Vec2(0, 300) + start, 20);
  frames(60);
  EXPECT_GT(a->positionX() - start.x, 80.f);
  // A catch at one of the joints would leave this ball behind the one on the smooth slope.
  EXPECT_NEAR(b->positionX(), a->positionX(), 2.f);
}

// Counts quads in place of drawing them. The scene's nodes have no pictures, so any quad counted
// here comes from debug drawing.
class CountingRenderer : public Renderer {
 public:
  void drawQuad(const QuadCommand&) override { ++quads; }
  int quads = 0;
};

TEST_F(PhysicsTest, DebugDrawingOnlyWhenAsked) {
  addBall(Vec2(300, 600), 20);
  addFloor(100);
  frames(1);
  CountingRenderer off;
  scene->visit(off, Affine::Identity);
  EXPECT_EQ(off.quads, 0);
  EXPECT_EQ(scene->childByName("physics-debug-draw"), nullptr);

  world->setDebugDrawMask(kDebugDrawAll);
  CountingRenderer on;
  // Visited with no frame in between: switching the mask on must show at the next draw.
  scene->visit(on, Affine::Identity);
  EXPECT_GT(on.quads, 16) << "a circle and a box in outlines";
  EXPECT_NE(scene->childByName("physics-debug-draw"), nullptr);

  world->setDebugDrawMask(0);
  // Switching off is given one frame before the drawing node has to be gone.
  frames(1);
  EXPECT_EQ(scene->childByName("physics-debug-draw"), nullptr);
}

}  // namespace
}  // namespace physicstest
