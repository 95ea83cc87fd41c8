/*
 * Maps resolved paths to retained textures, so different spellings that resolve to one file share
 * a texture. load falls back to the placeholder, which is made once on demand; the removal calls
 * drop map entries and leave the placeholder alone.
 */
#include "engine/scene/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& path) {
  const std::string full = files().fullPath(path);
  if (!full.empty()) {
    auto it = textures_.find(full);
    if (it != textures_.end()) return it->second.get();
    if (Texture* texture = Texture::createFromFile(full)) {
      textures_.emplace(full, texture);
      return texture;
    }
  }
  logAt(LogLevel::Error, "cannot load picture: %s", path.c_str());
  return placeholder();
}

Texture* TextureCache::find(const std::string& path) const {
  const std::string full = files().fullPath(path);
  // load stores only non-empty keys, so a path that resolves to an empty string gives null.
  auto it = textures_.find(full);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the map's own reference.
    if (it->second->refCount() == 1) {
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::remove(Texture* texture) {
  // The map is keyed by path, so finding a texture by pointer takes a full scan.
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.get() == texture) {
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::remove(const std::string& path) {
  const std::string full = files().fullPath(path);
  if (!full.empty()) textures_.erase(full);
}

void TextureCache::clear() { textures_.clear(); }

Texture* TextureCache::placeholder() {
  if (!placeholder_) placeholder_ = RefPtr<Texture>(Texture::createPlaceholder());
  return placeholder_.get();
}

}  // namespace engine
