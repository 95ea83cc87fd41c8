#include "engine/render/GlErrors.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"

namespace engine {

bool logGlErrors(const char* where) {
  bool any = false;
  // Bounded: a lost context can report errors forever.
  for (int i = 0; i < 32; ++i) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) break;
    logAt(LogLevel::Error, "GL error 0x%04X at %s", error, where ? where : "?");
    any = true;
  }
  return any;
}

}  // namespace engine
