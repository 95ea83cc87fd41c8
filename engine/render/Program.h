#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/UniformTable.h"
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

  // The program's own values: those of nodes drawn with it and no state of their own, and
  // the first values of every state made from it. See UniformTable for the rules.
  void set(const std::string& name, Texture* texture) { uniforms_.set(name, texture); }
  void set(const std::string& name, const Vec2& value) { uniforms_.set(name, value); }
  void set(const std::string& name, float value) { uniforms_.set(name, value); }
  void set(const std::string& name, const RgbaF& value) { uniforms_.set(name, value); }
  void set(const std::string& name, int value) { uniforms_.set(name, value); }
  const UniformTable& uniforms() const { return uniforms_; }

  // --- for the renderer ------------------------------------------------------------------
  uint32_t handle() const { return handle_; }
  int projectionLocation() const { return projectionLocation_; }
  int uniformLocation(const char* name) const;
  // Changes with every set(), so a batch knows its values went stale.
  uint64_t revision() const { return uniforms_.revision(); }
  void applyUniforms(const std::function<void(int unit, Texture* texture)>& bindTexture) const {
    uniforms_.apply(bindTexture);
  }

  // Programs made in an earlier context must not delete names in the present one.
  static void setContextEpoch(uint64_t epoch);

 private:
  uint32_t handle_ = 0;
  uint64_t epoch_ = 0;
  int projectionLocation_ = -1;
  UniformTable uniforms_;
};

using ShaderProgram = Program;

// Gives the node and each descendant its own shader state of the program (null: back to
// the built-in one).
void applyShaderToTree(Node* node, Program* program);

}  // namespace engine
