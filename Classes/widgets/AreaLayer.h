#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

// Dims one area of its parent with a translucent black panel, sized to a stored
// rectangle or to a stored node.
class AreaLayer : public engine::Layer {
 public:
  static AreaLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  void setRect(const engine::Rect& rect) { rect_ = rect; }
  void setNode(engine::Node* node) { node_ = node; }
  void AddRectLayerToParent(engine::Node* parent, int z);
  void AddNodeLayerToParent(engine::Node* parent, int z);

 private:
  engine::Rect rect_;
  engine::Node* node_ = nullptr;  // not owned
};
