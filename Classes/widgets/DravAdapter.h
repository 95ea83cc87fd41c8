#pragma once

#include "engine/core/Object.h"

namespace engine {
class MenuItem;
class Node;
}  // namespace engine

// Hands a grid view one menu item per index; the grid retains its adapter.
class DravAdapter : public engine::Object {
 public:
  ~DravAdapter() override = default;
  virtual int getCount() = 0;
  virtual bool isEmpty() = 0;
  virtual float getItemWidth() = 0;
  virtual float getItemHeight() = 0;
  // No adapter reuses `reusable` or looks at `parent`.
  virtual engine::MenuItem* getView(int index, engine::MenuItem* reusable, engine::Node* parent) = 0;
};
