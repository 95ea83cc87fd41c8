#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Image;

// One picture for drawing: RGBA8888, premultiplied alpha, 1 pixel = 1 point, clamp-to-edge.
// A texture read from a file knows its size from the header; its pixels are decoded the
// first time the renderer asks for them.
class Texture : public Object {
 public:
  // From an image (copied and premultiplied), outside the cache; null for a null or empty image.
  static Texture* create(Image* image);
  // A texture of a picture file at a resolved path; null when the header is unreadable.
  static Texture* createFromFile(const std::string& fullPath);
  // The transparent 0 x 0 stand-in for pictures that cannot be loaded.
  static Texture* createPlaceholder();
  Texture();
  ~Texture() override;
  bool init(Image* image);
  bool initFromFile(const std::string& fullPath);
  bool initPlaceholder();

  Size size() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  bool isPremultiplied() const { return premultiplied_; }
  bool isPlaceholder() const { return placeholder_; }
  // The resolved file path ("" for textures made from images).
  const std::string& path() const { return path_; }

  // Linear filtering when true (the default), nearest when false.
  void setSmooth(bool smooth) { smooth_ = smooth; }
  bool isSmooth() const { return smooth_; }

  // Premultiplied pixels, rows top first, decoded on first use and kept until released. A
  // file that fails to decode logs once and yields an empty image (nothing is drawn).
  const Image* pixels();
  // Frees the decoded copy (after upload); the next pixels() call decodes again.
  void releasePixels();
  // Replaces the content (render targets, restored contexts); bumps the revision.
  void replacePixels(Image* premultipliedImage);
  // Changes whenever the pixels change, so the renderer knows to upload again.
  uint64_t revision() const { return revision_; }

  // A slot for the renderer's handle (0 = none), and a hook it installs that every dying
  // texture calls, so it can free what it keeps for it.
  uint32_t gpuHandle() const { return gpuHandle_; }
  void setGpuHandle(uint32_t handle) { gpuHandle_ = handle; }
  using DestroyHook = std::function<void(Texture& texture)>;
  static void setDestroyHook(DestroyHook hook);

 private:
  std::string path_;
  int width_ = 0;
  int height_ = 0;
  bool premultiplied_ = true;
  bool placeholder_ = false;
  bool smooth_ = true;
  bool decodeFailed_ = false;
  Image* pixels_ = nullptr;
  uint64_t revision_ = 1;
  uint32_t gpuHandle_ = 0;
};

}  // namespace engine
