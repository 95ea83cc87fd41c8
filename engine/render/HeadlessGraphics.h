#pragma once

#include <memory>
#include <string>

#include "engine/render/EglContext.h"
#include "engine/render/GlRenderer.h"

namespace engine {

// What a host without a window draws with: a surfaceless GLES2 context and a renderer whose
// frame has the device's pixel size. Install it with Director::setRenderer(&renderer()); take
// it out again (or destroy the director first) before this goes.
class HeadlessGraphics {
 public:
  // Null when no context can be made; `error` names the missing piece.
  static std::unique_ptr<HeadlessGraphics> create(int frameWidth, int frameHeight, std::string& error);
  ~HeadlessGraphics();
  HeadlessGraphics(const HeadlessGraphics&) = delete;
  HeadlessGraphics& operator=(const HeadlessGraphics&) = delete;

  GlRenderer& renderer() { return *renderer_; }
  // PNG of the frame just drawn; "" on success, else why not.
  std::string writeScreenshot(const std::string& path) { return renderer_->writeScreenshot(path); }

 private:
  HeadlessGraphics() = default;
  std::unique_ptr<EglContext> context_;
  std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace engine
