#include "desktop/WindowHost.h"

#include <cstdio>
#include <cstdlib>

namespace {
bool hasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && value[0]) return true;
  }
  return false;
}
}  // namespace

// Until the renderer brings the window, only the headless host can run.
int runWindowHost(const engine::host::HostOptions&, const engine::host::ApplicationFactory&) {
  if (!hasDisplay()) {
    std::fprintf(stderr, "candy: no display found (DISPLAY and WAYLAND_DISPLAY are empty); use --headless\n");
    return 1;
  }
  std::fprintf(stderr, "candy: the window host comes with the renderer; use --headless for now\n");
  return 1;
}
