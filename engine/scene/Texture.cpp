/*
 * Knows a picture's size from creation but holds its pixels only while needed. A texture made from
 * an image copies and premultiplies at once; one made from a file takes just the size from the
 * header, and pixels() decodes the body later. releasePixels drops that copy, while replacePixels
 * swaps in new content and raises the revision. One destroy hook, shared by all textures, runs as
 * each of them dies.
 */
#include "engine/scene/Texture.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/PictureCodec.h"

namespace engine {
namespace {

Texture::DestroyHook& destroyHook() {
  static Texture::DestroyHook hook;
  return hook;
}

}  // namespace

Texture* Texture::create(Image* image) { return createObject<Texture>(image); }

Texture* Texture::createFromFile(const std::string& fullPath) {
  return createObjectWith<Texture>(&Texture::initFromFile, fullPath);
}

Texture* Texture::createPlaceholder() { return createObjectWith<Texture>(&Texture::initPlaceholder); }

Texture::Texture() = default;

Texture::~Texture() {
  const DestroyHook& hook = destroyHook();
  // Runs before any member is torn down, so the hook can still read gpuHandle().
  if (hook) hook(*this);
  if (pixels_) pixels_->release();
}

bool Texture::init(Image* image) {
  if (!image || image->isEmpty()) return false;
  std::vector<uint8_t> rgba(image->data(), image->data() + image->dataLength());
  if (!image->isPremultiplied()) premultiplyAlpha(rgba);
  pixels_ = new Image();
  pixels_->adoptPixels(std::move(rgba), image->width(), image->height(), image->hasAlpha(), true);
  width_ = image->width();
  height_ = image->height();
  return true;
}

bool Texture::initFromFile(const std::string& fullPath) {
  std::vector<uint8_t> bytes;
  PictureInfo info;
  if (!readWholeFile(fullPath, bytes) || !readPictureInfo(bytes.data(), bytes.size(), info)) return false;
  path_ = fullPath;
  width_ = info.width;
  height_ = info.height;
  return true;
}

bool Texture::initPlaceholder() {
  placeholder_ = true;
  pixels_ = new Image();
  return true;
}

const Image* Texture::pixels() {
  if (pixels_) return pixels_;
  pixels_ = new Image();
  if (path_.empty() || decodeFailed_) return pixels_;
  std::vector<uint8_t> bytes;
  PictureInfo info;
  std::vector<uint8_t> rgba;
  // The header said the file was fine; a broken body still must not take the game down.
  if (!readWholeFile(path_, bytes) || !decodePicture(bytes.data(), bytes.size(), info, rgba) ||
      info.width != width_ || info.height != height_) {
    // Also reached when the file's size no longer matches the one read at creation. The flag is
    // kept apart from pixels_, so after releasePixels a new call returns an empty image without
    // reading the file or logging again.
    decodeFailed_ = true;
    logAt(LogLevel::Error, "cannot load picture: %s", path_.c_str());
    return pixels_;
  }
  premultiplyAlpha(rgba);
  pixels_->adoptPixels(std::move(rgba), info.width, info.height, info.hasAlpha, true);
  return pixels_;
}

void Texture::releasePixels() {
  // Pictures made from images have nothing to decode them again from.
  if (path_.empty() || !pixels_) return;
  pixels_->release();
  pixels_ = nullptr;
}

void Texture::replacePixels(Image* premultipliedImage) {
  if (!premultipliedImage) return;
  // Retained before the old image is released, as both may be the same object.
  premultipliedImage->retain();
  if (pixels_) pixels_->release();
  pixels_ = premultipliedImage;
  width_ = premultipliedImage->width();
  height_ = premultipliedImage->height();
  ++revision_;
}

void Texture::setDestroyHook(DestroyHook hook) { destroyHook() = std::move(hook); }

}  // namespace engine
