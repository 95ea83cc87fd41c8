#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// An offscreen colour target: a framebuffer object with an RGBA8 colour texture (owned unless
// borrowed) and, when asked, an 8-bit stencil (packed with 24-bit depth where the driver has it).
class Framebuffer {
 public:
  // Null (with `error`) when the driver refuses the combination.
  static std::unique_ptr<Framebuffer> create(int width, int height, bool withStencil, std::string& error);
  // Draws into an existing texture of that size, which stays its owner's.
  static std::unique_ptr<Framebuffer> createOnTexture(uint32_t texture, int width, int height,
                                                      bool withStencil, std::string& error);
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  uint32_t handle() const { return framebuffer_; }
  uint32_t colorTexture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool hasStencil() const { return stencil_ != 0; }
  // Forgets the GL names without deleting them (their context is gone).
  void abandon() { framebuffer_ = texture_ = stencil_ = 0; }

 private:
  Framebuffer() = default;
  bool attach(bool withStencil, std::string& error);

  uint32_t framebuffer_ = 0;
  uint32_t texture_ = 0;
  bool ownsTexture_ = false;
  uint32_t stencil_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
