/*
 * Finds a node in a tree by name or by tag. Both searches share one recursive walk that takes the
 * test as a function, tries a node before its children and stops at the first match.
 */
#include "engine/ui/WidgetSearch.h"

#include <functional>

namespace engine::ui {
namespace {

Node* findFirst(Node* node, const std::function<bool(const Node*)>& matches) {
  if (!node) return nullptr;
  if (matches(node)) return node;
  for (Node* child : node->children()) {
    if (Node* found = findFirst(child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

Node* findByName(Node* root, const std::string& name) {
  if (name.empty()) return nullptr;
  return findFirst(root, [&name](const Node* node) { return node->name() == name; });
}

Node* findByTag(Node* root, int tag) {
  if (tag == -1) return nullptr;
  return findFirst(root, [tag](const Node* node) { return node->tag() == tag; });
}

}  // namespace engine::ui
