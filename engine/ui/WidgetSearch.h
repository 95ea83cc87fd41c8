#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine::ui {

// Depth-first, pre-order over every node below and including the root (children in draw
// order, a scroll view's inner container included); the first match wins, null when absent.
// "" and -1 are the unset name and tag and find nothing.
Node* findByName(Node* root, const std::string& name);
Node* findByTag(Node* root, int tag);

// The same, cast to a widget type: null when absent or of another type.
template <typename T>
T* findWidget(Node* root, const std::string& name) {
  return dynamic_cast<T*>(findByName(root, name));
}

}  // namespace engine::ui
