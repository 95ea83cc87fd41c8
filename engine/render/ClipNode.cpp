/*
 * Draws its children through a mask made by visiting a separate stencil node. The stencil is not
 * in the child list, so Node's own traversal does not reach it; each lifecycle callback is
 * therefore forwarded here by hand, as is the visit.
 */
#include "engine/render/ClipNode.h"

#include "engine/scene/Renderer.h"

namespace engine {

ClipNode* ClipNode::create() { return createObject<ClipNode>(); }

ClipNode* ClipNode::create(Node* stencil) { return createObject<ClipNode>(stencil); }

bool ClipNode::init() { return Node::init(); }

bool ClipNode::init(Node* stencil) {
  if (!Node::init()) return false;
  setStencil(stencil);
  return true;
}

ClipNode::~ClipNode() {
  if (stencil_) stencil_->release();
}

// The new stencil is retained before the old one goes. On a running node the swap also replays the
// lifecycle: the old stencil exits, and the new one enters and catches up with the finished
// transition if this node is past it.
void ClipNode::setStencil(Node* stencil) {
  if (stencil == stencil_) return;
  if (stencil) stencil->retain();
  if (stencil_) {
    if (stencil_->isRunning()) {
      stencil_->onExitTransitionDidStart();
      stencil_->onExit();
    }
    stencil_->release();
  }
  stencil_ = stencil;
  if (stencil_ && isRunning()) {
    stencil_->onEnter();
    if (hasFinishedEntering()) stencil_->onEnterTransitionDidFinish();
  }
}

void ClipNode::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!isVisible() || scaleX() == 0.f || scaleY() == 0.f) return;
  // Without a stencil nothing is marked: only an inverted clip shows its children.
  const bool masked = renderer.beginMaskShape(alphaThreshold_);
  if (masked) {
    // Same transform the children get: this node's own, then the parent's.
    if (stencil_) stencil_->visit(renderer, toParentTransform().then(parentToWorld));
    renderer.beginMaskedContent(inverted_);
  }
  Node::visit(renderer, parentToWorld);
  if (masked) renderer.endMask();
}

void ClipNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void ClipNode::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClipNode::onExitTransitionDidStart() {
  // Exit callbacks reach the stencil before the node, the reverse of entering.
  if (stencil_) stencil_->onExitTransitionDidStart();
  Node::onExitTransitionDidStart();
}

void ClipNode::onExit() {
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  Node::onExit();
}

void ClipNode::cleanup() {
  if (stencil_) stencil_->cleanup();
  Node::cleanup();
}

}  // namespace engine
