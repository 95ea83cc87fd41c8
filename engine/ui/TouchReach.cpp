/*
 * Answers whether a touch at a world point can reach a node, by testing the node's own box and by
 * walking up its parents for visibility, clipping and enabled state. The tests keep no state and
 * can be asked in any order.
 */
#include "engine/ui/TouchReach.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

bool boxContains(const Node* node, const Vec2& world) {
  const Size& size = node->contentSize();
  // Borders count as inside, so without this test an empty box could still hold its own corner
  // point.
  if (size.width <= 0.f || size.height <= 0.f) return false;
  return Rect(0.f, 0.f, size.width, size.height).contains(node->toLocal(world));
}

bool shownInRunningScene(const Node* node) {
  if (!node->isRunning()) return false;
  Scene* running = Director::getInstance()->getRunningScene();
  if (!running || node->scene() != running) return false;
  for (const Node* at = node; at; at = at->parent()) {
    if (!at->isVisible()) return false;
  }
  return true;
}

bool insideClippingAncestors(const Node* node, const Vec2& world) {
  for (const Node* at = node->parent(); at; at = at->parent()) {
    const auto* clip = dynamic_cast<const TouchClip*>(at);
    if (clip && clip->clipsTouches() && !boxContains(at, world)) return false;
  }
  return true;
}

// Starts at the parent: the node's own flag is left to the caller, as Widget::canClaimAt does.
bool widgetAncestorsEnabled(const Node* node) {
  for (const Node* at = node->parent(); at; at = at->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(at);
    if (widget && !widget->isEnabled()) return false;
  }
  return true;
}

}  // namespace engine::ui
