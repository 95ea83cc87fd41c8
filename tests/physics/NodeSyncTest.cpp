#include <cmath>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using namespace engine;
using namespace engine::physics;

float wrapDegrees(float degrees) { return std::remainder(degrees, 360.f); }

// Where the body origin must be: the content-box centre, moved by any anchor change made after
// the body was attached.
Vec2 expectedOrigin(const Node* node, const Vec2& anchorAtAttach) {
  const Size& size = node->contentSize();
  const Vec2 shift((node->anchor().x - anchorAtAttach.x) * size.width,
                   (node->anchor().y - anchorAtAttach.y) * size.height);
  return node->toWorld(Vec2(size.width / 2, size.height / 2) + shift);
}

struct SyncCase {
  const char* label;
  Vec2 anchor;
  bool anchorChangedAfter;  // to (0.5, 0.85) once the body is on
  bool parentTransformed;   // parent moved, turned 90 degrees and scaled 2
  bool movedByGame;         // the game moves the node after the first step
  bool rotationOff;
  bool dynamic;
};

const SyncCase kSyncCases[] = {
    {"static, anchor (0, 0)", {0, 0}, false, false, false, false, false},
    {"static, anchor (0.5, 0.5)", {0.5f, 0.5f}, false, false, false, false, false},
    {"static, anchor (0.52, 0.28)", {0.52f, 0.28f}, false, false, false, false, false},
    {"static, anchor changed after the body", {0.5f, 0.5f}, true, false, false, false, false},
    {"static, parent moved, turned and scaled", {0.5f, 0.5f}, false, true, false, false, false},
    {"static, node moved by the game", {0.5f, 0.5f}, false, false, true, false, false},
    {"dynamic, anchor (0, 0)", {0, 0}, false, false, false, false, true},
    {"dynamic, anchor (0.52, 0.28)", {0.52f, 0.28f}, false, false, false, false, true},
    {"dynamic, anchor changed after the body", {0.5f, 0.5f}, true, false, false, false, true},
    {"dynamic, parent moved, turned and scaled", {0.2f, 0.7f}, false, true, false, false, true},
    {"dynamic, node moved by the game", {0.5f, 0.5f}, false, false, true, false, true},
    {"dynamic, rotation off", {0.5f, 0.5f}, false, true, false, true, true},
};

std::vector<SyncCase> dynamicCases() {
  std::vector<SyncCase> cases;
  for (const SyncCase& c : kSyncCases) {
    if (c.dynamic) cases.push_back(c);
  }
  return cases;
}

std::string caseName(const ::testing::TestParamInfo<SyncCase>& info) {
  std::string name;
  for (const char* p = info.param.label; *p; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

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
  body->setVelocity(velocity);
  if (c.anchorChangedAfter) node->setAnchor(Vec2(0.5f, 0.85f));
  frames(1);
  if (c.movedByGame) {
    node->setPosition(node->position() + Vec2(40, 0));
    frames(1);
  }

  const Vec2 origin = expectedOrigin(node, c.anchor);
  EXPECT_NEAR(body->getPosition().x, origin.x, 0.01f);
  EXPECT_NEAR(body->getPosition().y, origin.y, 0.01f);
  if (c.rotationOff) {
    EXPECT_FLOAT_EQ(node->rotation(), 30.f) << "the game's rotation is left alone";
  } else {
    EXPECT_NEAR(wrapDegrees(body->getRotation() - worldRotation(node)), 0.f, 0.01f);
  }
  if (c.dynamic) {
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
  if (c.anchorChangedAfter) node->setAnchor(Vec2(0.5f, 0.85f));
  frames(1);
  const Vec2 start = body->getPosition();
  const float startRotation = body->getRotation();
  body->setVelocity(Vec2(60, 0));
  body->setAngularVelocity(90);
  frames(30);

  const Vec2 origin = expectedOrigin(node, c.anchor);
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

TEST_F(PhysicsTest, AnchorOffsetMeasuresFromTheCentre) {
  Node* node = addNode(Vec2(0, 0), Size(100, 50), Vec2(0.52f, 0.28f));
  const Vec2 offset = anchorOffset(node);
  EXPECT_NEAR(offset.x, 2.f, 1e-4f);
  EXPECT_NEAR(offset.y, -11.f, 1e-4f);
}

}  // namespace
}  // namespace physicstest
