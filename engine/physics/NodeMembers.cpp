// The scene graph's own spelling of the physics calls: members on Node and Scene.
#include "engine/physics/NodeBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

void Node::setPhysicsBody(physics::PhysicsBody* body) { physics::setPhysicsBody(this, body); }

physics::PhysicsBody* Node::getPhysicsBody() const { return physics::physicsBody(this); }

Scene* Scene::createWithPhysics() { return physics::createSceneWithPhysics(); }

physics::PhysicsWorld* Scene::physicsWorld() const { return physics::physicsWorld(this); }

}  // namespace engine
