/*
 * Stores uniform values by name and uploads them together in apply. Each set goes through slot,
 * which finds or creates the entry and moves the revision on; apply then picks the GL call from
 * the entry's kind. The program must be in use when apply runs, since glUniform calls write to the
 * current program.
 */
#include "engine/render/UniformTable.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"

namespace engine {

UniformTable::Uniform* UniformTable::slot(const std::string& name, Uniform::Kind kind) {
  // Raised even when the name turns out to be ignored.
  ++revision_;
  for (Uniform& uniform : uniforms_) {
    if (uniform.name != name) continue;
    uniform.kind = kind;
    return &uniform;
  }
  const int location = program_ ? glGetUniformLocation(program_, name.c_str()) : -1;
  if (location < 0) {
    // insert reports whether the name is new, which limits the warning to once per name in this
    // table.
    if (warned_.insert(name).second) {
      logAt(LogLevel::Warn, "shader program: '%s' is not an active uniform; ignored", name.c_str());
    }
    return nullptr;
  }
  Uniform uniform;
  uniform.kind = kind;
  uniform.name = name;
  uniform.location = location;
  uniforms_.push_back(uniform);
  // Points into the vector, so it is good only until the next push_back.
  return &uniforms_.back();
}

void UniformTable::set(const std::string& name, Texture* texture) {
  if (Uniform* uniform = slot(name, Uniform::Kind::Texture)) {
    // Unit 0 belongs to the drawn texture and doubles as "none yet" here. The first texture gets
    // 1, the second 2, and setting the first again keeps 1.
    if (uniform->unit == 0) uniform->unit = nextUnit_++;
    uniform->texture = texture;
  }
}

void UniformTable::set(const std::string& name, const Vec2& value) {
  if (Uniform* uniform = slot(name, Uniform::Kind::Vec2)) {
    uniform->values[0] = value.x;
    uniform->values[1] = value.y;
  }
}

void UniformTable::set(const std::string& name, float value) {
  if (Uniform* uniform = slot(name, Uniform::Kind::Float)) uniform->values[0] = value;
}

void UniformTable::set(const std::string& name, const RgbaF& value) {
  if (Uniform* uniform = slot(name, Uniform::Kind::Vec4)) {
    uniform->values[0] = value.r;
    uniform->values[1] = value.g;
    uniform->values[2] = value.b;
    uniform->values[3] = value.a;
  }
}

// A literal such as 1 picks this overload, and GL rejects glUniform1i on a float uniform; write
// 1.f for those.
void UniformTable::set(const std::string& name, int value) {
  if (Uniform* uniform = slot(name, Uniform::Kind::Int)) uniform->integer = value;
}

void UniformTable::apply(const std::function<void(int unit, Texture* texture)>& bindTexture) const {
  for (const Uniform& uniform : uniforms_) {
    switch (uniform.kind) {
      case Uniform::Kind::Texture:
        bindTexture(uniform.unit, uniform.texture.get());
        glUniform1i(uniform.location, uniform.unit);
        break;
      case Uniform::Kind::Vec2:
        glUniform2fv(uniform.location, 1, uniform.values);
        break;
      case Uniform::Kind::Float:
        glUniform1f(uniform.location, uniform.values[0]);
        break;
      case Uniform::Kind::Vec4:
        glUniform4fv(uniform.location, 1, uniform.values);
        break;
      case Uniform::Kind::Int:
        glUniform1i(uniform.location, uniform.integer);
        break;
    }
  }
}

}  // namespace engine
