#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where its stencil draws (or, inverted, only where it does not).
// The stencil is retained but is no child: it is placed in this node's space as if it were
// one, never drawn in colour, and enters and exits with this node. Nested clips intersect.
class ClipNode : public Node {
 public:
  static ClipNode* create();
  static ClipNode* create(Node* stencil);
  bool init() override;
  bool init(Node* stencil);
  ~ClipNode() override;

  void setStencil(Node* stencil);
  Node* stencil() const { return stencil_; }
  // 1 (the default) counts every drawn stencil pixel; below 1 only pixels with alpha above it.
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  float alphaThreshold() const { return alphaThreshold_; }
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }

  void visit(Renderer& renderer, const Affine& parentToWorld) override;
  using Node::visit;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  void cleanup() override;

 private:
  Node* stencil_ = nullptr;
  float alphaThreshold_ = 1.f;
  bool inverted_ = false;
};

}  // namespace engine
