#include "engine/render/ProgramCache.h"

namespace engine {

ProgramCache& ProgramCache::instance() {
  static ProgramCache cache;
  return cache;
}

void ProgramCache::add(const std::string& key, Program* program) {
  if (program) {
    programs_[key] = program;
  } else {
    programs_.erase(key);
  }
}

Program* ProgramCache::find(const std::string& key) const {
  auto it = programs_.find(key);
  return it == programs_.end() ? nullptr : it->second.get();
}

void ProgramCache::remove(const std::string& key) { programs_.erase(key); }

void ProgramCache::clear() { programs_.clear(); }

}  // namespace engine
