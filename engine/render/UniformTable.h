#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Texture.h"

namespace engine {

// Uniform values for one linked program, applied before each draw with it. A texture goes
// to sampler units 1, 2, ... in the order first set and is retained; a name that is no active
// uniform of the program logs one Warn and is ignored.
class UniformTable {
 public:
  explicit UniformTable(uint32_t programHandle = 0) : program_(programHandle) {}

  void set(const std::string& name, Texture* texture);
  void set(const std::string& name, const Vec2& value);
  void set(const std::string& name, float value);
  void set(const std::string& name, const RgbaF& value);
  void set(const std::string& name, int value);

  // Changes with every set(), so a batch knows its values went stale.
  uint64_t revision() const { return revision_; }
  // Uploads the values to the program in use; textures are bound through `bindTexture`.
  void apply(const std::function<void(int unit, Texture* texture)>& bindTexture) const;

 private:
  struct Uniform {
    enum class Kind { Texture, Vec2, Float, Vec4, Int } kind = Kind::Float;
    std::string name;
    int location = -1;
    float values[4] = {0, 0, 0, 0};
    int integer = 0;
    int unit = 0;  // sampler unit, once a texture was set
    RefPtr<Texture> texture;
  };
  Uniform* slot(const std::string& name, Uniform::Kind kind);

  uint32_t program_ = 0;
  std::vector<Uniform> uniforms_;
  std::set<std::string> warned_;
  int nextUnit_ = 1;
  uint64_t revision_ = 0;
};

}  // namespace engine
