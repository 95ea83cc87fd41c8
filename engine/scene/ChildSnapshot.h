#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// A retained copy of a child list, so hooks, clean-up and drawing can walk it while the
// callbacks they run add or remove children.
class ChildSnapshot {
 public:
  explicit ChildSnapshot(const std::vector<Node*>& children) : nodes_(children) {
    for (Node* node : nodes_) node->retain();
  }
  ~ChildSnapshot() {
    for (Node* node : nodes_) node->release();
  }
  ChildSnapshot(const ChildSnapshot&) = delete;
  ChildSnapshot& operator=(const ChildSnapshot&) = delete;

  std::vector<Node*>::const_iterator begin() const { return nodes_.begin(); }
  std::vector<Node*>::const_iterator end() const { return nodes_.end(); }

 private:
  std::vector<Node*> nodes_;
};

}  // namespace engine
