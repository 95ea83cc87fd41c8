/*
 * Converts between frame pixels, with y running down from the top, and design points, with y
 * running up. One uniform scale and the origin of the visible part define the mapping. init() sets
 * it to one to one, setDesignResolutionSize() replaces it, and both conversions read the result.
 */
#include "engine/runtime/View.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
Size defaultFrame(640, 960);
}  // namespace

View* View::create(const std::string& name) { return createWithFrame(name, defaultFrame); }

View* View::createWithFrame(const std::string& name, const Size& framePixels) {
  return createObject<View>(name, framePixels);
}

bool View::init(const std::string& name, const Size& framePixels) {
  // Frame sizes above zero keep scale_ above zero, which pixelToDesign() relies on when it
  // divides.
  if (framePixels.width <= 0 || framePixels.height <= 0) {
    logAt(LogLevel::Error, "View: frame %gx%g is empty", framePixels.width, framePixels.height);
    return false;
  }
  name_ = name;
  frame_ = framePixels;
  // Until a design resolution is set, one design point is one pixel.
  design_ = framePixels;
  visibleSize_ = framePixels;
  visibleOrigin_ = Vec2(0, 0);
  scale_ = 1.f;
  return true;
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
  if (width <= 0 || height <= 0) {
    logAt(LogLevel::Error, "View: design resolution %gx%g is empty", width, height);
    return;
  }
  // The larger ratio fills the frame and crops the other axis. A 640x960 frame with a 320x568
  // design gives ratios 2 and about 1.69, so the scale is 2, the visible size 320x480 and the
  // origin (0, 44).
  scale_ = std::max(frame_.width / width, frame_.height / height);
  design_ = Size(width, height);
  visibleSize_ = Size(frame_.width / scale_, frame_.height / scale_);
  visibleOrigin_ = Vec2((width - visibleSize_.width) / 2, (height - visibleSize_.height) / 2);
}

Vec2 View::pixelToDesign(const Vec2& pixel) const {
  // Subtracting from the frame height flips y. With that 320x568 design, pixel (0, 0) becomes (0,
  // 960 / 2 + 44) = (0, 524), the top of the visible part.
  return Vec2(pixel.x / scale_ + visibleOrigin_.x, (frame_.height - pixel.y) / scale_ + visibleOrigin_.y);
}

Vec2 View::designToPixel(const Vec2& design) const {
  return Vec2((design.x - visibleOrigin_.x) * scale_, frame_.height - (design.y - visibleOrigin_.y) * scale_);
}

void View::setDefaultFrameSize(const Size& framePixels) { defaultFrame = framePixels; }

Size View::defaultFrameSize() { return defaultFrame; }

}  // namespace engine
