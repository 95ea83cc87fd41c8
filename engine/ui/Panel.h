#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TouchReach.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A box: an optional fill colour at its own opacity, an optional picture stretched over the
// box, and optional clipping of its children to its axis-aligned world box.
class Panel : public Widget, public TouchClip {
 public:
  static Panel* create();
  bool init() override;

  void setBackgroundColor(const Rgb8& color);
  void clearBackgroundColor();
  bool hasBackgroundColor() const { return hasFill_; }
  const Rgb8& backgroundColor() const { return fillColor_; }
  // 0…255; multiplied by the node's displayed opacity when drawn.
  void setBackgroundOpacity(int opacity);
  uint8_t backgroundOpacity() const { return fillOpacity_; }
  // "" removes the picture.
  void setPicture(const std::string& path);
  const std::string& picture() const { return picturePath_; }

  void setClipping(bool clipping) { clipping_ = clipping; }
  bool isClipping() const { return clipping_; }
  // Drawing and touches are clipped alike.
  bool clipsTouches() const override { return isClipping(); }

  void setContentSize(const Size& size) override;
  void visit(Renderer& renderer, const Affine& parentToWorld) override;

 private:
  void refreshFill();
  void fitPicture();

  bool hasFill_ = false;
  Rgb8 fillColor_ = Rgb8::Black;
  uint8_t fillOpacity_ = 255;
  bool clipping_ = false;
  std::string picturePath_;
  RefPtr<ColorLayer> fill_;
  RefPtr<Sprite> picture_;
};

}  // namespace engine::ui
