/*
 * Runs the game without a window but with real drawing, lending one offscreen GL context to the
 * Director and the screenshot hook for the length of the run. The context is made first and
 * destroyed last, and the run's own status is returned.
 */
#include "desktop/HeadlessRun.h"

#include <cstdio>

#include "engine/host/HostHooks.h"
#include "engine/render/HeadlessGraphics.h"
#include "engine/runtime/Director.h"

int runHeadlessWithGraphics(const engine::host::HostOptions& options,
                            const engine::host::ApplicationFactory& makeApplication) {
  std::string error;
  std::unique_ptr<engine::HeadlessGraphics> graphics = engine::HeadlessGraphics::create(
      static_cast<int>(options.frame.width), static_cast<int>(options.frame.height), error);
  if (!graphics) {
    std::fprintf(stderr, "candy: no offscreen GL context for --headless: %s\n", error.c_str());
    return 1;
  }
  engine::Director::getInstance()->setRenderer(&graphics->renderer());
  // The hook refers to the local `graphics`, so it must be cleared before this function returns.
  engine::host::setScreenshotWriter(
      [&graphics](const std::string& path) { return graphics->writeScreenshot(path); });
  const int status = engine::host::runHeadless(options, makeApplication);
  // No texture may outlive the context (the run normally tore the director down already).
  engine::host::setScreenshotWriter(nullptr);
  engine::Director::destroyInstance();
  graphics.reset();
  return status;
}
