#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::physics {

class PhysicsBody;
class PhysicsWorld;

// A scene with its physics world; the world dies with the scene.
Scene* createSceneWithPhysics();
// The scene's world, or null for a scene made without one.
PhysicsWorld* physicsWorld(const Scene* scene);

// Attaches the body to the node (null detaches, taking the body out of its world at once).
// The body joins the world of the node's scene while the node is on stage there; a node
// outside any physics scene keeps an inert body. Removing the node with clean-up, or its
// destruction, drops the body.
void setPhysicsBody(Node* node, PhysicsBody* body);
PhysicsBody* physicsBody(const Node* node);

// ((ax - 0.5) w, (ay - 0.5) h): the offset for a table measured from the anchor point instead
// of the content-box centre.
Vec2 anchorOffset(const Node* node);

}  // namespace engine::physics
