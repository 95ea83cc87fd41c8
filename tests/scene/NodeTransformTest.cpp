/*
 * Checks how a node's position, anchor, size, scale and rotation combine into one matrix, and how
 * points move between local, parent and world space through it. Table rows give the same point in
 * two spaces, and the loop maps it there and back, so the forward and inverse directions are
 * tested together. No scene, renderer or visit is involved, so a conversion has to be right as
 * soon as the setters return. Expected values have y pointing up.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/input/Events.h"

using namespace engine;
using namespace scenetest;

namespace {

using NodeTransformTest = SceneTest;

// Sine and cosine of 90 degrees are not exact in float, so a coordinate near 100 can be off by a
// few millionths; this leaves room for that.
constexpr float kEps = 1e-4f;

void expectNear(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
}

TEST_F(NodeTransformTest, NodeToParentFollowsAnchorScaleAndRotation) {
  struct Case {
    const char* what;
    Vec2 position;
    Vec2 anchor;
    Size size;
    Vec2 scale;
    float rotation;
    bool anchorIgnored;
    Vec2 local;
    Vec2 parent;
  };
  // A point goes through as (local - anchor point) scaled, turned, then moved to the position. For
  // the clockwise row the anchor point is (20, 10), so (40, 10) is (20, 0) from it, turns to (0,
  // -20) and lands at (100, 30). Ignoring the anchor adds the anchor point back at the end: with
  // scale 2, (0, 0) is (-50, -50) from the anchor, becomes (-100, -100), and plus (50, 50) gives
  // (-50, -50).
  const Case cases[] = {
      {"anchor point sits at the position",
       {100, 50},
       {0.5f, 0.5f},
       {40, 20},
       {1, 1},
       0,
       false,
       {20, 10},
       {100, 50}},
      {"lower-left corner", {100, 50}, {0.5f, 0.5f}, {40, 20}, {1, 1}, 0, false, {0, 0}, {80, 40}},
      {"anchor outside 0..1", {0, 0}, {2, -1}, {10, 10}, {1, 1}, 0, false, {0, 0}, {-20, 10}},
      {"ignored anchor puts the corner at the position",
       {100, 50},
       {0.5f, 0.5f},
       {40, 20},
       {1, 1},
       0,
       true,
       {0, 0},
       {100, 50}},
      {"ignored anchor still scales about it",
       {0, 0},
       {0.5f, 0.5f},
       {100, 100},
       {2, 2},
       0,
       true,
       {0, 0},
       {-50, -50}},
      {"ignored anchor still turns about it",
       {0, 0},
       {0.5f, 0.5f},
       {100, 100},
       {1, 1},
       90,
       true,
       {100, 50},
       {50, 0}},
      {"scale about the anchor", {10, 10}, {0, 0}, {10, 10}, {2, 3}, 0, false, {5, 5}, {20, 25}},
      {"positive rotation turns clockwise",
       {100, 50},
       {0.5f, 0.5f},
       {40, 20},
       {1, 1},
       90,
       false,
       {40, 10},
       {100, 30}},
      {"rotation is not wrapped", {0, 0}, {0, 0}, {10, 10}, {1, 1}, 450, false, {10, 0}, {0, -10}},
      {"half turn", {0, 0}, {0, 0}, {10, 10}, {1, 1}, 180, false, {10, 5}, {-10, -5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<Node> node(Node::create());
    node->setContentSize(c.size);
    node->setAnchor(c.anchor);
    node->setPosition(c.position);
    node->setScale(c.scale.x, c.scale.y);
    node->setRotation(c.rotation);
    node->setAnchorIgnored(c.anchorIgnored);
    expectNear(node->toParentTransform().apply(c.local), c.parent);
    // Off the tree the parent's space is the world.
    expectNear(node->toWorld(c.local), c.parent);
    expectNear(node->toLocal(c.parent), c.local);
    // The getter must return 450 as it was set, not 90, although both draw the same.
    EXPECT_EQ(node->rotation(), c.rotation);
  }
}

TEST_F(NodeTransformTest, ChangingTheAnchorKeepsThePosition) {
  RefPtr<Node> node(Node::create());
  node->setContentSize(Size(40, 20));
  node->setPosition(100, 50);
  node->setAnchor(Vec2(1, 0.5f));
  EXPECT_EQ(node->position(), Vec2(100, 50));
  expectNear(node->toWorld(Vec2(40, 10)), Vec2(100, 50));
  node->setContentSize(Size(80, 20));  // the anchor in points follows the size
  // The anchor point has moved from (40, 10) to (80, 10). Were it still 40 points in, this corner
  // would land at x = 140.
  expectNear(node->toWorld(Vec2(80, 10)), Vec2(100, 50));
}

// Mid turns (5, 0) clockwise to (0, -5) and adds its position (10, 0). Root then doubles (10, -5)
// to (20, -10) and adds (100, 100). The anchored calls measure from the leaf's anchor point, so
// their zero is the plain (2, 2).
TEST_F(NodeTransformTest, WorldConversionsWalkTheParentChain) {
  RefPtr<Node> root(Node::create());
  root->setPosition(100, 100);
  root->setScale(2);
  Node* mid = Node::create();
  mid->setPosition(10, 0);
  mid->setRotation(90);
  root->addChild(mid);
  Node* leaf = Node::create();
  leaf->setContentSize(Size(4, 4));
  leaf->setAnchor(Vec2(0.5f, 0.5f));
  leaf->setPosition(5, 0);
  mid->addChild(leaf);

  // leaf (2, 2) is its anchor -> mid (5, 0) -> root (10, -5) -> world (120, 90).
  expectNear(leaf->toWorld(Vec2(2, 2)), Vec2(120, 90));
  expectNear(leaf->toWorldAnchored(Vec2::Zero), Vec2(120, 90));
  expectNear(leaf->toLocal(Vec2(120, 90)), Vec2(2, 2));
  expectNear(leaf->toLocalAnchored(Vec2(120, 90)), Vec2::Zero);
  expectNear(mid->parent()->toWorld(Vec2::Zero), Vec2(100, 100));

  Touch touch;
  touch.begin(0, Vec2(120, 90));
  expectNear(leaf->touchToLocal(&touch), Vec2(2, 2));
  expectNear(leaf->touchToLocalAnchored(&touch), Vec2::Zero);

  const Affine roundTrip = leaf->toWorldTransform().then(leaf->fromWorldTransform());
  expectNear(roundTrip.apply(Vec2(7, -3)), Vec2(7, -3));
}

// A zero scale has no inverse, so toLocal must answer exactly zero instead of infinities or NaN,
// also when the flattened node is an ancestor. The forward direction still works: whatever the
// child holds collapses onto the parent's position.
TEST_F(NodeTransformTest, ScaleZeroSendsEveryPointToTheOrigin) {
  RefPtr<Node> parent(Node::create());
  parent->setScale(0);
  parent->setPosition(50, 50);
  Node* child = Node::create();
  child->setPosition(10, 10);
  parent->addChild(child);
  EXPECT_EQ(child->toLocal(Vec2(300, 400)), Vec2::Zero);
  EXPECT_EQ(parent->toLocal(Vec2(1, 2)), Vec2::Zero);
  expectNear(child->toWorld(Vec2(5, 5)), Vec2(50, 50));
}

TEST_F(NodeTransformTest, BoundingBoxIsTheOwnRectangleInTheParentsSpace) {
  struct Case {
    const char* what;
    float rotation;
    Vec2 scale;
    bool anchorIgnored;
    Rect expected;
  };
  // The 40 x 20 node is centred on (100, 50), so it spans 80 to 120 by 40 to 60. A quarter turn
  // swaps the half sizes, giving 90 to 110 by 30 to 70. Mirroring about the centre gives the plain
  // box again, with its width still positive.
  const Case cases[] = {
      {"plain", 0, {1, 1}, false, Rect(80, 40, 40, 20)},
      {"quarter turn", 90, {1, 1}, false, Rect(90, 30, 20, 40)},
      {"scaled", 0, {2, 0.5f}, false, Rect(60, 45, 80, 10)},
      {"negative scale still gives a positive box", 0, {-1, 1}, false, Rect(80, 40, 40, 20)},
      {"anchor ignored", 0, {1, 1}, true, Rect(100, 50, 40, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<Node> node(Node::create());
    node->setContentSize(Size(40, 20));
    node->setAnchor(Vec2(0.5f, 0.5f));
    node->setPosition(100, 50);
    node->setRotation(c.rotation);
    node->setScale(c.scale.x, c.scale.y);
    node->setAnchorIgnored(c.anchorIgnored);
    node->addChild(Node::create());  // children never widen the box
    node->children().front()->setContentSize(Size(1000, 1000));
    const Rect box = node->boundingBox();
    EXPECT_NEAR(box.origin.x, c.expected.origin.x, kEps);
    EXPECT_NEAR(box.origin.y, c.expected.origin.y, kEps);
    EXPECT_NEAR(box.size.width, c.expected.size.width, kEps);
    EXPECT_NEAR(box.size.height, c.expected.size.height, kEps);
  }
}

}  // namespace
