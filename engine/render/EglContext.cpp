/*
 * Brings up an OpenGL ES 2 context with no window or surface behind it. Creation goes through
 * fixed stages: client extension check, platform display, API binding, configuration, context,
 * make current. A failing stage fills in the error and returns null, and the destructor undoes
 * whatever had been set up by then.
 */
#include "engine/render/EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Matches whole space-separated names, so EGL_KHR_image is not found in a list holding only
// EGL_KHR_image_base. The check against the list start comes first, so p[-1] is never read before
// the string.
bool hasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t length = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name)) {
    const bool startsWord = p == list || p[-1] == ' ';
    const bool endsWord = p[length] == ' ' || p[length] == '\0';
    if (startsWord && endsWord) return true;
  }
  return false;
}

// eglGetError reports on the latest EGL call and resets the code, so call this straight after the
// failure.
std::string eglErrorText(const char* what) {
  return formatString("%s (EGL error 0x%04X)", what, eglGetError());
}

}  // namespace

std::unique_ptr<EglContext> EglContext::createHeadless(std::string& error) {
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless: install libegl-mesa0)";
    return nullptr;
  }
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) {
    error = "EGL lacks eglGetPlatformDisplayEXT";
    return nullptr;
  }
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    error = eglErrorText("cannot initialise the surfaceless EGL display (libgl1-mesa-dri missing?)");
    return nullptr;
  }
  // From here on an early return runs the destructor, which terminates the display. The
  // constructor is private, so make_unique cannot be used.
  std::unique_ptr<EglContext> context(new EglContext());
  context->display_ = display;
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    error = eglErrorText("EGL cannot bind the OpenGL ES API (libgles missing?)");
    return nullptr;
  }
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configCount = 0;
  const bool configless = hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_no_config_context");
  if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount == 0) {
    if (!configless) {
      error = eglErrorText("EGL offers no OpenGL ES 2 configuration");
      return nullptr;
    }
    // A null config is what EGL_KHR_no_config_context expects for a context made without one.
    config = nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext gl = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (gl == EGL_NO_CONTEXT) {
    error = eglErrorText("cannot create an OpenGL ES 2 context");
    return nullptr;
  }
  // Stored before the context is made current, so that it is destroyed if that fails.
  context->context_ = gl;
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, gl)) {
    error = eglErrorText("cannot make the context current without a surface (EGL_KHR_surfaceless_context)");
    return nullptr;
  }
  return context;
}

EglContext::~EglContext() {
  if (!display_) return;
  // Released first, because EGL puts off destroying a context for as long as it is current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_) eglDestroyContext(display_, context_);
  eglTerminate(display_);
}

}  // namespace engine
