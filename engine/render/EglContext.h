#pragma once

#include <memory>
#include <string>

namespace engine {

// A GLES2 context on an EGL surfaceless display (Mesa's CPU rasteriser when there is no GPU),
// current on the calling thread for its lifetime. Drawing goes into framebuffer objects.
class EglContext {
 public:
  // Null when it cannot be made; `error` then names the missing piece.
  static std::unique_ptr<EglContext> createHeadless(std::string& error);
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

 private:
  EglContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
