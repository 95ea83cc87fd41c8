#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/Program.h"
#include "engine/render/UniformTable.h"

namespace engine {

// A node's own use of a program: the program (retained) and uniform values that belong to
// this node alone, so two nodes on one program draw with different values. It starts with
// the program's own values; `node->setShader(program)` makes one, `node->shaderState()`
// reaches it.
class ShaderState : public Object {
 public:
  static ShaderState* create(Program* program);
  bool init(Program* program);

  Program* program() const { return program_.get(); }

  void set(const std::string& name, Texture* texture) { uniforms_.set(name, texture); }
  void set(const std::string& name, const Vec2& value) { uniforms_.set(name, value); }
  void set(const std::string& name, float value) { uniforms_.set(name, value); }
  void set(const std::string& name, const RgbaF& value) { uniforms_.set(name, value); }
  void set(const std::string& name, int value) { uniforms_.set(name, value); }

  // --- for the renderer ------------------------------------------------------------------
  uint64_t revision() const { return uniforms_.revision(); }
  const UniformTable& uniforms() const { return uniforms_; }

 private:
  RefPtr<Program> program_;
  UniformTable uniforms_;
};

}  // namespace engine
