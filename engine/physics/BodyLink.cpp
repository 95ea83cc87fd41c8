#include "engine/physics/BodyLink.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"

namespace engine::physics {
namespace {
std::vector<BodyLink*>& registry() {
  // Outlives static destructors, as links may die with a director torn down at exit.
  static auto* links = new std::vector<BodyLink*>();
  return *links;
}
}  // namespace

BodyLink::BodyLink() = default;

BodyLink::~BodyLink() { cut(); }

bool BodyLink::init(Node* node, PhysicsBody* body) {
  if (!node || !body) return false;
  // Never dispatched: the listener only watches the node's life.
  CustomListener::init("physics.body-link", nullptr);
  node_ = node;
  body_ = body;
  registry().push_back(this);
  body->attachTo(node, this);
  return true;
}

void BodyLink::cut() {
  if (!node_) return;
  auto& links = registry();
  links.erase(std::remove(links.begin(), links.end(), this), links.end());
  node_ = nullptr;
  RefPtr<PhysicsBody> body = std::move(body_);
  if (body) body->detachFromNode();
}

const std::vector<BodyLink*>& BodyLink::all() { return registry(); }

BodyLink* BodyLink::find(const Node* node) {
  for (BodyLink* link : registry()) {
    if (link->node_ == node) return link;
  }
  return nullptr;
}

BodyLink* BodyLink::findByBody(const PhysicsBody* body) {
  for (BodyLink* link : registry()) {
    if (link->body_.get() == body) return link;
  }
  return nullptr;
}

}  // namespace engine::physics
