/*
 * Compiles a vertex and a fragment stage, links them and keeps the GL handle with the epoch of the
 * context it was made in. Program::init does the GL work and needs a current context; a failed
 * stage or link is logged and its GL objects deleted. The epoch is one process-wide value set
 * through setContextEpoch, and the destructor checks it before calling GL.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

uint64_t& contextEpoch() {
  static uint64_t epoch = 0;
  return epoch;
}

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // GL counts the terminating null, so a length of 1 is an empty log; the resize below trims that
  // null.
  if (length <= 1) return "(no log)";
  std::string text(static_cast<size_t>(length), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, &text[0]);
  } else {
    glGetShaderInfoLog(object, length, nullptr, &text[0]);
  }
  text.resize(static_cast<size_t>(length - 1));
  return text;
}

GLuint compile(GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  if (shader == 0) {
    logAt(LogLevel::Error, "shader program: no GL context to compile in");
    return 0;
  }
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    logAt(LogLevel::Error, "shader program: %s stage does not compile: %s",
          stage == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

void Program::setContextEpoch(uint64_t epoch) { contextEpoch() = epoch; }

Program* Program::create(const std::string& vertexSource, const std::string& fragmentSource) {
  return createObject<Program>(vertexSource, fragmentSource);
}

bool Program::init(const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
  if (vertex == 0) return false;
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Attribute locations take effect at link time, so these calls must stay ahead of glLinkProgram.
  glBindAttribLocation(program, 0, "in_pos");
  glBindAttribLocation(program, 1, "in_uv");
  glBindAttribLocation(program, 2, "in_color");
  glLinkProgram(program);
  // An attached shader is only marked for deletion here and goes away with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    logAt(LogLevel::Error, "shader program: link failed: %s", infoLog(program, true).c_str());
    glDeleteProgram(program);
    return false;
  }
  handle_ = program;
  uniforms_ = UniformTable(program);
  epoch_ = contextEpoch();
  projectionLocation_ = glGetUniformLocation(program, "u_projection");
  // glUniform1i writes to the program in use, so this one is made current for the sampler and the
  // caller's program is put back.
  GLint current = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  glUseProgram(program);
  const GLint sampler = glGetUniformLocation(program, "u_texture");
  if (sampler >= 0) glUniform1i(sampler, 0);
  glUseProgram(static_cast<GLuint>(current));
  return true;
}

Program::~Program() {
  // After a context change the same number may name another program, so a stale handle is dropped
  // without a GL call.
  if (handle_ != 0 && epoch_ == contextEpoch()) glDeleteProgram(handle_);
}

int Program::uniformLocation(const char* name) const {
  return handle_ ? glGetUniformLocation(handle_, name) : -1;
}

void applyShaderToTree(Node* node, Program* program) {
  if (!node) return;
  // setShader makes a new state per call, so a value set later on one node does not reach its
  // children.
  node->setShader(program);
  for (Node* child : node->children()) applyShaderToTree(child, program);
}

}  // namespace engine
