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

class Node;

// A linked GLSL ES 1.00 program with the uniform values its nodes draw with. Attributes are
// bound to in_pos, in_uv and in_color; u_projection and the drawn texture (u_texture, unit 0)
// are set by the renderer. Values persist and are applied before each draw with it.
class Program : public Object {
 public:
  // Compiles and links at once; a failure logs the driver's info log and gives null.
  static Program* create(const std::string& vertexSource, const std::string& fragmentSource);
  bool init(const std::string& vertexSource, const std::string& fragmentSource);
  ~Program() override;

  // A texture goes to sampler units 1, 2, ... in the order first set and is retained. A name
  // that is no active uniform logs one Warn and is ignored.
  void set(const std::string& name, Texture* texture);
  void set(const std::string& name, const Vec2& value);
  void set(const std::string& name, float value);
  void set(const std::string& name, const RgbaF& value);
  void set(const std::string& name, int value);

  // --- for the renderer ------------------------------------------------------------------
  uint32_t handle() const { return handle_; }
  int projectionLocation() const { return projectionLocation_; }
  int uniformLocation(const char* name) const;
  // Changes with every set(), so a batch knows its values went stale.
  uint64_t revision() const { return revision_; }
  // Uploads the values to the program in use; textures are bound through `bindTexture(unit,
  // texture)`.
  void applyUniforms(const std::function<void(int unit, Texture* texture)>& bindTexture) const;

  // Programs made in an earlier context must not delete names in the present one.
  static void setContextEpoch(uint64_t epoch);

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

  uint32_t handle_ = 0;
  uint64_t epoch_ = 0;
  int projectionLocation_ = -1;
  std::vector<Uniform> uniforms_;
  std::set<std::string> warned_;
  int nextUnit_ = 1;
  uint64_t revision_ = 0;
};

using ShaderProgram = Program;

// Gives the node and each sprite below it the program (null: back to the built-in one).
// Sprites do not own their program: keep it alive, e.g. in the program cache.
void applyShaderToTree(Node* node, const Program* program);

}  // namespace engine
