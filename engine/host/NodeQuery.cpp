/*
 * Finds and describes nodes of the running scene tree for the script commands. A NodeRef parsed
 * from script text is matched by findNode(), usually from the scene stageScene() picks; the other
 * functions then report the node's visibility, place or class. Nothing here changes the tree, and
 * the pointers returned are borrowed from it.
 */
#include "engine/host/NodeQuery.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/host/HostOptions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionScene.h"
#include "engine/scene/Scene.h"

namespace engine::host {

std::optional<NodeRef> NodeRef::parse(const std::string& text) {
  if (text.empty()) return std::nullopt;
  NodeRef ref;
  if (text[0] == '#') {
    auto tag = parseInteger(text.substr(1));
    // The range check comes before the narrowing cast, so "#3000000000" is refused instead of
    // wrapping to some other tag.
    if (!tag || *tag < INT32_MIN || *tag > INT32_MAX) return std::nullopt;
    ref.tag = static_cast<int>(*tag);
  } else {
    ref.name = text;
  }
  return ref;
}

// A tag, once set, decides alone; the name is compared only without one.
bool NodeRef::matches(const Node& node) const { return tag ? node.tag() == *tag : node.name() == name; }

std::string NodeRef::text() const { return tag ? "#" + std::to_string(*tag) : name; }

// Null when no scene is running, which findNode() accepts as a root.
Scene* stageScene() {
  Scene* running = Director::getInstance()->getRunningScene();
  if (auto* transition = dynamic_cast<TransitionScene*>(running); transition && transition->incoming())
    return transition->incoming();
  return running;
}

Node* findNode(Node* root, const NodeRef& ref, bool visibleOnly) {
  if (!root) return nullptr;
  // isShown() also climbs above root, so a match under a hidden ancestor is passed over and the
  // search goes on.
  if (ref.matches(*root) && (!visibleOnly || isShown(*root))) return root;
  for (Node* child : root->children()) {
    if (Node* found = findNode(child, ref, visibleOnly)) return found;
  }
  return nullptr;
}

bool isShown(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

Rect worldBox(const Node& node) {
  return node.toWorldTransform().applyToRect(Rect(Vec2(), node.contentSize()));
}

Vec2 worldPosition(const Node& node) {
  // A position is given in the parent's space, so the parent's transform applies, not the node's
  // own.
  return node.parent() ? node.parent()->toWorld(node.position()) : node.position();
}

std::string classOf(const Node& node) { return className(&node); }

bool classMatches(const Node& node, const std::string& wanted) {
  const std::string full = classOf(node);
  if (full == wanted) return true;
  size_t colon = full.rfind("::");
  // Only the part after the last "::" counts as a short name: "engine::Scene" matches "Scene", but
  // "a::b::C" does not match "b::C".
  return colon != std::string::npos && full.compare(colon + 2, std::string::npos, wanted) == 0;
}

namespace {
void dumpInto(const Node& node, int depth, std::vector<std::string>& out) {
  out.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + node.describe());
  for (const Node* child : node.children()) dumpInto(*child, depth + 1, out);
  // A transition keeps its scenes outside its tree; show the incoming one under it.
  if (auto* transition = dynamic_cast<const TransitionScene*>(&node); transition && transition->incoming())
    dumpInto(*transition->incoming(), depth + 1, out);
}
}  // namespace

std::vector<std::string> dumpTree(const Node& root) {
  std::vector<std::string> out;
  dumpInto(root, 0, out);
  return out;
}

std::string describeStage() {
  Scene* scene = stageScene();
  if (!scene) return "scene: none";
  std::string line = "scene: " + classOf(*scene);
  for (const Node* child : scene->children()) line += " " + classOf(*child);
  return line;
}

}  // namespace engine::host
