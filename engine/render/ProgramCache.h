#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Program.h"

namespace engine {

// Programs by name, retained. The renderer keeps its built-in ones under "engine." keys.
class ProgramCache {
 public:
  static ProgramCache& instance();
  void add(const std::string& key, Program* program);
  Program* find(const std::string& key) const;
  void remove(const std::string& key);
  void clear();

 private:
  std::map<std::string, RefPtr<Program>> programs_;
};

}  // namespace engine
