/*
 * Checks that a node and its body agree on position and rotation whatever the anchor, the parent's
 * transform or the changes made by the game. One table of cases feeds two parameterised tests: one
 * looks at the state after attaching and changing the node, the other sets the body moving and
 * checks that the node follows. Both build the same parent and child, apply a row's two changes
 * around a first frame and compare the body with expectedOrigin. Gravity is zero there, so the
 * velocities set by the test are the sole cause of motion.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using namespace engine;
using namespace engine::physics;

// Brings an angle difference into -180 to 180, so 359.99 becomes -0.01. The comparison needs it
// because worldRotation comes from atan2 and has no whole turns, while a body's rotation may
// differ from it by 360.
float wrapDegrees(float degrees) { return std::remainder(degrees, 360.f); }

// Where the body origin must be: the content-box centre, moved by any anchor change made after
// the body was attached.
Vec2 expectedOrigin(const Node* node, const Vec2& anchorAtAttach) {
  const Size& size = node->contentSize();
  // The shift is zero while the anchor is unchanged. Going from (0.5, 0.5) to (0.5, 0.85) on a 40
  // x 40 node gives (0, 14), so the origin is expected at local (20, 34). The size is the present
  // one, which matters for the row that changes the picture size.
  const Vec2 shift((node->anchor().x - anchorAtAttach.x) * size.width,
                   (node->anchor().y - anchorAtAttach.y) * size.height);
  return node->toWorld(Vec2(size.width / 2, size.height / 2) + shift);
}

using NodeChange = void (*)(Node*);
// Fills a slot in rows that change nothing, so the tests can call both functions without a null
// check.
void noChange(Node*) {}
void anchorTo085(Node* node) { node->setAnchor(Vec2(0.5f, 0.85f)); }
void movedByTheGame(Node* node) { node->setPosition(node->position() + Vec2(40, 0)); }
void turnedByTheGame(Node* node) { node->setRotation(75); }
void newPicture(Node* node) { node->setContentSize(Size(60, 80)); }

// One row: how the node is built, which kind of body it gets and what the game does to it. The two
// function slots separate a change made before the world has stepped with the body from one made
// after it has.
struct SyncCase {
  const char* label;
  Vec2 anchor;
  bool parentTransformed;  // parent moved, turned 90 degrees and scaled 2
  // The body is told not to rotate after it is attached, and the node must then keep the rotation
  // the game gave it.
  bool rotationOff;
  bool dynamic;
  NodeChange onceAttached;  // right after the body is attached
  NodeChange afterAStep;    // after the first step, then one more step
};

const SyncCase kSyncCases[] = {
    {"static, anchor (0, 0)", {0, 0}, false, false, false, noChange, noChange},
    {"static, anchor (0.5, 0.5)", {0.5f, 0.5f}, false, false, false, noChange, noChange},
    {"static, anchor (0.52, 0.28)", {0.52f, 0.28f}, false, false, false, noChange, noChange},
    {"static, anchor changed after the body", {0.5f, 0.5f}, false, false, false, anchorTo085, noChange},
    {"static, parent moved, turned and scaled", {0.5f, 0.5f}, true, false, false, noChange, noChange},
    {"static, node moved by the game", {0.5f, 0.5f}, false, false, false, noChange, movedByTheGame},
    {"static, node turned by the game", {0.3f, 0.5f}, true, false, false, noChange, turnedByTheGame},
    {"static, new picture size", {0.5f, 0.5f}, false, false, false, noChange, newPicture},
    {"dynamic, anchor (0, 0)", {0, 0}, false, false, true, noChange, noChange},
    {"dynamic, anchor (0.52, 0.28)", {0.52f, 0.28f}, false, false, true, noChange, noChange},
    {"dynamic, anchor changed after the body", {0.5f, 0.5f}, false, false, true, anchorTo085, noChange},
    {"dynamic, parent moved, turned and scaled", {0.2f, 0.7f}, true, false, true, noChange, noChange},
    {"dynamic, node moved by the game", {0.5f, 0.5f}, false, false, true, noChange, movedByTheGame},
    {"dynamic, node turned by the game", {0.5f, 0.5f}, false, false, true, noChange, turnedByTheGame},
    {"dynamic, rotation off", {0.5f, 0.5f}, true, true, true, noChange, noChange},
};

// Picks the rows for the write-back test. A static body drops the velocity it is given, as the
// first test checks, so it would have no motion for the node to follow.
std::vector<SyncCase> dynamicCases() {
  std::vector<SyncCase> cases;
  for (const SyncCase& c : kSyncCases) {
    if (c.dynamic) cases.push_back(c);
  }
  return cases;
}

// Turns a label into a legal test name: "dynamic, rotation off" becomes "dynamic__rotation_off".
// Names must be unique within a suite, so two labels may not differ in punctuation alone.
std::string caseName(const ::testing::TestParamInfo<SyncCase>& info) {
  std::string name;
  for (const char* p = info.param.label; *p; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

// The alias below gives this fixture a second suite name, which lets the two tests run over
// different sets of rows.
class NodeSync : public PhysicsTest, public ::testing::WithParamInterface<SyncCase> {};
using NodeWriteBack = NodeSync;

TEST_P(NodeSync, BodyMatchesNodeAndWritesBack) {
  const SyncCase& c = GetParam();
  world->setGravity(Vec2::Zero);
  Node* parent = addNode(Vec2(300, 400), Size(10, 10));
  if (c.parentTransformed) {
    parent->setRotation(90);
    parent->setScale(2);
  }
  Node* node = addNode(Vec2(50, 30), Size(40, 40), c.anchor, parent);
  node->setRotation(30);
  PhysicsBody* body = c.dynamic ? PhysicsBody::createCircle(20) : PhysicsBody::createEdgeBox(Size(40, 40));
  setPhysicsBody(node, body);
  if (c.rotationOff) body->setRotationEnabled(false);
  const Vec2 velocity(30, -20);
  // Given to static bodies too; the end of the test expects them to hold zero velocity all the
  // same.
  body->setVelocity(velocity);
  c.onceAttached(node);
  frames(1);
  c.afterAStep(node);
  frames(1);

  const Vec2 origin = expectedOrigin(node, c.anchor);
  EXPECT_NEAR(body->getPosition().x, origin.x, 0.01f);
  EXPECT_NEAR(body->getPosition().y, origin.y, 0.01f);
  if (c.rotationOff) {
    EXPECT_FLOAT_EQ(node->rotation(), 30.f) << "the game's rotation is left alone";
  } else {
    EXPECT_NEAR(wrapDegrees(body->getRotation() - worldRotation(node)), 0.f, 0.01f);
  }
  if (c.dynamic) {
    // The velocity must survive the row's changes, so moving or turning the node by hand may not
    // leak into the body's speed.
    EXPECT_NEAR(body->getVelocity().x, velocity.x, 0.01f);
    EXPECT_NEAR(body->getVelocity().y, velocity.y, 0.01f);
  } else {
    EXPECT_EQ(body->getVelocity(), Vec2::Zero);
  }
}

TEST_P(NodeWriteBack, NodeFollowsTheBody) {
  const SyncCase& c = GetParam();
  world->setGravity(Vec2::Zero);
  Node* parent = addNode(Vec2(300, 400), Size(10, 10));
  if (c.parentTransformed) {
    parent->setRotation(90);
    parent->setScale(2);
  }
  Node* node = addNode(Vec2(50, 30), Size(40, 40), c.anchor, parent);
  PhysicsBody* body = PhysicsBody::createCircle(20);
  setPhysicsBody(node, body);
  if (c.rotationOff) body->setRotationEnabled(false);
  c.onceAttached(node);
  frames(1);
  c.afterAStep(node);
  frames(1);
  // Read after both changes, so the distances below count just the 30 frames that follow.
  const Vec2 start = body->getPosition();
  const float startRotation = body->getRotation();
  body->setVelocity(Vec2(60, 0));
  body->setAngularVelocity(90);
  frames(30);

  const Vec2 origin = expectedOrigin(node, c.anchor);
  // Half a second at 60 points a second is 30 points, and at 90 degrees a second it is 45 degrees.
  // Both are in scene space, even under a parent turned by 90 degrees and scaled by 2.
  EXPECT_NEAR(body->getPosition().x, start.x + 30, 0.01f);
  EXPECT_NEAR(origin.x, body->getPosition().x, 0.01f);
  EXPECT_NEAR(origin.y, body->getPosition().y, 0.01f);
  if (c.rotationOff) {
    EXPECT_FLOAT_EQ(node->rotation(), 0.f);
  } else {
    EXPECT_NEAR(body->getRotation(), startRotation + 45.f, 0.01f);
    EXPECT_NEAR(wrapDegrees(worldRotation(node) - body->getRotation()), 0.f, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NodeSync, ::testing::ValuesIn(kSyncCases), caseName);
INSTANTIATE_TEST_SUITE_P(Cases, NodeWriteBack, ::testing::ValuesIn(dynamicCases()), caseName);

// A transition moves the scene itself; the world works in the scene's own space.
TEST_F(PhysicsTest, MovingTheSceneLeavesItsBodiesAlone) {
  addFloor(100);
  Node* ball = addBall(Vec2(300, 150), 20);
  frames(60);
  const Vec2 rest = physicsBody(ball)->getPosition();
  scene->setPosition(250, -40);
  frames(1);
  // Had the body followed the scene's move, it would be off by 250 across and 40 down.
  EXPECT_NEAR(physicsBody(ball)->getPosition().x, rest.x, 1e-3f);
  EXPECT_NEAR(physicsBody(ball)->getPosition().y, rest.y, 0.1f);
  EXPECT_LT(physicsBody(ball)->getVelocity().length(), 5.f) << "not flung";
}

TEST_F(PhysicsTest, AnchorOffsetMeasuresFromTheCentre) {
  Node* node = addNode(Vec2(0, 0), Size(100, 50), Vec2(0.52f, 0.28f));
  // The distance from the centre is (0.52 - 0.5) * 100 = 2 across and (0.28 - 0.5) * 50 = -11 up.
  const Vec2 offset = anchorOffset(node);
  EXPECT_NEAR(offset.x, 2.f, 1e-4f);
  EXPECT_NEAR(offset.y, -11.f, 1e-4f);
}

}  // namespace
}  // namespace physicstest
