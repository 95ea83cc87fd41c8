/*
 * Composes node transforms up to, but not including, a root scene, and locates body origins within
 * nodes.
 */
#include "engine/physics/NodeFrame.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::physics {
namespace {
bool isSceneRoot(const Node* node) {
  // A scene nested under another node is not a root, so its transform still counts.
  return node->parent() == nullptr && dynamic_cast<const Scene*>(node) != nullptr;
}
}  // namespace

Affine parentToSceneSpace(const Node* node) {
  Affine transform = Affine::Identity;
  for (const Node* p = node->parent(); p && !isSceneRoot(p); p = p->parent()) {
    transform = transform.then(p->toParentTransform());
  }
  return transform;
}

Affine toSceneSpace(const Node* node) { return node->toParentTransform().then(parentToSceneSpace(node)); }

double angleOf(const Affine& transform) { return std::atan2(transform.b, transform.a); }

Vec2 bodyOriginInNode(const Node* node, const Vec2& anchorAtAttach) {
  const Size& size = node->contentSize();
  const Vec2& anchor = node->anchor();
  // With width 100, an anchor moved from 0.5 to 0.75 shifts the origin from x = 50 to 75.
  return Vec2((0.5f + anchor.x - anchorAtAttach.x) * size.width,
              (0.5f + anchor.y - anchorAtAttach.y) * size.height);
}

}  // namespace engine::physics
