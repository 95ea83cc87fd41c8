/*
 * Runs the game in an SDL window, turning mouse, wheel and key events into touches, tilt and the
 * back key, and pacing the frames. create() builds the window, GL context and renderer, launch()
 * starts the application, and run() calls step() until isOver(). A step handles events first and
 * then runs a Director frame, whose picture reaches the window through the renderer's after-frame
 * hook. gameTime_ adds up the clamped frame times and drives both the tilt reading and the stop
 * time. finish() takes the game down while the GL context still exists; the destructor then
 * releases the rest.
 */
#include "desktop/WindowHost.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/anim/ArmatureRegistry.h"
#include "engine/audio/SoundEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/host/HostHooks.h"
#include "engine/host/HostServices.h"
#include "engine/render/FrameFit.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/storage/Settings.h"

using engine::Director;
using engine::LogLevel;
using engine::Vec2;

namespace {

// The window's size: the frame, shrunk (never grown) to fit the desktop.
engine::Size windowSizeFor(const engine::Size& frame) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return frame;
  // The 0.95 leaves a margin around the window. A 640 x 960 frame on a usable 1366 x 728 gets
  // min(1, 2.03, 0.72), so about 461 x 691; on a large desktop the 1 wins and the size stays. When
  // the bounds are unknown the frame size is used as it is.
  const float scale = std::min({1.f, 0.95f * usable.w / frame.width, 0.95f * usable.h / frame.height});
  return engine::Size(std::max(1.f, frame.width * scale), std::max(1.f, frame.height * scale));
}

// Empty for other keys, so handle() leaves the tilt alone for them.
std::optional<TiltInput::Arrow> arrowFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT:
      return TiltInput::Arrow::Left;
    case SDLK_RIGHT:
      return TiltInput::Arrow::Right;
    case SDLK_UP:
      return TiltInput::Arrow::Up;
    case SDLK_DOWN:
      return TiltInput::Arrow::Down;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool WindowHost::displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as no display.
    if (value && value[0]) return true;
  }
  return false;
}

std::unique_ptr<WindowHost> WindowHost::create(const Config& config, std::string& error) {
  if (!displayAvailable()) {
    error =
        "no display found (DISPLAY and WAYLAND_DISPLAY are empty); use --headless to run without a window";
    return nullptr;
  }
  // From here an early return destroys the half-built host, whose destructor releases just the SDL
  // parts that were made. That is why videoStarted_ is set only after SDL has started.
  std::unique_ptr<WindowHost> host(new WindowHost());
  host->config_ = config;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open the display (") + SDL_GetError() +
            "); use --headless to run without a window";
    return nullptr;
  }
  host->videoStarted_ = true;
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const engine::Size size = windowSizeFor(config.frame);
  host->window_ = SDL_CreateWindow("candy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!host->window_) {
    error =
        std::string("cannot open a window (") + SDL_GetError() + "); use --headless to run without a window";
    return nullptr;
  }
  host->context_ = SDL_GL_CreateContext(host->window_);
  if (!host->context_) {
    error = std::string("cannot create an OpenGL ES 2 context for the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_GL_MakeCurrent(host->window_, host->context_);
  // The host paces frames itself.
  SDL_GL_SetSwapInterval(0);
  // The renderer draws at the frame's size, not the window's; present() is handed the window's
  // size later, so resizing the window does not change the game's resolution.
  host->renderer_ = engine::GlRenderer::create(static_cast<int>(config.frame.width),
                                               static_cast<int>(config.frame.height), error);
  if (!host->renderer_) return nullptr;
  // The hooks keep this plain pointer. It stays valid when the unique_ptr is moved, but not after
  // the host is destroyed, so the destructor clears the screenshot hook.
  WindowHost* self = host.get();
  host->renderer_->setAfterFrameHook([self] { self->present(); });
  Director::getInstance()->setRenderer(host->renderer_.get());
  engine::host::setScreenshotWriter(
      [self](const std::string& path) { return self->renderer_->writeScreenshot(path); });
  engine::View::setDefaultFrameSize(config.frame);
  engine::Application::setBackgroundHook([] { engine::Settings::instance().flush(); });
  return host;
}

WindowHost::~WindowHost() {
  // The game goes first, then the renderer, then the context it drew with, then the window and
  // SDL's video.
  finish();
  engine::host::setScreenshotWriter(nullptr);
  renderer_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowHost::launch(std::unique_ptr<engine::Application> app) {
  // The player hears the game; a machine without a sound device still plays, silently.
  engine::audio::SoundEngine::instance().useDevice();
  app_ = std::move(app);
  if (!app_ || !app_->applicationDidFinishLaunching()) {
    engine::logAt(LogLevel::Error, "application failed to launch");
    return false;
  }
  Director* director = Director::getInstance();
  // The application may have set its own view while launching; one is made here only if it did
  // not. The window title then follows whichever view is in place.
  if (!director->getView()) {
    if (engine::View* view = engine::View::createWithFrame("candy", config_.frame)) director->setView(view);
  }
  if (engine::View* view = director->getView()) SDL_SetWindowTitle(window_, view->name().c_str());
  return true;
}

bool WindowHost::isOver() const {
  if (finished_ || closed_) return true;
  if (Director::getInstance()->hasEnded()) return true;
  // The tolerance absorbs rounding in the summed frame times: 0.9999999999 against a stop at 1
  // counts as reached.
  return config_.stopAfterSeconds && gameTime_ >= *config_.stopAfterSeconds - 1e-9;
}

void WindowHost::step(double dt) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  // An event just handled may have closed the window, in which case no further frame runs.
  if (isOver()) return;
  Director* director = Director::getInstance();
  engine::host::pollHttp();
  if (director->isAnimating()) {
    // A long stall counts as kLongestFrame at most, so the game slows down rather than jumping
    // ahead, and gameTime_ falls behind the wall clock by the rest.
    const double frameDt = std::min(std::max(dt, 0.0), kLongestFrame);
    director->setAcceleration(tilt_.reading(gameTime_));
    director->frame(static_cast<float>(frameDt));
    stageLog_.afterDraw();
    gameTime_ += frameDt;
  } else {
    // With the loop stopped no Director frame runs, so the pool is drained and the last picture
    // shown again from here. gameTime_ stands still, so a stop time comes no nearer.
    engine::AutoreleasePool::instance().drain();
    present();
  }
  // Written after the frame, so the picture holds what this step has drawn.
  if (shotRequested_) writeScreenshot();
}

void WindowHost::run() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  bool first = true;
  while (!isOver()) {
    const Clock::time_point start = Clock::now();
    // Read on each round, so a changed interval takes effect at the next frame.
    const double interval = Director::getInstance()->getAnimationInterval();
    const double measured = std::chrono::duration<double>(start - last).count();
    last = start;
    // Nothing has been measured before the first step, where the difference would be close to
    // zero, so it gets the nominal interval.
    step(first ? interval : measured);
    first = false;
    // Counted from the start of the step, so the work is part of the interval: at 1/60 s, a step
    // of 10 ms sleeps about 6.7 ms. A step longer than the interval does not sleep, and the lost
    // time is not caught up.
    const auto next =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    std::this_thread::sleep_until(next);
  }
}

void WindowHost::present() {
  if (!window_) return;
  int width = 0, height = 0;
  // This size is in pixels and can be larger than the window size on a high-density display.
  // toWorld() asks for the window size instead, because mouse events use those units.
  SDL_GL_GetDrawableSize(window_, &width, &height);
  renderer_->present(width, height);
  SDL_GL_SwapWindow(window_);
}

void WindowHost::showScriptFrame() {
  // The script is the only input: window events are taken and dropped.
  SDL_Event event;
  // The queue still has to be emptied, or the desktop may take the window for hung.
  while (SDL_PollEvent(&event)) {
  }
  present();
}

// Goes from window units to frame pixels, then to the view's design units. insideFrame is decided
// before the clamp: in a 640 x 960 frame, pixel (700, 100) is outside and becomes (640, 100).
// Without a view only y is flipped, giving (640, 860).
Vec2 WindowHost::toWorld(int windowX, int windowY, bool& insideFrame) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const engine::FrameFit fit = engine::FrameFit::of(
      config_.frame, engine::Size(static_cast<float>(width), static_cast<float>(height)));
  Vec2 pixel = fit.toFrame(Vec2(static_cast<float>(windowX), static_cast<float>(windowY)));
  insideFrame =
      pixel.x >= 0 && pixel.y >= 0 && pixel.x <= config_.frame.width && pixel.y <= config_.frame.height;
  // A drag that leaves the picture stays on its edge.
  pixel.x = std::clamp(pixel.x, 0.f, config_.frame.width);
  pixel.y = std::clamp(pixel.y, 0.f, config_.frame.height);
  const engine::View* view = Director::getInstance()->getView();
  return view ? view->pixelToDesign(pixel) : Vec2(pixel.x, config_.frame.height - pixel.y);
}

void WindowHost::touch(const SDL_Event& event) {
  Director* director = Director::getInstance();
  bool inside = false;
  // One touch at a time, made by the left button. A press outside the picture leaves touching_
  // false, so its drag and release are ignored too; once a touch has begun, moves and the release
  // are sent even from outside, held to the edge.
  if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && !touching_) {
    const Vec2 world = toWorld(event.button.x, event.button.y, inside);
    if (!inside) return;
    touching_ = true;
    director->queueTouchBegan(world);
  } else if (event.type == SDL_MOUSEMOTION && touching_) {
    director->queueTouchMoved(toWorld(event.motion.x, event.motion.y, inside));
  } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && touching_) {
    touching_ = false;
    director->queueTouchEnded(toWorld(event.button.x, event.button.y, inside));
  }
}

void WindowHost::handle(const SDL_Event& event) {
  Director* director = Director::getInstance();
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      // minimised_ pairs the two calls: a repeated event is ignored, and the shown event of a
      // window that was never minimised does not bring the application to the foreground.
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        if (app_) app_->enterBackground();
      }
      if ((event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) &&
          minimised_) {
        minimised_ = false;
        if (app_) app_->enterForeground();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      // A stopped loop drops what arrives meanwhile.
      if (director->isAnimating()) {
        touch(event);
      } else {
        // After the loop resumes, moves count again only once there is a new press.
        touching_ = false;
      }
      break;
    case SDL_MOUSEWHEEL:
      tilt_.wheel(event.wheel.x, event.wheel.y);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const SDL_Keycode key = event.key.keysym.sym;
      if (auto arrow = arrowFor(key)) tilt_.setHeld(*arrow, down);
      // Sent on release, so holding the key down, which repeats only the key-down event, still
      // gives one Back.
      if (!down && (key == SDLK_ESCAPE || key == SDLK_BACKSPACE) && director->isAnimating()) {
        director->queueKeyReleased(engine::KeyCode::Back);
      }
      // Only asks for the picture; step() writes it once the frame is drawn.
      if (down && key == SDLK_F12 && !event.key.repeat) shotRequested_ = true;
      break;
    }
    default:
      break;
  }
}

void WindowHost::writeScreenshot() {
  shotRequested_ = false;
  // Cleared first, so after a failed write it is empty rather than naming an older picture.
  lastScreenshot_.clear();
  std::error_code error;
  // The error code keeps this from throwing on a file system error; a folder that could not be
  // made shows up as the write's failure below.
  std::filesystem::create_directories(config_.shots, error);
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // The counter keeps two pictures taken within the same second apart, ending in -1 and -2 for
  // example.
  const std::string path = (std::filesystem::path(config_.shots) /
                            ("candy-" + std::to_string(stamp) + "-" + std::to_string(++shotCount_) + ".png"))
                               .string();
  // An empty answer means success; otherwise it is the reason for the failure.
  const std::string why = renderer_->writeScreenshot(path);
  if (!why.empty()) {
    engine::logAt(LogLevel::Error, "screenshot: %s", why.c_str());
    return;
  }
  lastScreenshot_ = path;
  engine::log("screenshot written: %s", path.c_str());
}

void WindowHost::finish() {
  // Can be called before the destructor, which calls it again; the flag makes the second call do
  // nothing and also makes isOver() true.
  if (finished_) return;
  finished_ = true;
  // The application hears of the end while the Director still exists, and the flush comes after it
  // so that settings changed in that call are written too.
  if (app_) app_->enterBackground();
  engine::Settings::instance().flush();
  Director::getInstance()->setAfterDrawHook(nullptr);
  Director::destroyInstance();
  // Registered armatures hold textures; they go while the GL context still exists.
  engine::anim::ArmatureRegistry::instance().clear();
  app_.reset();
  engine::host::shutdownSound();
  engine::host::shutdownHttp();
  engine::Application::setBackgroundHook(nullptr);
}
