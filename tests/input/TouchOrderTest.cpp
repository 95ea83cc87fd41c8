/*
 * Checks which listeners see a touch and in what order, from rows that describe small trees of
 * nodes and fixed listeners. build turns a row into nodes and listeners, then the test sends one
 * touch and compares the log after each phase. Began walks the listeners until one both claims and
 * swallows; moved and ended go to those that claimed. A last test checks the full order with no
 * claim at all.
 */
#include <map>

#include "InputFixture.h"

namespace engine::test {
namespace {

// What onTouchBegan answers. IfOwnVisible reads the flag of the listener's own node, so it needs a
// spec with fixedPriority 0.
enum class Claim { Always, Never, IfOwnVisible };

// A listener under the touch point: on a node (fixed 0) or at a fixed priority.
struct ListenerSpec {
  std::string name;
  // Must name a spec earlier in the same list, because build looks it up with at(), which throws
  // on a name not yet built.
  std::string parent;  // empty: the scene
  int z = 0;
  bool visible = true;
  Claim claim = Claim::Always;
  bool swallows = true;
  // 0 means a listener on a node, so a fixed one needs another value; parent, z and visible then
  // have no effect.
  int fixedPriority = 0;
};

struct OrderCase {
  const char* label;
  std::vector<ListenerSpec> setUp;  // in order of adding
  Names began;                      // who sees began, in order
  Names claimers;                   // who gets moved and ended, in order
  bool covered = false;             // another scene pushed over the listeners' scene
};

// GoogleTest finds this through the namespace of OrderCase and prints the label for a failing row
// rather than raw bytes.
void PrintTo(const OrderCase& row, std::ostream* out) { *out << row.label; }

// InputTest already derives from Test, so just the parameter interface is added.
class TouchOrder : public InputTest, public ::testing::WithParamInterface<OrderCase> {
 protected:
  void build(const std::vector<ListenerSpec>& specs) {
    std::map<std::string, Node*> nodes;
    for (const ListenerSpec& spec : specs) {
      TouchListener* listener = TouchListener::create();
      listener->setSwallowTouches(spec.swallows);
      const std::string name = spec.name;
      Node* node = nullptr;
      if (spec.fixedPriority == 0) {
        node = addNode(name, spec.parent.empty() ? nullptr : nodes.at(spec.parent), spec.z);
        node->setVisible(spec.visible);
        nodes[name] = node;
      }
      const Claim claim = spec.claim;
      listener->onTouchBegan = [this, name, claim, node](Touch*, Event*) {
        log.push_back(name + ".began");
        if (claim == Claim::IfOwnVisible) return node->isVisible();
        return claim == Claim::Always;
      };
      listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ".moved"); };
      listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ".ended"); };
      if (node)
        events()->addListenerWithSceneGraphPriority(listener, node);
      else
        events()->addListenerWithFixedPriority(listener, spec.fixedPriority);
    }
  }
};

Names withPhase(const Names& names, const std::string& phase) {
  Names out;
  for (const std::string& name : names) out.push_back(name + "." + phase);
  return out;
}

TEST_P(TouchOrder, DeliversInOrderToClaimers) {
  const OrderCase& row = GetParam();
  build(row.setUp);
  // Covering comes after build, so the listeners are registered but their scene is no longer on
  // top.
  if (row.covered) {
    Director::getInstance()->pushScene(Scene::create());
    Director::getInstance()->frame(1.0f / 60);
  }
  events()->touchBegan(Vec2(10, 10));
  EXPECT_EQ(log, withPhase(row.began, "began"));
  log.clear();
  events()->touchMoved(Vec2(11, 11));
  EXPECT_EQ(log, withPhase(row.claimers, "moved"));
  log.clear();
  events()->touchEnded(Vec2(11, 11));
  EXPECT_EQ(log, withPhase(row.claimers, "ended"));
}

ListenerSpec on(const std::string& name, const std::string& parent = "", int z = 0) {
  return ListenerSpec{name, parent, z, true, Claim::Always, true, 0};
}
ListenerSpec fixed(const std::string& name, int priority, bool swallows) {
  return ListenerSpec{name, "", 0, true, Claim::Always, swallows, priority};
}
// This helper and the two below change a copy, so they can wrap on() or fixed() inside a row.
ListenerSpec refusing(ListenerSpec spec) {
  spec.claim = Claim::Never;
  return spec;
}
ListenerSpec sharing(ListenerSpec spec) {
  spec.swallows = false;
  return spec;
}
ListenerSpec hidden(ListenerSpec spec, Claim claim) {
  spec.visible = false;
  spec.claim = claim;
  return spec;
}

// B is a child of P in two rows: when it refuses, P sees began too and gets the rest; when it
// claims and swallows, P sees nothing. S does not swallow, so the canvas at priority 1 shares the
// touch. Visibility is left to the callbacks: the hidden H still gets began and may refuse it
// there. Labels become test names, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchOrder,
    ::testing::Values(
        OrderCase{"ChildBeforeSwallowingLayer", {on("L"), on("K", "L")}, {"K"}, {"K"}, false},
        OrderCase{"RefusingButtonThenPopup", {on("P"), refusing(on("B", "P"))}, {"B", "P"}, {"P"}, false},
        OrderCase{"ClaimingButtonHidesPopup", {on("P"), on("B", "P")}, {"B"}, {"B"}, false},
        OrderCase{"NegativeZChildBeforeItsParent", {on("N"), on("C", "N", -1)}, {"C"}, {"C"}, false},
        OrderCase{"LaterSiblingOfEqualZFirst", {on("A", "", 5), on("B", "", 5)}, {"B"}, {"B"}, false},
        OrderCase{"SharedWithFixedCanvas",
                  {sharing(on("S")), fixed("canvas", 1, false)},
                  {"S", "canvas"},
                  {"S", "canvas"},
                  false},
        OrderCase{"FixedBelowZeroSwallowsFirst", {on("G"), fixed("F", -1, true)}, {"F"}, {"F"}, false},
        OrderCase{"HiddenSpriteRefusesByItsOwnFlag",
                  {on("next"), hidden(on("H"), Claim::IfOwnVisible)},
                  {"H", "next"},
                  {"next"},
                  false},
        OrderCase{"DispatcherIgnoresVisibility", {hidden(on("H"), Claim::Always)}, {"H"}, {"H"}, false},
        OrderCase{"CoveredSceneGetsNothing", {on("X")}, {}, {}, true}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.label); });

// Every listener refuses, since a claim by one that swallows would cut the walk short. Under
// parent, high (z 3) comes before the branch of low (z -1), where grandchild precedes low. Equal
// fixed priorities keep adding order too: fixed1, fixed1b, then fixed2.
TEST_F(InputTest, OwnListenersComeAfterEveryDescendantInAddingOrder) {
  Node* parent = addNode("parent");
  Node* low = addNode("low", parent, -1);
  Node* high = addNode("high", parent, 3);
  Node* grandchild = addNode("grandchild", low);
  events()->addListenerWithSceneGraphPriority(touchLogger("parent1", false), parent);
  events()->addListenerWithSceneGraphPriority(touchLogger("parent2", false), parent);
  events()->addListenerWithSceneGraphPriority(touchLogger("low", false), low);
  events()->addListenerWithSceneGraphPriority(touchLogger("high", false), high);
  events()->addListenerWithSceneGraphPriority(touchLogger("grandchild", false), grandchild);
  events()->addListenerWithFixedPriority(touchLogger("fixed2", false), 2);
  events()->addListenerWithFixedPriority(touchLogger("fixed1", false), 1);
  events()->addListenerWithFixedPriority(touchLogger("fixed-5", false), -5);
  events()->addListenerWithFixedPriority(touchLogger("fixed1b", false), 1);
  events()->touchBegan(Vec2(1, 1));
  EXPECT_EQ(log, (Names{"fixed-5.began", "high.began", "grandchild.began", "low.began", "parent1.began",
                        "parent2.began", "fixed1.began", "fixed1b.began", "fixed2.began"}));
}

}  // namespace
}  // namespace engine::test
