/*
 * Defines the shared constants and the two longer Affine operations, bounding a transformed
 * rectangle and inverting a transform.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

const Vec2 Vec2::Zero{0.f, 0.f};
const Size Size::Zero{0.f, 0.f};
const Rect Rect::Zero{0.f, 0.f, 0.f, 0.f};
const Affine Affine::Identity{};

Rect Affine::applyToRect(const Rect& r) const {
  const float x0 = r.minX(), x1 = r.maxX(), y0 = r.minY(), y1 = r.maxY();
  // Under rotation or a flip any corner can become an extreme, so all four are mapped.
  const Vec2 corners[4] = {apply({x0, y0}), apply({x1, y0}), apply({x0, y1}), apply({x1, y1})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

Affine Affine::inverted() const {
  const float det = a * d - b * c;
  if (det == 0.f) return Affine{0.f, 0.f, 0.f, 0.f, 0.f, 0.f};
  const float inv = 1.f / det;
  Affine r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Undoes the translation through the inverted linear part: a = d = 2 and tx = 10 give det 4 and
  // tx = −2 · 10 · 0.25 = −5, so 3 goes to 16 and back to 3.
  r.tx = (c * ty - d * tx) * inv;
  r.ty = (b * tx - a * ty) * inv;
  return r;
}

}  // namespace engine
