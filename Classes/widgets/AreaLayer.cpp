/*
 * Lays a half-transparent black panel over an area, given either as a rectangle or as a node to
 * copy. Both methods size and place this layer, then add it to the parent.
 */
#include "widgets/AreaLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/ColorLayer.h"

namespace {
// An alpha of 180 out of 255 covers about 71 percent, so what lies below still shows through.
const engine::Rgba8 kDim(0, 0, 0, 180);
}

AreaLayer* AreaLayer::create() { return engine::createObject<AreaLayer>(); }

bool AreaLayer::init() { return engine::Layer::init(); }
void AreaLayer::onEnter() { engine::Layer::onEnter(); }
void AreaLayer::onExit() { engine::Layer::onExit(); }

void AreaLayer::AddRectLayerToParent(engine::Node* parent, int z) {
  addChild(engine::ColorLayer::create(kDim, rect_.size.width, rect_.size.height));
  setAnchorIgnored(false);
  setContentSize(rect_.size);
  setPosition(rect_.origin);
  engine::log("m_rRect---------->%f  %f", rect_.origin.x, rect_.origin.y);
  // Anchored at its lower left corner, so the rectangle's origin is that corner.
  setAnchor(engine::Vec2(0, 0));
  if (parent) parent->addChild(this, z);
}

void AreaLayer::AddNodeLayerToParent(engine::Node* parent, int z) {
  // Without a node there is nothing to size the panel to.
  if (!node_) {
    engine::logAt(engine::LogLevel::Warn, "AreaLayer: no node set");
    return;
  }
  const engine::Size size = node_->contentSize();
  addChild(engine::ColorLayer::create(kDim, size.width, size.height));
  setContentSize(size);
  // Sharing the node's anchor and position makes the panel cover it, provided both have the same
  // parent and the node is not scaled.
  setAnchor(node_->anchor());
  setPosition(node_->position());
  setAnchorIgnored(false);
  if (parent) parent->addChild(this, z);
}
