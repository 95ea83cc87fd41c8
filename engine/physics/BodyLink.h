#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Events.h"

namespace engine {
class Node;
}

namespace engine::physics {

class PhysicsBody;

// Ties a body to its node. It is registered as a listener bound to the node, so the node's
// clean-up and its destruction (which drop the node's listeners) drop the body with it.
class BodyLink : public CustomListener {
 public:
  BodyLink();
  ~BodyLink() override;
  bool init(Node* node, PhysicsBody* body);

  Node* node() const { return node_; }
  PhysicsBody* body() const { return body_.get(); }
  // Unties the body now (also done when the link dies).
  void cut();

  // Every live link in the order they were made.
  static const std::vector<BodyLink*>& all();
  static BodyLink* find(const Node* node);
  static BodyLink* findByBody(const PhysicsBody* body);

 private:
  Node* node_ = nullptr;
  RefPtr<PhysicsBody> body_;
};

}  // namespace engine::physics
