#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Framebuffer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class GlRenderer;

enum class PixelFormat { RGBA8888 };
enum class DepthStencil { None, D24S8 };

// A texture drawn into: w x h pixels, one per point, starting fully transparent. As a node it
// is 0 x 0 with anchor (0, 0); its own sprite (a child, flipped so the content is upright) is
// centred on its position. Drawing between begin and end lands at once, with 1 unit = 1 pixel
// from the lower-left corner; pairs nest. Works without ever joining a scene.
class RenderTexture : public Node {
 public:
  // Null for a non-positive size.
  static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                               DepthStencil depthStencil = DepthStencil::None);
  using Node::init;
  bool init(int width, int height, PixelFormat format, DepthStencil depthStencil);
  ~RenderTexture() override;

  void begin();
  // begin, then clear.
  void begin(const RgbaF& clearColor);
  void end();
  // Every pixel at once (straight colour, stored premultiplied), inside or outside a pair.
  void clear(const RgbaF& color);

  Sprite* sprite() const { return sprite_.get(); }
  Texture* texture() const { return texture_.get(); }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }

  // The content, rows top first (upright), straight alpha; autoreleased.
  Image* readImage();
  // Format by extension as for images; a relative name goes into the writable folder.
  bool save(const std::string& name, Alpha alpha);

 private:
  // The renderer to draw with, the framebuffer made (again) for its context; null without GL.
  GlRenderer* prepare();
  void keepContent();
  void restoreContent();

  int width_ = 0;
  int height_ = 0;
  bool withStencil_ = false;
  RefPtr<Texture> texture_;
  RefPtr<Sprite> sprite_;
  std::unique_ptr<Framebuffer> target_;
  uint64_t targetEpoch_ = 0;
  int openBegins_ = 0;
  bool warnedNoRenderer_ = false;
};

}  // namespace engine
