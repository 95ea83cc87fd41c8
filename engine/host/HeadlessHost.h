#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/host/SimulatedClock.h"
#include "engine/host/StageLog.h"
#include "engine/input/Events.h"

namespace engine {
class Application;
class View;
}  // namespace engine

namespace engine::host {

// The design area scripts and tests address: 640 × 960 points, centred in the visible area.
inline constexpr Size kDesignArea{640, 960};

// The headless frame loop: a simulated clock (never sleeps), input injected as a device
// would send it, and the end-of-run sequence. One per run; the engine's services must
// already be set up (storage, resources, seed, log).
class HeadlessHost {
 public:
  struct Config {
    Size frame{640, 960};
    std::optional<double> stopAfterSeconds;
  };

  explicit HeadlessHost(const Config& config);
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // Starts the graphics hooks if any, takes the application and calls its finished-launching;
  // false (logged) when either fails.
  bool launch(std::unique_ptr<Application> app);

  // One frame: HTTP poll, the input due, the director's frame, a pending screenshot.
  // Nothing happens once the run is over.
  void frame();
  void frames(uint64_t count);
  void wait(double seconds) { frames(clock_.framesFor(seconds)); }

  // True once the game ended, the time limit passed or end() ran.
  bool isOver() const;
  double now() const { return clock_.now(); }
  uint64_t frameIndex() const { return clock_.frame(); }
  const SimulatedClock& clock() const { return clock_; }

  // --- input, delivered with the next frame (design points of the 640 × 960 area) --------
  void touchDown(const Vec2& design);
  void touchMove(const Vec2& design);
  void touchUp(const Vec2& design);
  void touchCancel();
  void keyBack();
  // Held from now on; sent every frame.
  void setTilt(const Acceleration& reading);

  // Design point → world point → frame pixel, as a finger on the device would give it.
  Vec2 designToWorld(const Vec2& design) const;
  Vec2 designToPixel(const Vec2& design) const;
  Vec2 worldToDesign(const Vec2& world) const;

  void background();
  void foreground();

  // Asks for the next drawn frame to be written to `path`. The outcome comes back from
  // takeShotResult() after that frame: "" when written (or when no renderer can write one).
  void requestShot(const std::string& path);
  std::optional<std::string> takeShotResult();

  // Background event, settings flush, then scenes, sound, HTTP and the application go.
  // Safe to call twice.
  void finish();

 private:
  enum class Phase { Began, Moved, Ended, Cancelled, Back };
  struct PendingInput {
    Phase phase;
    Vec2 pixel;
  };
  View* view() const;
  void ensureView();
  void deliverInput();
  void afterDraw();

  Config config_;
  SimulatedClock clock_;
  std::unique_ptr<Application> app_;
  std::vector<PendingInput> pending_;
  std::optional<Acceleration> tilt_;
  std::string shotPath_;
  std::optional<std::string> shotResult_;
  StageLog stageLog_;
  bool graphicsStarted_ = false;
  bool launched_ = false;
  bool finished_ = false;
};

}  // namespace engine::host
