#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Program.h"

namespace engine {

// Programs by name, retained; one for the process (ProgramCache::add(...) or through
// instance()). The renderer keeps its built-in ones under "engine." keys and empties the cache
// when its context goes.
class ProgramCache {
 public:
  static ProgramCache& instance();
  // A null program removes the key.
  static void add(const std::string& key, Program* program);
  static Program* find(const std::string& key);
  static void remove(const std::string& key);
  static void clear();

 private:
  std::map<std::string, RefPtr<Program>> programs_;
};

}  // namespace engine
