#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer painting its fill over Rect(0, 0, content size). The fill is paint, not opacity:
// the node's own colour and opacity start neutral, multiply the fill and cascade as usual.
class ColorLayer : public Layer {
 public:
  // Fill (0, 0, 0, 0), window-sized.
  static ColorLayer* create();
  static ColorLayer* create(const Rgba8& fill);
  static ColorLayer* create(const Rgba8& fill, float width, float height);
  bool init() override;
  bool initWithFill(const Rgba8& fill);
  bool initWithFill(const Rgba8& fill, float width, float height);

  void setFill(const Rgba8& fill) { fill_ = fill; }
  const Rgba8& fill() const { return fill_; }

  // Drawn after negative-z children, blended (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Rgba8 fill_{0, 0, 0, 0};
};

}  // namespace engine
