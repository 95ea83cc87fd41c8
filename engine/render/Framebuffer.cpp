/*
 * Builds framebuffer objects around a colour texture, either newly allocated or borrowed, with an
 * optional stencil. Both factories fill in the size and texture, then share attach, which makes
 * the remaining GL objects and checks completeness. GL names go straight into members, so a
 * half-built target cleans up after itself when dropped. A GL context must be current throughout.
 */
#include "engine/render/Framebuffer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool hasGlExtension(const char* name) {
  const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return list && std::strstr(list, name) != nullptr;
}

// Restores the framebuffer and texture bindings a set-up changed.
class BindingGuard {
 public:
  // Bindings are read as GLint because glGetIntegerv writes that type, and cast back when
  // restored.
  BindingGuard() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
  }
  ~BindingGuard() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
  }

 private:
  GLint framebuffer_ = 0;
  GLint texture_ = 0;
};

// The driver's limit for both the colour texture and the stencil buffer.
int largestSide() {
  // Starting from 0 means that a query which writes nothing makes create refuse the size.
  GLint texture = 0, renderbuffer = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  return std::min(texture, renderbuffer);
}

}  // namespace

std::unique_ptr<Framebuffer> Framebuffer::create(int width, int height, bool withStencil,
                                                 std::string& error) {
  if (width <= 0 || height <= 0) {
    error = formatString("framebuffer size %d x %d is not positive", width, height);
    return nullptr;
  }
  if (const int limit = largestSide(); width > limit || height > limit) {
    error = formatString("framebuffer size %d x %d is larger than the driver's %d", width, height, limit);
    return nullptr;
  }
  // Declared before the target, so it is destroyed after it: on failure the target's objects are
  // deleted first, which resets their bindings to 0, and then the caller's bindings come back.
  BindingGuard guard;
  std::unique_ptr<Framebuffer> target(new Framebuffer());
  target->width_ = width;
  target->height_ = height;
  glGenTextures(1, &target->texture_);
  target->ownsTexture_ = true;
  glBindTexture(GL_TEXTURE_2D, target->texture_);
  // The null pointer allocates storage without filling it, so the contents are undefined until
  // something is drawn or cleared.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter needs mipmaps, which this texture does not have. Clamping is
  // needed too, since core OpenGL ES 2 cannot sample sizes that are not powers of two with repeat
  // wrapping.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (!target->attach(withStencil, error)) return nullptr;
  return target;
}

std::unique_ptr<Framebuffer> Framebuffer::createOnTexture(uint32_t texture, int width, int height,
                                                          bool withStencil, std::string& error) {
  BindingGuard guard;
  std::unique_ptr<Framebuffer> target(new Framebuffer());
  target->width_ = width;
  target->height_ = height;
  // ownsTexture_ stays false, so the destructor leaves this texture alone.
  target->texture_ = texture;
  if (!target->attach(withStencil, error)) return nullptr;
  return target;
}

// Leaves the new framebuffer bound; the guard in the calling factory puts the old binding back.
bool Framebuffer::attach(bool withStencil, std::string& error) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  if (withStencil) {
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    if (hasGlExtension("GL_OES_packed_depth_stencil")) {
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width_, height_);
      // One packed buffer serves both attachment points, here as depth and below as stencil.
      // Without the extension there is no depth attachment.
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    } else {
      glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    error = formatString("framebuffer %d x %d incomplete (0x%04X)", width_, height_, status);
    return false;
  }
  return true;
}

// Names that are 0 are skipped, so after abandon this makes no GL calls.
Framebuffer::~Framebuffer() {
  if (stencil_) glDeleteRenderbuffers(1, &stencil_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (ownsTexture_ && texture_) glDeleteTextures(1, &texture_);
}

}  // namespace engine
