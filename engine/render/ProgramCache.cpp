/*
 * Keeps programs in one process-wide map that the static functions reach through instance().
 */
#include "engine/render/ProgramCache.h"

namespace engine {

ProgramCache& ProgramCache::instance() {
  static ProgramCache cache;
  return cache;
}

void ProgramCache::add(const std::string& key, Program* program) {
  auto& programs = instance().programs_;
  if (program) {
    programs[key] = program;
  } else {
    programs.erase(key);
  }
}

Program* ProgramCache::find(const std::string& key) {
  const auto& programs = instance().programs_;
  auto it = programs.find(key);
  // The pointer is borrowed: the map's reference keeps the program alive, so a caller holding it
  // past remove or clear must retain it.
  return it == programs.end() ? nullptr : it->second.get();
}

void ProgramCache::remove(const std::string& key) { instance().programs_.erase(key); }

void ProgramCache::clear() {
  // Programs may die in here; take them out of the map first.
  std::map<std::string, RefPtr<Program>> dropped;
  dropped.swap(instance().programs_);
}

}  // namespace engine
