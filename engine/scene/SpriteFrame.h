#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Texture.h"

namespace engine {

// A texture (retained, may be null) and a rectangle of it in the texture's points, origin
// at the picture's top-left, y downwards.
class SpriteFrame : public Object {
 public:
  // No texture and a zero rectangle.
  static SpriteFrame* create();
  // Loads through the texture cache (the placeholder when the picture is missing).
  static SpriteFrame* create(const std::string& path, const Rect& rect);
  static SpriteFrame* create(Texture* texture, const Rect& rect);
  bool init() { return true; }
  bool init(Texture* texture, const Rect& rect);

  Texture* texture() const { return texture_.get(); }
  const Rect& rect() const { return rect_; }
  Size size() const { return rect_.size; }

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
};

}  // namespace engine
