#include "engine/render/ShaderState.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ShaderState* ShaderState::create(Program* program) {
  return createObjectWith<ShaderState>(&ShaderState::init, program);
}

bool ShaderState::init(Program* program) {
  if (!program) return false;
  program_ = program;
  uniforms_ = program->uniforms();
  return true;
}

// The scene graph holds a node's state without knowing the renderer's classes; the two
// operations live here, beside the state they make.
void Node::setShader(Program* program) {
  ShaderState* state = program ? ShaderState::create(program) : nullptr;
  shaderHold_ = state;
  shaderState_ = state;
}

}  // namespace engine
