/*
 * Exercises the node tree: the order of children, lookups, refused and harmless calls, ownership
 * through the autorelease pool, and the values that pass from parent to child. A created node
 * starts with a reference held by the pool, and a parent adds its own, so tests drain the pool by
 * hand to see who still keeps a node alive. CountedNode::destroyed then tells whether a node
 * really died. Raw pointers in these tests stay valid only while the pool, a parent or a RefPtr
 * holds the node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/core/String.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace scenetest;

namespace {

using NodeTreeTest = SceneTest;

// Reads the list straight after a change, with no visit between, so sorting must not wait for
// drawing.
std::vector<std::string> namesInOrder(const Node* parent) {
  std::vector<std::string> names;
  for (const Node* child : parent->children()) names.push_back(child->name());
  return names;
}

// The result belongs to the pool alone; give it a parent or a RefPtr before the next drain.
Node* named(const std::string& name) {
  Node* node = Node::create();
  node->setName(name);
  return node;
}

TEST_F(NodeTreeTest, ChildrenStaySortedByZThenArrival) {
  struct Step {
    const char* name;
    int z;
  };
  struct Case {
    const char* what;
    std::vector<Step> adds;
    std::vector<std::string> expected;
  };
  // In the second row a and d share z 5, so d, which arrived later, follows a, while b and c move
  // ahead of both.
  const Case cases[] = {
      {"equal z keeps insertion order", {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
      {"lower z first", {{"a", 5}, {"b", -1}, {"c", 0}, {"d", 5}}, {"b", "c", "a", "d"}},
      {"negative z mixed", {{"a", -10}, {"b", -7}, {"c", -10}}, {"a", "c", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<Node> parent(Node::create());
    for (const Step& step : c.adds) parent->addChild(named(step.name), step.z);
    EXPECT_EQ(namesInOrder(parent.get()), c.expected);
  }
}

TEST_F(NodeTreeTest, ReorderedChildGoesLastAmongItsNewEquals) {
  RefPtr<Node> parent(Node::create());
  Node* a = named("a");
  parent->addChild(a, 1);
  parent->addChild(named("b"), 1);
  parent->addChild(named("c"), 2);
  // Until now the order is a, b at z 1 and c at z 2. Moving a to 2 puts it behind c, which was
  // there first.
  a->setLocalZ(2);
  EXPECT_EQ(namesInOrder(parent.get()), (std::vector<std::string>{"b", "c", "a"}));
  // Same z again still counts as a change of arrival.
  parent->reorderChild(parent->childByName("c"), 2);
  EXPECT_EQ(namesInOrder(parent.get()), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(a->localZ(), 2);
}

TEST_F(NodeTreeTest, PlainAddKeepsTheChildsZ) {
  RefPtr<Node> parent(Node::create());
  Node* child = named("x");
  child->setLocalZ(9);
  parent->addChild(named("y"), 10);
  parent->addChild(child);
  // Being in front does not prove the z was kept, since 0 would also sort before 10; the value
  // itself has to be checked.
  EXPECT_EQ(child->localZ(), 9);
  EXPECT_EQ(parent->children().front(), child);
}

// The twin with z 1 is added second but sorts first, so lookups must follow the sorted list and
// not the order of adding. Removal by tag takes that same first match and leaves the other twin in
// place.
TEST_F(NodeTreeTest, LookupsTakeTheFirstDirectChildInDrawOrder) {
  RefPtr<Node> parent(Node::create());
  Node* late = named("twin");
  Node* early = named("twin");
  parent->addChild(late, 3, 101);
  parent->addChild(early, 1, 101);
  Node* grandchild = named("deep");
  grandchild->setTag(55);
  early->addChild(grandchild);
  Node* untagged = Node::create();
  parent->addChild(untagged);

  EXPECT_EQ(parent->childByTag(101), early);
  EXPECT_EQ(parent->childByName("twin"), early);
  EXPECT_EQ(parent->childByTag(55), nullptr);
  EXPECT_EQ(parent->childByName("deep"), nullptr);
  // Asking for -1 finds nothing even with an untagged child present, so it cannot serve to look up
  // nodes without a tag.
  EXPECT_EQ(parent->childByTag(-1), nullptr);

  parent->removeChildByTag(101);
  EXPECT_EQ(parent->childByTag(101), late);
}

TEST_F(NodeTreeTest, RefusedAddsLogAndChangeNothing) {
  RefPtr<Node> parent(Node::create());
  RefPtr<Node> other(Node::create());
  Node* child = Node::create();
  parent->addChild(child);
  Node* grandchild = Node::create();
  child->addChild(grandchild);
  RefPtr<Scene> scene(Scene::create());

  ErrorLog log;
  parent->addChild(nullptr);
  other->addChild(child);              // already has a parent
  grandchild->addChild(parent.get());  // would make a cycle
  child->addChild(child);
  other->addChild(scene.get());  // scenes are never children
  // One line for each refused add, the null one included. Removals with nothing to remove stay
  // silent instead, as the next test shows.
  EXPECT_EQ(log.lines.size(), 5u);
  EXPECT_EQ(child->parent(), parent.get());
  EXPECT_EQ(parent->parent(), nullptr);
  EXPECT_EQ(other->childCount(), 0u);
  EXPECT_EQ(child->childCount(), 1u);
}

TEST_F(NodeTreeTest, RemovingWhatIsNotAChildIsASilentNoOp) {
  RefPtr<Node> parent(Node::create());
  RefPtr<Node> orphan(Node::create());
  Node* child = Node::create();
  parent->addChild(child);
  ErrorLog log;
  orphan->removeFromParent();
  parent->removeChild(orphan.get());
  parent->removeChild(nullptr);
  parent->removeChildByTag(42);
  parent->removeChildByName("nobody");
  child->removeFromParent();
  // The child has no parent by now, yet the pointer is still good because the pool has not been
  // drained since it was created.
  child->removeFromParent();
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(parent->childCount(), 0u);
}

// The first drain gives up the creation reference, so only the parent's is left. Removal must then
// hand the node to the pool rather than free it at once, because callers may go on using the
// pointer in the same frame.
TEST_F(NodeTreeTest, RemovedNodeLivesUntilTheDrain) {
  RefPtr<Node> parent(Node::create());
  CountedNode* child = CountedNode::create();
  parent->addChild(child);
  AutoreleasePool::instance().drain();
  ASSERT_EQ(child->refCount(), 1u);

  child->removeFromParent();
  EXPECT_EQ(CountedNode::destroyed, 0);
  AutoreleasePool::instance().drain();
  EXPECT_EQ(CountedNode::destroyed, 1);
}

TEST_F(NodeTreeTest, NodeMovedToAnotherParentInOneFrameSurvivesTheDrain) {
  RefPtr<Node> first(Node::create());
  RefPtr<Node> second(Node::create());
  CountedNode* child = CountedNode::create();
  first->addChild(child);
  AutoreleasePool::instance().drain();

  child->removeFromParent();
  // The new parent adds its reference while the pool still holds the node, so the drain below
  // drops the count to 1 and not to 0.
  second->addChild(child);
  AutoreleasePool::instance().drain();
  EXPECT_EQ(CountedNode::destroyed, 0);
  EXPECT_EQ(child->parent(), second.get());
  EXPECT_EQ(child->refCount(), 1u);
}

TEST_F(NodeTreeTest, RemoveAllChildrenDetachesEveryChild) {
  RefPtr<Node> parent(Node::create());
  for (int i = 0; i < 3; ++i) parent->addChild(CountedNode::create(), i);
  AutoreleasePool::instance().drain();
  parent->removeAllChildren();
  EXPECT_EQ(parent->childCount(), 0u);
  EXPECT_EQ(CountedNode::destroyed, 0);
  AutoreleasePool::instance().drain();
  EXPECT_EQ(CountedNode::destroyed, 3);
}

// Only the pool owns the parent, so the drain destroys it. The unnamed child goes with it, while
// the one in hold survives and must have its parent pointer cleared, or it would point at freed
// memory.
TEST_F(NodeTreeTest, DestroyedParentReleasesItsChildren) {
  Node* parent = Node::create();
  CountedNode* kept = CountedNode::create();
  RefPtr<CountedNode> hold(kept);
  parent->addChild(kept);
  parent->addChild(CountedNode::create());
  AutoreleasePool::instance().drain();  // frees the parent
  EXPECT_EQ(CountedNode::destroyed, 1);
  EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(NodeTreeTest, OpacityAndColourCascade) {
  RefPtr<Node> root(Node::create());
  Node* mid = Node::create();
  Node* leaf = Node::create();
  root->addChild(mid);
  mid->addChild(leaf);

  root->setOpacity(128);
  mid->setOpacity(128);
  EXPECT_EQ(root->displayedOpacity(), 128);
  EXPECT_EQ(mid->displayedOpacity(), 64);  // 128 * 128 / 255 = 64.25
  EXPECT_EQ(leaf->displayedOpacity(), 64);
  EXPECT_EQ(leaf->opacity(), 255);  // the parent never overwrites a child's own value

  // Channels multiply like opacity: 128 * 166 / 255 = 83.3, cut to 83, and 255 gives 166.
  root->setColor(Rgb8(166, 166, 166));
  leaf->setColor(Rgb8(255, 128, 0));
  EXPECT_EQ(leaf->displayedColor(), Rgb8(166, 83, 0));
  EXPECT_EQ(leaf->color(), Rgb8(255, 128, 0));

  // The switches control what mid passes down, not what it receives: the leaf returns to its own
  // values, while mid still shows 64 from the root.
  mid->setOpacityCascades(false);
  mid->setColorCascades(false);
  EXPECT_EQ(leaf->displayedOpacity(), 255);
  EXPECT_EQ(leaf->displayedColor(), Rgb8(255, 128, 0));
  EXPECT_EQ(mid->displayedOpacity(), 64);

  // Values outside 0..255 are clamped. Wrapped into a byte, 1000 would become 232 and -5 would
  // become 251.
  root->setOpacity(1000);
  EXPECT_EQ(root->opacity(), 255);
  root->setOpacity(-5);
  EXPECT_EQ(root->opacity(), 0);
}

// The displayed value is worked out on adding, without waiting for a later change. It is derived
// from the child's own 200 again afterwards, so passing through 0 loses nothing.
TEST_F(NodeTreeTest, AddedNodeTakesItsNewParentsDisplayedValues) {
  RefPtr<Node> faded(Node::create());
  faded->setOpacity(0);
  Node* child = Node::create();
  child->setOpacity(200);
  faded->addChild(child);
  EXPECT_EQ(child->displayedOpacity(), 0);
  faded->setOpacity(255);
  EXPECT_EQ(child->displayedOpacity(), 200);
}

TEST_F(NodeTreeTest, UserObjectIsRetainedAndReleased) {
  String* text = String::create("3");
  RefPtr<String> hold(text);
  {
    RefPtr<Node> node(Node::create());
    node->setUserObject(text);
    EXPECT_EQ(text->refCount(), 3u);  // pool, hold, node
    node->setUserObject(text);
    EXPECT_EQ(text->refCount(), 3u);
    // User data is a bare pointer value kept apart from the user object; 99 is no real address, so
    // the node may only store it.
    node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(99)));
    EXPECT_EQ(reinterpret_cast<intptr_t>(node->userData()), 99);
    // Draining inside the block leaves the RefPtr as the node's last owner, so the closing brace
    // destroys the node and with it the node's reference to the text.
    AutoreleasePool::instance().drain();
  }
  EXPECT_EQ(text->refCount(), 1u);
}

TEST_F(NodeTreeTest, DescribeNamesClassAndState) {
  RefPtr<Node> parent(Node::create());
  parent->setPosition(10, 20);
  Node* child = Node::create();
  child->setName("ball");
  child->setTag(333);
  child->setPosition(1.5f, 2);
  child->setContentSize(Size(64, 32));
  child->setOpacity(128);
  child->setVisible(false);
  parent->addChild(child, 4);
  // The text is compared whole, so a change to field order or number format shows here. World is
  // the parent's (10, 20) plus (1.5, 2).
  EXPECT_EQ(
      child->describe(),
      "engine::Node name=\"ball\" tag=333 pos=(1.5, 2) world=(11.5, 22) size=(64 x 32) z=4 visible=false "
      "opacity=128");
}

TEST_F(NodeTreeTest, SceneFindsItsNodes) {
  RefPtr<Scene> scene(Scene::create());
  Node* mid = Node::create();
  Node* leaf = Node::create();
  scene->addChild(mid);
  mid->addChild(leaf);
  // The search climbs from leaf through mid to the top; a scene answers with itself, and a tree
  // without a scene on top gives null.
  EXPECT_EQ(leaf->scene(), scene.get());
  EXPECT_EQ(scene->scene(), scene.get());
  RefPtr<Node> loose(Node::create());
  EXPECT_EQ(loose->scene(), nullptr);
  EXPECT_TRUE(scene->isAnchorIgnored());
}

}  // namespace
