#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Texture.h"

namespace engine {

// Textures of picture files, keyed by the resolved full path. Owned by the director.
// Loading is synchronous and never fails: a missing or unreadable picture logs one Error and
// yields the shared placeholder, which is not cached under the path.
class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  Texture* load(const std::string& path);
  // The cached texture or null; never loads.
  Texture* find(const std::string& path) const;
  // Drops every texture nobody but the cache holds.
  void removeUnused();
  // Drop only the cache's reference; users keep drawing the texture.
  void remove(Texture* texture);
  void remove(const std::string& path);
  void clear();
  void removeUnusedTextures() { removeUnused(); }
  void removeTextureForKey(const std::string& path) { remove(path); }
  size_t size() const { return textures_.size(); }
  Texture* placeholder();

 private:
  std::map<std::string, RefPtr<Texture>> textures_;
  RefPtr<Texture> placeholder_;
};

}  // namespace engine
