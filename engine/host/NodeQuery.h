#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::host {

// A node as scripts name it: "NAME", or "#TAG" for a tag.
struct NodeRef {
  std::string name;
  std::optional<int> tag;

  // "#12" is tag 12; any other non-empty text is a name. "#" alone or "#x" is refused.
  static std::optional<NodeRef> parse(const std::string& text);
  bool matches(const Node& node) const;
  std::string text() const;
};

// The scene scripts look at: a transition's incoming scene while one runs, else the running one.
Scene* stageScene();

// First match in pre-order, children in draw order; the root itself included.
Node* findNode(Node* root, const NodeRef& ref, bool visibleOnly = false);
// The node and every ancestor are visible.
bool isShown(const Node& node);
// The node's own rectangle in world space.
Rect worldBox(const Node& node);
// The anchor point in world space (the position as the parent places it).
Vec2 worldPosition(const Node& node);

// Demangled class name, and whether `wanted` names it (fully, or without its namespaces).
std::string classOf(const Node& node);
bool classMatches(const Node& node, const std::string& wanted);

// One line a node, two spaces a level, pre-order, children in draw order.
std::vector<std::string> dumpTree(const Node& root);
// "scene: CLASS [CHILD ...]" for the scene on stage.
std::string describeStage();

}  // namespace engine::host
