#include "engine/anim/ArmatureRegistry.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TextureCache.h"

namespace engine::anim {

ArmatureRegistry& ArmatureRegistry::instance() {
  // Never destroyed at exit: its textures must not outlive the renderer; shutdown calls clear().
  static auto* registry = new ArmatureRegistry();
  return *registry;
}

bool ArmatureRegistry::registerFile(const std::string& path) {
  if (isRegistered(path)) return true;
  std::string text;
  if (!files().exists(path) || !files().readFile(path, text)) {
    logAt(LogLevel::Error, "animation file %s cannot be read", path.c_str());
    return false;
  }
  auto data = std::make_shared<ArmatureData>();
  std::string error;
  if (!parseArmature(text, *data, error)) {
    logAt(LogLevel::Error, "animation file %s is broken: %s", path.c_str(), error.c_str());
    return false;
  }
  // A missing picture is logged here, once, by the cache.
  Texture* texture = Director::getInstance()->getTextureCache()->load(data->texturePath);
  byPath_[path] = Entry{std::move(data), RefPtr<Texture>(texture), ++registrations_};
  return true;
}

void ArmatureRegistry::forgetFile(const std::string& path) { byPath_.erase(path); }

const ArmatureRegistry::Entry* ArmatureRegistry::entryFor(const std::string& name) const {
  const Entry* found = nullptr;
  for (const auto& [path, entry] : byPath_) {
    if (entry.data->name == name && (!found || entry.order > found->order)) found = &entry;
  }
  return found;
}

std::shared_ptr<const ArmatureData> ArmatureRegistry::find(const std::string& name) const {
  const Entry* entry = entryFor(name);
  return entry ? entry->data : nullptr;
}

Texture* ArmatureRegistry::textureOf(const std::string& name) const {
  const Entry* entry = entryFor(name);
  return entry ? entry->texture.get() : nullptr;
}

void ArmatureRegistry::clear() { byPath_.clear(); }

}  // namespace engine::anim
