#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace engine::physics {

// The world works in its scene's own space: the node-to-scene transform without the scene's
// own position and scale, so a scene moved by a transition carries its bodies undisturbed.
Affine toSceneSpace(const Node* node);
// The space a node's position is given in (identity for a child of the scene or a root).
Affine parentToSceneSpace(const Node* node);
// Counter-clockwise angle in radians of the transform's x axis.
double angleOf(const Affine& transform);

// Where a body's origin sits in node space: the content-box centre, moved by the anchor change
// since the body was attached.
Vec2 bodyOriginInNode(const Node* node, const Vec2& anchorAtAttach);

}  // namespace engine::physics
