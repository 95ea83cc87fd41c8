#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/ArmatureData.h"
#include "engine/core/Object.h"
#include "engine/scene/Texture.h"

namespace engine::anim {

// The armatures read from animation files, by name. Main thread only.
class ArmatureRegistry {
 public:
  static ArmatureRegistry& instance();

  // Reads the file (relative to the resources root), registers its armature and loads its
  // texture. The same path again does nothing; a broken file is logged and registers nothing.
  // True when the armature is registered afterwards.
  bool registerFile(const std::string& path);
  // Forgets the armature of that path and lets go of its texture; armatures already made keep
  // their data. A path never registered does nothing.
  void forgetFile(const std::string& path);
  bool isRegistered(const std::string& path) const { return byPath_.count(path) != 0; }

  // Null for an unknown name.
  std::shared_ptr<const ArmatureData> find(const std::string& name) const;
  // The texture loaded for that armature (the cache's placeholder when it is missing).
  Texture* textureOf(const std::string& name) const;

  // Forgets everything; the host calls it at shutdown, before the director goes.
  void clear();

 private:
  struct Entry {
    std::shared_ptr<const ArmatureData> data;
    RefPtr<Texture> texture;
    unsigned long order = 0;  // registration count, so the latest file wins a shared name
  };
  const Entry* entryFor(const std::string& name) const;

  std::map<std::string, Entry> byPath_;
  unsigned long registrations_ = 0;
};

}  // namespace engine::anim
