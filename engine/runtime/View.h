#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

enum class ResolutionPolicy { NoBorder };

// The device's frame (pixels) and the design resolution fitted to it.
class View : public Object {
 public:
  // The host's view: a window titled `name`, or the headless surface.
  static View* create(const std::string& name);
  static View* createWithFrame(const std::string& name, const Size& framePixels);
  bool init(const std::string& name, const Size& framePixels);

  const std::string& name() const { return name_; }
  const Size& getFrameSize() const { return frame_; }
  // NoBorder: s = max(frameW / w, frameH / h); visible size = frame / s, centred.
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return design_; }
  Size getWindowSize() const { return design_; }
  Size getVisibleSize() const { return visibleSize_; }
  Vec2 getVisibleOrigin() const { return visibleOrigin_; }
  float scale() const { return scale_; }
  // A frame pixel (origin top-left) as a world point in design units, and back.
  Vec2 pixelToDesign(const Vec2& pixel) const;
  Vec2 designToPixel(const Vec2& design) const;

  // The size the host reports for frames made by View::create (set by the host before launch).
  static void setDefaultFrameSize(const Size& framePixels);
  static Size defaultFrameSize();

 private:
  std::string name_;
  Size frame_;
  Size design_;
  Size visibleSize_;
  Vec2 visibleOrigin_;
  float scale_ = 1.f;
};

}  // namespace engine
