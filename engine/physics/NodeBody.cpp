/*
 * Ties bodies to nodes and worlds to scenes. A BodyLink held by the event dispatcher joins node
 * and body, and lookups go through its registry. Attaching first drops the links that either side
 * already has, then admits the body if the node is running in a scene with a world.
 */
#include "engine/physics/NodeBody.h"

#include "engine/input/EventDispatcher.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::physics {
namespace {
void dropLink(BodyLink* link) {
  // Removal from the dispatcher can release the last owner, so this reference keeps the link valid
  // until the end.
  RefPtr<BodyLink> keep(link);
  link->cut();
  Director::getInstance()->getEventDispatcher()->removeListener(link);
}
}  // namespace

Scene* createSceneWithPhysics() {
  Scene* scene = Scene::create();
  if (!scene) return nullptr;
  PhysicsWorld* world = PhysicsWorld::create(scene);
  if (!world) return nullptr;
  scene->setStepper(world);
  return scene;
}

PhysicsWorld* physicsWorld(const Scene* scene) {
  return scene ? dynamic_cast<PhysicsWorld*>(scene->stepper()) : nullptr;
}

void setPhysicsBody(Node* node, PhysicsBody* body) {
  if (!node) return;
  // Dropping the body's previous link may release its last other reference before the new link
  // takes it.
  RefPtr<PhysicsBody> keep(body);
  BodyLink* current = BodyLink::find(node);
  if (current && current->body() == body) return;
  if (current) dropLink(current);
  if (!body) return;
  // A body rides on one node at a time.
  if (BodyLink* previous = BodyLink::findByBody(body)) dropLink(previous);
  // Owned by the dispatcher alone, so dropping the node's listeners drops the link at once.
  BodyLink* link = new (std::nothrow) BodyLink();
  if (!link) return;
  if (!link->init(node, body)) {
    link->release();
    return;
  }
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(link, node);
  link->release();
  if (node->isRunning()) {
    if (PhysicsWorld* world = physicsWorld(node->scene())) world->admit(body);
  }
}

PhysicsBody* physicsBody(const Node* node) {
  BodyLink* link = BodyLink::find(node);
  return link ? link->body() : nullptr;
}

// An anchor of (0,0) on a 100 by 40 node gives (-50,-20).
Vec2 anchorOffset(const Node* node) {
  const Size& size = node->contentSize();
  const Vec2& anchor = node->anchor();
  return Vec2((anchor.x - 0.5f) * size.width, (anchor.y - 0.5f) * size.height);
}

}  // namespace engine::physics
