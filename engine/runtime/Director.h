#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefVector.h"
#include "engine/input/Events.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;
class TransitionScene;
class View;

// The one director: scene stack, frame loop phases, and the engine's shared services.
class Director {
 public:
  static Director* getInstance();
  // Tears down the director and everything it owns (tests, shutdown).
  static void destroyInstance();

  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return actionManager_; }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
  TextureCache* getTextureCache() const { return textureCache_; }
  Renderer* getRenderer() const { return renderer_; }
  // The host installs its renderer (the director does not own it).
  void setRenderer(Renderer* renderer);

  View* getView() const { return view_; }
  void setView(View* view);
  Size getWindowSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;

  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  // At the end of the current frame: exits the scene on stage and asks the host to stop.
  void end();
  bool isEnding() const { return endRequested_; }
  bool hasEnded() const { return ended_; }

  Scene* getRunningScene() const { return runningScene_; }
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  void popToRootScene();
  size_t sceneCount() const { return stack_.size(); }
  const RefVector<Scene>& sceneStack() const { return stack_; }
  // The scenes drawn this frame, topmost first: the running scene, or a transition's
  // incoming and outgoing scenes.
  std::vector<Scene*> scenesOnStage() const;

  // One frame: pending switch, queued input, tick (unless paused), draw, drain.
  // The host calls this only while animating.
  void frame(float dt);
  uint64_t frameCount() const { return frames_; }
  // Game time passed in frames run so far.
  double gameTime() const { return gameTime_; }

  // Input from the host (world points in design units), delivered in the next input phase.
  void queueTouchBegan(const Vec2& location);
  void queueTouchMoved(const Vec2& location);
  void queueTouchEnded(const Vec2& location);
  void queueTouchCancelled();
  void queueKeyReleased(KeyCode code);
  // The current tilt reading, delivered every frame while the accelerometer is on.
  void setAcceleration(const Acceleration& value);

  // Runs around drawing; the host's screenshot hook goes here.
  void setAfterDrawHook(std::function<void()> hook) { afterDraw_ = std::move(hook); }

 private:
  Director();
  ~Director();
  struct QueuedInput;
  void applyPendingSwitch();
  void deliverInput();
  void tick(float dt);
  void draw();
  RefVector<Scene> takeLeftScenes();
  void releaseLeftScenes();
  void switchTo(Scene* incoming);
  void finishTransition(TransitionScene* transition);
  static void replaceInStack(RefVector<Scene>& stack, Scene* from, Scene* to);
  void finishEnd();
  void deliverTilt();
  void shutDown();

  Scheduler* scheduler_;
  ActionManager* actionManager_;
  EventDispatcher* eventDispatcher_;
  TextureCache* textureCache_;
  Renderer* renderer_;
  Renderer* nullRenderer_;
  View* view_ = nullptr;
  double animationInterval_ = 1.0 / 60;
  bool animating_ = true;
  bool paused_ = false;
  bool endRequested_ = false;
  bool ended_ = false;
  bool resumeDtPending_ = false;
  Scene* runningScene_ = nullptr;
  RefVector<Scene> stack_;
  // The stack as of the last switch: what left it since is released at the next one.
  RefVector<Scene> settled_;
  std::vector<QueuedInput>* input_;
  std::function<void()> afterDraw_;
  uint64_t frames_ = 0;
  double gameTime_ = 0;
  float frameDt_ = 0;
  Acceleration tilt_;
  double sinceTilt_ = 0;
};

// Device-wide switches.
class Device {
 public:
  static void setAccelerometerEnabled(bool enabled);
  static bool isAccelerometerEnabled();
  static void setAccelerometerInterval(double seconds);
  static double accelerometerInterval();
};

}  // namespace engine
