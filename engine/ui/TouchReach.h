#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace engine::ui {

// A node that limits where its descendants can be touched: clipping panels and scroll views.
class TouchClip {
 public:
  virtual ~TouchClip() = default;
  virtual bool clipsTouches() const = 0;
};

// The point lies in the node's box (0, 0)…(w, h), borders included; a 0 × 0 node holds nothing.
bool boxContains(const Node* node, const Vec2& world);
// The node is running in the running scene, and it and every ancestor are visible.
bool shownInRunningScene(const Node* node);
// Every ancestor that clips touches holds the point in its box.
bool insideClippingAncestors(const Node* node, const Vec2& world);
// Every ancestor that is a widget is enabled.
bool widgetAncestorsEnabled(const Node* node);

}  // namespace engine::ui
