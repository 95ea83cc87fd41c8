/*
 * Draws into a texture through a framebuffer that is made on demand and remade when the GL context
 * changes. The drawing and reading methods go through prepare(), which yields the renderer once a
 * framebuffer for the present context exists, or null, in which case the GL work is skipped. begin
 * and end push and pop that framebuffer as the renderer's target, with openBegins_ counting the
 * open pairs. Two notifications carry the content over a stay in the background: the pixels are
 * read back into texture_ on leaving and uploaded again on return.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageWriter.h"

namespace engine {
namespace {

const char* const kBackground = "event_come_to_background";
const char* const kForeground = "event_come_to_foreground";

// GL rows come bottom first; images keep the top row first.
std::vector<uint8_t> upright(const std::vector<uint8_t>& pixels, int width, int height) {
  std::vector<uint8_t> out(pixels.size());
  const size_t stride = static_cast<size_t>(width) * 4;
  for (int row = 0; row < height; ++row) {
    // With a height of 3, row 0 is copied to row 2, row 1 stays and row 2 goes to row 0.
    std::copy_n(&pixels[static_cast<size_t>(row) * stride], stride,
                &out[static_cast<size_t>(height - 1 - row) * stride]);
  }
  return out;
}

// Divides colour by alpha in place, with a / 2 added to round to nearest: colour 64 at alpha 128
// gives (16320 + 64) / 128 = 128. Alpha 0 would divide by zero and 255 changes nothing, so both
// are skipped. A colour above its alpha would pass 255 and wrap in the cast, hence the min.
void unpremultiply(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (size_t c = 0; c < 3; ++c) {
      rgba[i + c] = static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
    }
  }
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, DepthStencil depthStencil) {
  return createObject<RenderTexture>(width, height, format, depthStencil);
}

bool RenderTexture::init(int width, int height, PixelFormat, DepthStencil depthStencil) {
  if (width <= 0 || height <= 0) {
    logAt(LogLevel::Error, "render texture: size %d x %d is not positive", width, height);
    return false;
  }
  if (!Node::init()) return false;
  width_ = width;
  height_ = height;
  withStencil_ = depthStencil == DepthStencil::D24S8;
  Image* blank = Image::create();
  blank->adoptPixels(std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0),
                     width, height, true, true);
  texture_ = Texture::create(blank);
  if (!texture_) return false;
  Sprite* own = Sprite::create(texture_.get());
  if (!own) return false;
  // GL keeps the bottom row first, so without the flip the content would show upside down.
  own->setFlipY(true);
  sprite_ = own;
  addChild(own);
  // The result is ignored on purpose: without a renderer creation still succeeds, and later calls
  // try again.
  prepare();
  NotificationCenter* notifications = NotificationCenter::getInstance();
  notifications->addObserver(
      this, [this](Object*) { keepContent(); }, kBackground);
  notifications->addObserver(
      this, [this](Object*) { restoreContent(); }, kForeground);
  return true;
}

RenderTexture::~RenderTexture() {
  // The observers capture this, so they must be gone before the object is.
  NotificationCenter::getInstance()->removeAllObservers(this);
  // The renderer must not keep drawing into a framebuffer that is going away.
  while (openBegins_ > 0) end();
  // The framebuffer's names belong to a context that is gone, so it is abandoned before the
  // unique_ptr destroys it.
  if (target_ && targetEpoch_ != GlRenderer::contextEpoch()) target_->abandon();
}

GlRenderer* RenderTexture::prepare() {
  GlRenderer* renderer = GlRenderer::current();
  if (!renderer) {
    if (!warnedNoRenderer_) logAt(LogLevel::Warn, "render texture: no GL renderer, nothing is drawn");
    warnedNoRenderer_ = true;
    return nullptr;
  }
  if (target_ && targetEpoch_ == GlRenderer::contextEpoch()) return renderer;
  if (target_) target_->abandon();
  std::string error;
  target_ = Framebuffer::createOnTexture(renderer->textureHandle(texture_.get()), width_, height_,
                                         withStencil_, error);
  // Set even when creation failed; the null target_ alone makes the next call try again.
  targetEpoch_ = GlRenderer::contextEpoch();
  if (!target_) {
    logAt(LogLevel::Error, "render texture: %s", error.c_str());
    return nullptr;
  }
  return renderer;
}

void RenderTexture::begin() {
  // Counted before prepare, so a begin without a renderer still has its matching end.
  ++openBegins_;
  if (GlRenderer* renderer = prepare()) {
    renderer->pushTarget(*target_, Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)));
  }
}

void RenderTexture::begin(const RgbaF& clearColor) {
  begin();
  clear(clearColor);
}

void RenderTexture::end() {
  // An end without an open begin is ignored, so it cannot pop a target that someone else pushed.
  if (openBegins_ == 0) return;
  --openBegins_;
  if (GlRenderer* renderer = prepare()) renderer->popTarget();
}

void RenderTexture::clear(const RgbaF& color) {
  if (GlRenderer* renderer = prepare()) {
    // The texture holds premultiplied colour: (1, 0.5, 0, 0.5) is cleared to (0.5, 0.25, 0, 0.5).
    renderer->clearTarget(*target_, RgbaF(color.r * color.a, color.g * color.a, color.b * color.a, color.a));
  }
}

Image* RenderTexture::readImage() {
  std::vector<uint8_t> pixels;
  if (GlRenderer* renderer = prepare()) {
    pixels = upright(renderer->readPixels(*target_), width_, height_);
    unpremultiply(pixels);
  } else {
    // Without a renderer the caller gets a fully transparent image of the right size, not null.
    pixels.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  }
  Image* image = Image::create();
  image->adoptPixels(std::move(pixels), width_, height_, true, false);
  return image;
}

bool RenderTexture::save(const std::string& name, Alpha alpha) {
  std::string path = name;
  if (name.empty() || name[0] != '/') {
    const std::string& folder = files().writablePath();
    if (folder.empty()) {
      logAt(LogLevel::Error, "render texture: no writable folder to save %s in", name.c_str());
      return false;
    }
    // The slash is added only where the folder lacks one: "shot.png" in "/data/app" becomes
    // "/data/app/shot.png".
    path = folder + (folder.back() == '/' ? "" : "/") + name;
  }
  return writeImageFile(*readImage(), path, alpha);
}

// Must run while the context still exists, since the pixels come from the framebuffer.
void RenderTexture::keepContent() {
  GlRenderer* renderer = prepare();
  if (!renderer) return;
  // Kept as GL stores it, so uploading it again gives back the same texture.
  Image* saved = Image::create();
  saved->adoptPixels(renderer->readPixels(*target_), width_, height_, true, true);
  texture_->replacePixels(saved);
}

void RenderTexture::restoreContent() {
  // prepare has already rebuilt the framebuffer if the context changed; the handle returned here
  // is not needed.
  if (GlRenderer* renderer = prepare()) renderer->textureHandle(texture_.get());
}

}  // namespace engine
