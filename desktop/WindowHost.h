#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "desktop/WindowInput.h"
#include "engine/core/Geometry.h"
#include "engine/host/HeadlessMain.h"
#include "engine/host/HostOptions.h"
#include "engine/host/StageLog.h"
#include "engine/render/GlRenderer.h"

namespace engine {
class Application;
}

// The desktop host: the frame shown in an SDL2 window (scaled to fit, aspect kept), the left
// mouse button as the finger, Escape or Backspace as the back key, arrows and wheel as tilt,
// F12 for a screenshot, minimise as background and foreground, close as background then end.
// Game time follows the real clock, paced at the animation interval, a frame's dt capped.
class WindowHost {
 public:
  struct Config {
    engine::Size frame{640, 960};
    std::string shots = "shots";
    std::optional<double> stopAfterSeconds;
  };
  static constexpr double kLongestFrame = 0.1;

  // True when DISPLAY or WAYLAND_DISPLAY names a display.
  static bool displayAvailable();
  // Null when no window or GLES2 context can be made; `error` says why.
  static std::unique_ptr<WindowHost> create(const Config& config, std::string& error);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // Takes the application and calls its finished-launching; false (logged) when that fails.
  bool launch(std::unique_ptr<engine::Application> app);
  // The waiting window events, then (while animating) one frame of `dt` seconds, shown.
  void step(double dt);
  // Real-time frames until the game ends, --seconds pass or the window closes.
  void run();
  bool isOver() const;
  // Background, settings flush, then scenes, sound, HTTP and the application go. Idempotent.
  void finish();

  engine::GlRenderer& renderer() { return *renderer_; }
  SDL_Window* window() const { return window_; }
  // The last F12 screenshot's path, or "" (and why in the log) when none was written.
  const std::string& lastScreenshot() const { return lastScreenshot_; }
  double gameTime() const { return gameTime_; }
  // Shows the frame in the window (the renderer calls it after each frame).
  void present();
  // Shows a frame of a script's run, whose input comes from the script alone.
  void showScriptFrame();

 private:
  WindowHost() = default;
  void handle(const SDL_Event& event);
  void touch(const SDL_Event& event);
  void writeScreenshot();
  engine::Vec2 toWorld(int windowX, int windowY, bool& insideFrame) const;

  Config config_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool videoStarted_ = false;
  std::unique_ptr<engine::GlRenderer> renderer_;
  std::unique_ptr<engine::Application> app_;
  TiltInput tilt_;
  bool touching_ = false;
  bool minimised_ = false;
  bool closed_ = false;
  bool finished_ = false;
  bool shotRequested_ = false;
  int shotCount_ = 0;
  std::string lastScreenshot_;
  double gameTime_ = 0;
  engine::host::StageLog stageLog_;
};

// A whole windowed run (or, with --script, the script played in the window). Without a
// display it says so, names --headless, and returns non-zero.
int runWindowHost(const engine::host::HostOptions& options,
                  const engine::host::ApplicationFactory& makeApplication);
