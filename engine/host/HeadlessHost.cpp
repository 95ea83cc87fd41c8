/*
 * Runs an application without a window or sound device, one frame at a time on its own clock.
 * launch() comes first, then frame() polls HTTP, hands queued input to the Director, lets it run a
 * frame and advances the clock. The Director calls back into afterDraw, where a requested
 * screenshot is taken. Touches are queued as frame pixels and converted back through the view on
 * delivery. finish() tears everything down in a fixed order, once, and the destructor calls it
 * too.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/anim/ArmatureRegistry.h"
#include "engine/audio/SoundEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/host/HostHooks.h"
#include "engine/host/HostServices.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/storage/Settings.h"

namespace engine::host {

HeadlessHost::HeadlessHost(const Config& config) : config_(config) {
  View::setDefaultFrameSize(config_.frame);
  // No sound device headless: every request is recorded instead.
  audio::SoundEngine::instance().useHeadless();
  Application::setBackgroundHook([] { Settings::instance().flush(); });
  // The hook captures this, so finish() removes it before the host goes away.
  Director::getInstance()->setAfterDrawHook([this] { afterDraw(); });
}

HeadlessHost::~HeadlessHost() { finish(); }

bool HeadlessHost::launch(std::unique_ptr<Application> app) {
  app_ = std::move(app);
  // Textures made while launching need the context already.
  if (const GraphicsHooks& graphics = graphicsHooks(); graphics.start && !graphicsStarted_) {
    std::string missing =
        graphics.start(static_cast<int>(config_.frame.width), static_cast<int>(config_.frame.height));
    // An empty text means the graphics started. Without a start hook the launch goes on with no
    // graphics at all.
    if (!missing.empty()) {
      logAt(LogLevel::Error, "cannot draw headless: %s", missing.c_str());
      return false;
    }
    graphicsStarted_ = true;
  }
  if (!app_ || !app_->applicationDidFinishLaunching()) {
    logAt(LogLevel::Error, "application failed to launch");
    return false;
  }
  // Set only after success: background(), foreground() and finish() use it to decide whether app_
  // may be called.
  launched_ = true;
  ensureView();
  return true;
}

View* HeadlessHost::view() const { return Director::getInstance()->getView(); }

// A game that made no view still gets touches converted through one of the frame's size.
void HeadlessHost::ensureView() {
  if (view()) return;
  if (View* made = View::createWithFrame("candy", config_.frame)) Director::getInstance()->setView(made);
}

bool HeadlessHost::isOver() const {
  if (finished_) return true;
  if (Director::getInstance()->hasEnded()) return true;
  // The 1e-9 absorbs rounding in the clock: with a limit of 1 s, 0.9999999999 already counts as
  // reached.
  return config_.stopAfterSeconds && clock_.now() >= *config_.stopAfterSeconds - 1e-9;
}

void HeadlessHost::frame() {
  if (isOver()) return;
  Director* director = Director::getInstance();
  // Read again each frame, so a changed animation interval takes effect from the next frame.
  clock_.setInterval(director->getAnimationInterval());
  pollHttp();
  if (director->isAnimating()) {
    deliverInput();
    if (tilt_) {
      // Stamps a copy. The stored reading is sent again on later frames until setTilt replaces it.
      Acceleration reading = *tilt_;
      reading.timestamp = clock_.now();
      director->setAcceleration(reading);
    }
    director->frame(static_cast<float>(clock_.interval()));
  } else {
    // A stopped loop runs nothing; what arrives meanwhile is dropped.
    pending_.clear();
    AutoreleasePool::instance().drain();
  }
  // afterDraw clears the path when it takes a shot, so one still set here means nothing was drawn.
  // The request is answered now, not left waiting.
  if (!shotPath_.empty() && !shotResult_) {
    shotResult_ = "no frame was drawn (the animation is stopped)";
    shotPath_.clear();
  }
  // Advances last, so the whole frame sees one time, and also while the animation is stopped, so a
  // time limit is still reached.
  clock_.advance();
}

void HeadlessHost::frames(uint64_t count) {
  for (uint64_t i = 0; i < count && !isOver(); ++i) frame();
}

void HeadlessHost::deliverInput() {
  Director* director = Director::getInstance();
  View* v = view();
  for (const PendingInput& input : pending_) {
    Vec2 world = v ? v->pixelToDesign(input.pixel) : input.pixel;
    switch (input.phase) {
      case Phase::Began:
        director->queueTouchBegan(world);
        break;
      case Phase::Moved:
        director->queueTouchMoved(world);
        break;
      case Phase::Ended:
        director->queueTouchEnded(world);
        break;
      case Phase::Cancelled:
        director->queueTouchCancelled();
        break;
      case Phase::Back:
        director->queueKeyReleased(KeyCode::Back);
        break;
    }
  }
  pending_.clear();
}

// Centres the design area in the visible one: 100 units of extra width shift x by 50, and a
// narrower view shifts it the other way.
Vec2 HeadlessHost::designToWorld(const Vec2& design) const {
  Size visible = view() ? view()->getVisibleSize() : config_.frame;
  return Vec2(design.x + (visible.width - kDesignArea.width) / 2,
              design.y + (visible.height - kDesignArea.height) / 2);
}

Vec2 HeadlessHost::worldToDesign(const Vec2& world) const { return world - (designToWorld(Vec2()) - Vec2()); }

Vec2 HeadlessHost::designToPixel(const Vec2& design) const {
  Vec2 world = designToWorld(design);
  // Without a view only the vertical axis is flipped: in a frame 640 high, y 100 becomes 540.
  return view() ? view()->designToPixel(world) : Vec2(world.x, config_.frame.height - world.y);
}

void HeadlessHost::touchDown(const Vec2& design) {
  pending_.push_back({Phase::Began, designToPixel(design)});
}
void HeadlessHost::touchMove(const Vec2& design) {
  pending_.push_back({Phase::Moved, designToPixel(design)});
}
void HeadlessHost::touchUp(const Vec2& design) { pending_.push_back({Phase::Ended, designToPixel(design)}); }
// The point is a filler; deliverInput does not pass it on for a cancel or the back key.
void HeadlessHost::touchCancel() { pending_.push_back({Phase::Cancelled, Vec2()}); }
void HeadlessHost::keyBack() { pending_.push_back({Phase::Back, Vec2()}); }
void HeadlessHost::setTilt(const Acceleration& reading) { tilt_ = reading; }

void HeadlessHost::background() {
  if (launched_) app_->enterBackground();
}

void HeadlessHost::foreground() {
  if (launched_) app_->enterForeground();
}

void HeadlessHost::requestShot(const std::string& path) {
  shotPath_ = path;
  shotResult_.reset();
}

std::optional<std::string> HeadlessHost::takeShotResult() {
  std::optional<std::string> result = std::move(shotResult_);
  // A moved-from optional still holds a value, so without the reset the same request would seem
  // answered twice.
  shotResult_.reset();
  return result;
}

void HeadlessHost::afterDraw() {
  stageLog_.afterDraw();
  if (shotPath_.empty()) return;
  // The path is taken out before the writer runs, so one request gives one shot.
  std::string path = std::move(shotPath_);
  shotPath_.clear();
  if (const ScreenshotWriter& writer = screenshotWriter()) {
    shotResult_ = writer(path);
  } else {
    log("shot %s: no renderer built yet", path.c_str());
    shotResult_ = std::string();
  }
}

void HeadlessHost::finish() {
  if (finished_) return;
  // Set first, so a second call returns at once and isOver() is true from here on.
  finished_ = true;
  // The game hears of the end only if it started.
  if (launched_) app_->enterBackground();
  // After enterBackground, so that settings the game stores there are written as well.
  Settings::instance().flush();
  Director::getInstance()->setAfterDrawHook(nullptr);
  Director::destroyInstance();
  // Registered armatures hold textures; they go before the graphics context does.
  anim::ArmatureRegistry::instance().clear();
  if (graphicsStarted_ && graphicsHooks().stop) graphicsHooks().stop();
  app_.reset();
  shutdownSound();
  shutdownHttp();
  Application::setBackgroundHook(nullptr);
  // Drained before the live objects are logged, so those merely waiting for release are not
  // listed.
  AutoreleasePool::instance().drain();
  if (kDebugBuild) logLiveObjects("at the end of the run");
}

}  // namespace engine::host
