#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"

namespace engine {

// Where a frame of `frame` pixels shows in a window of `window` pixels: scaled to fit with its
// aspect kept, centred, with bars on the remaining sides. Origin at the window's top-left.
struct FrameFit {
  float scale = 1.f;
  float left = 0.f;
  float top = 0.f;

  static FrameFit of(const Size& frame, const Size& window) {
    FrameFit fit;
    if (frame.width <= 0 || frame.height <= 0) return fit;
    fit.scale = std::min(window.width / frame.width, window.height / frame.height);
    fit.left = (window.width - frame.width * fit.scale) / 2;
    fit.top = (window.height - frame.height * fit.scale) / 2;
    return fit;
  }
  // A window point as a frame pixel (may lie outside the frame).
  Vec2 toFrame(const Vec2& window) const { return Vec2((window.x - left) / scale, (window.y - top) / scale); }
};

}  // namespace engine
