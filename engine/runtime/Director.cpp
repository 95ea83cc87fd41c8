/*
 * Runs the game frame by frame and owns the scene stack and shared services. Stack calls only edit
 * stack_; the next frame compares its top with runningScene_ and makes the enter, exit and
 * clean-up calls then, so scenes never change in the middle of a tick or draw. settled_ remembers
 * the stack as last processed, which shows what has left since. Host input is likewise queued and
 * handed out after the switch, before actions, steppers and timers run. A transition runs as a
 * scene of its own until it finishes, when its incoming scene takes its place.
 */
#include "engine/runtime/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/TransitionScene.h"
#include "engine/runtime/View.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"

namespace engine {

// One host event waiting for the input phase; location is used by began, moved and ended touches,
// key only by Key items.
struct Director::QueuedInput {
  enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, Key };
  Kind kind;
  Vec2 location;
  KeyCode key = KeyCode::None;
};

namespace {

Director* theDirector = nullptr;

TransitionScene* asTransition(Scene* scene) { return dynamic_cast<TransitionScene*>(scene); }

}  // namespace

Director* Director::getInstance() {
  if (!theDirector) theDirector = new Director();
  return theDirector;
}

void Director::destroyInstance() {
  if (!theDirector) return;
  // Nodes dying here still reach the director's services, so it stays installed meanwhile.
  theDirector->shutDown();
  // The pointer is cleared only after the delete: a getInstance() call from a destructor would
  // otherwise build a second director.
  delete theDirector;
  theDirector = nullptr;
}

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()),
      textureCache_(new TextureCache()),
      renderer_(nullptr),
      nullRenderer_(new NullRenderer()),
      input_(new std::vector<QueuedInput>()) {
  // renderer_ falls back to the null renderer, so draw() can use it without a check.
  renderer_ = nullRenderer_;
}

Director::~Director() {
  // Nulled one by one: anything dying meanwhile checks for the services it still reaches.
  delete input_;
  delete nullRenderer_;
  renderer_ = nullRenderer_ = nullptr;
  delete textureCache_;
  textureCache_ = nullptr;
  delete eventDispatcher_;
  eventDispatcher_ = nullptr;
  delete actionManager_;
  actionManager_ = nullptr;
  delete scheduler_;
  scheduler_ = nullptr;
}

void Director::shutDown() {
  // If the game never ended by itself, its scenes still get their exit and clean-up calls here,
  // while all services exist.
  if (!ended_) finishEnd();
  AutoreleasePool::instance().drain();
  eventDispatcher_->removeAllListeners();
  actionManager_->clear();
  scheduler_->clear();
  textureCache_->clear();
  setView(nullptr);
  // Drained again because the clears above may put further objects in the pool.
  AutoreleasePool::instance().drain();
}

// --- services and view -----------------------------------------------------------------

void Director::setRenderer(Renderer* renderer) { renderer_ = renderer ? renderer : nullRenderer_; }

void Director::setView(View* view) {
  // Retain comes before release, so setting the same view again cannot drop its last reference.
  if (view) view->retain();
  if (view_) view_->release();
  view_ = view;
}

Size Director::getWindowSize() const { return view_ ? view_->getWindowSize() : Size(); }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size(); }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

// --- loop control ----------------------------------------------------------------------

void Director::stopAnimation() {
  animating_ = false;
  // The queue functions also refuse input while stopped, so a restart begins without old touches
  // or keys.
  input_->clear();
}

void Director::startAnimation() {
  if (animating_) return;
  animating_ = true;
  resumeDtPending_ = true;
}

void Director::pause() { paused_ = true; }

void Director::resume() {
  if (!paused_) return;
  paused_ = false;
  resumeDtPending_ = true;
}

// Only a request: the frame in progress still ticks and draws before finishEnd() runs.
void Director::end() { endRequested_ = true; }

// --- scene stack -----------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    logAt(LogLevel::Error, "runWithScene: scene is null");
    return;
  }
  if (!stack_.empty()) {
    logAt(LogLevel::Warn, "runWithScene: a scene is already running; replacing it");
    replaceScene(scene);
    return;
  }
  // Nothing is entered yet; applyPendingSwitch() does that at the start of the next frame.
  stack_.push_back(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    logAt(LogLevel::Error, "replaceScene: scene is null");
    return;
  }
  if (stack_.empty()) {
    stack_.push_back(scene);
    return;
  }
  RefPtr<Scene> keep(scene);  // the top may be this very scene
  stack_.pop_back();
  stack_.push_back(scene);
}

void Director::pushScene(Scene* scene) {
  if (!scene) {
    logAt(LogLevel::Error, "pushScene: scene is null");
    return;
  }
  stack_.push_back(scene);
}

void Director::popScene() {
  // The last scene is not popped: it stays on the stack so that finishEnd() can exit it and clean
  // it up.
  if (stack_.size() <= 1) {
    end();
    return;
  }
  stack_.pop_back();
}

void Director::popToRootScene() {
  while (stack_.size() > 1) stack_.pop_back();
}

std::vector<Scene*> Director::scenesOnStage() const {
  if (TransitionScene* transition = asTransition(runningScene_)) {
    std::vector<Scene*> scenes{transition->incoming()};
    if (transition->outgoing()) scenes.push_back(transition->outgoing());
    return scenes;
  }
  if (runningScene_) return {runningScene_};
  return {};
}

// --- the frame -------------------------------------------------------------------------

void Director::frame(float dt) {
  if (!animating_ || ended_) return;
  // The first frame after a stop or pause counts as one normal interval. After ten seconds
  // stopped, the default interval gives a step of 1/60 s, not 10 s.
  if (resumeDtPending_) {
    dt = static_cast<float>(animationInterval_);
    resumeDtPending_ = false;
  }
  frameDt_ = dt;
  gameTime_ += dt;
  ++frames_;
  applyPendingSwitch();
  deliverInput();
  // A paused frame still switches scenes, delivers input, draws and advances gameTime_; only
  // actions, steppers and timers stand still.
  if (!paused_) tick(dt);
  draw();
  if (endRequested_ && !ended_) finishEnd();
  AutoreleasePool::instance().drain();
}

void Director::applyPendingSwitch() {
  if (TransitionScene* transition = asTransition(runningScene_)) {
    // Stack calls made meanwhile wait for the transition's end.
    if (!transition->isFinished()) return;
    finishTransition(transition);
  }
  // Only the final top counts, so several stack calls between frames cause at most one switch.
  // After a finished transition the same check goes on, picking up calls that waited for it.
  Scene* incoming = stack_.empty() ? nullptr : stack_.back();
  if (incoming == runningScene_) {
    // Scenes below the top can leave while the top stays. With A and B settled, popToRootScene()
    // and then replaceScene(B) leave only B, and A is cleaned up here.
    releaseLeftScenes();
    return;
  }
  switchTo(incoming);
}

// Scenes that were on the stack at the last switch and are gone now.
RefVector<Scene> Director::takeLeftScenes() {
  RefVector<Scene> left;
  for (Scene* scene : settled_) {
    // With settled_ [A, B] and stack_ [A, C] this yields [B]. The comparison must be done before
    // settled_ is overwritten, and each departure is reported just once.
    if (!stack_.contains(scene)) left.push_back(scene);
  }
  settled_ = stack_;
  return left;
}

void Director::releaseLeftScenes() {
  RefVector<Scene> left = takeLeftScenes();
  for (Scene* scene : left) {
    if (scene != runningScene_) scene->cleanup();
  }
}

void Director::switchTo(Scene* incoming) {
  // A replay or back from a pause pop-up must not leave the next scene frozen.
  resume();
  RefPtr<Scene> outgoing(runningScene_);
  RefPtr<Scene> keepIncoming(incoming);
  RefVector<Scene> left = takeLeftScenes();
  const bool outgoingLeaves = outgoing && left.contains(outgoing.get());
  // The outgoing scene is handled apart from the other leavers: it must exit before its clean-up,
  // and under a transition both wait for finishTransition().
  if (outgoing) left.remove(outgoing.get());

  TransitionScene* transition = asTransition(incoming);
  if (outgoing) {
    // Under a transition the outgoing scene gets only this first call, because it is still on
    // stage and stays entered until the transition ends.
    outgoing->onExitTransitionDidStart();
    if (!transition) {
      outgoing->onExit();
      if (outgoingLeaves) outgoing->cleanup();
    }
  }
  for (Scene* scene : left) scene->cleanup();
  left.clear();
  // Without a transition the old scene's reference is dropped before the new one enters, so the
  // two need not be in memory together during onEnter().
  if (!transition) outgoing.reset();
  runningScene_ = incoming;
  if (!incoming) return;
  if (transition) {
    // Touches and keys are dropped from the transition's start to its end.
    eventDispatcher_->forgetTouch();
    // begin() must precede onEnter(): it saves both scenes' placement before the transition starts
    // to run.
    transition->begin(outgoing.get());
    transition->onEnter();
    return;
  }
  incoming->onEnter();
  incoming->onEnterTransitionDidFinish();
}

void Director::finishTransition(TransitionScene* transition) {
  // These references keep all three scenes alive while the stacks and the transition let go of
  // theirs below.
  RefPtr<TransitionScene> keep(transition);
  RefPtr<Scene> outgoing(transition->outgoing());
  RefPtr<Scene> incoming(transition->incoming());
  transition->onExit();
  transition->cleanup();
  // Placement is put back before the outgoing scene's onExit(), so its callbacks see its own
  // position and scale.
  transition->restoreScenes();
  if (outgoing) {
    outgoing->onExit();
    // A pushed transition leaves the old scene on the stack, so it exits but keeps its state for a
    // later pop. A replacing one has removed it, so it is cleaned up too.
    if (!stack_.contains(outgoing.get())) outgoing->cleanup();
  }
  // Both lists are patched; otherwise the next comparison would take the transition for a scene
  // that left. If the game removed the transition from stack_ meanwhile, that call does nothing
  // and the incoming scene counts as having left.
  replaceInStack(stack_, transition, incoming.get());
  replaceInStack(settled_, transition, incoming.get());
  transition->releaseScenes();
  outgoing.reset();
  runningScene_ = incoming.get();
  incoming->setInTransition(false);
  incoming->onEnterTransitionDidFinish();
}

void Director::replaceInStack(RefVector<Scene>& stack, Scene* from, Scene* to) {
  long index = stack.indexOf(from);
  if (index < 0) return;
  // Inserting first moves the old entry up by one: [A, T] with index 1 becomes [A, I, T], and
  // erasing index 2 leaves [A, I].
  stack.insert(static_cast<size_t>(index), to);
  stack.erase(static_cast<size_t>(index) + 1);
}

void Director::finishEnd() {
  // Both flags are set before any scene callback, so a nested frame() returns at once; shutDown()
  // can also get here without an end() request.
  endRequested_ = true;
  ended_ = true;
  // Scenes on stage exit whole; covered ones exited when covered and only need clean-up.
  std::vector<RefPtr<Scene>> cleaned;
  // The list holds a reference to each cleaned scene, so the later search by address cannot match
  // a new object at a reused address.
  auto cleanUp = [&cleaned](Scene* scene) {
    cleaned.emplace_back(scene);
    scene->cleanup();
  };
  if (TransitionScene* transition = asTransition(runningScene_)) {
    RefPtr<Scene> incoming(transition->incoming());
    RefPtr<Scene> outgoing(transition->outgoing());
    transition->onExit();
    cleanUp(transition);
    transition->restoreScenes();
    if (incoming->isRunning()) {
      incoming->onExitTransitionDidStart();
      incoming->onExit();
    }
    cleanUp(incoming.get());
    // The outgoing scene had its exit-start when the transition began.
    if (outgoing) {
      if (outgoing->isRunning()) outgoing->onExit();
      cleanUp(outgoing.get());
    }
    transition->releaseScenes();
  } else if (runningScene_) {
    runningScene_->onExitTransitionDidStart();
    runningScene_->onExit();
    cleanUp(runningScene_);
  }
  runningScene_ = nullptr;
  // Scenes that left the stack since the last switch have had no clean-up yet, so settled_ is
  // merged in. Both members are emptied before the loop, so clean-up callbacks see an empty stack.
  RefVector<Scene> rest = stack_;
  for (Scene* scene : settled_) {
    if (!rest.contains(scene)) rest.push_back(scene);
  }
  stack_.clear();
  settled_.clear();
  for (Scene* scene : rest) {
    bool done = false;
    for (const RefPtr<Scene>& seen : cleaned) done = done || seen.get() == scene;
    if (!done) cleanUp(scene);
  }
  input_->clear();
}

// --- input -----------------------------------------------------------------------------

void Director::queueTouchBegan(const Vec2& location) {
  if (animating_) input_->push_back({QueuedInput::Kind::TouchBegan, location});
}

void Director::queueTouchMoved(const Vec2& location) {
  if (animating_) input_->push_back({QueuedInput::Kind::TouchMoved, location});
}

void Director::queueTouchEnded(const Vec2& location) {
  if (animating_) input_->push_back({QueuedInput::Kind::TouchEnded, location});
}

void Director::queueTouchCancelled() {
  if (animating_) input_->push_back({QueuedInput::Kind::TouchCancelled, Vec2()});
}

void Director::queueKeyReleased(KeyCode code) {
  if (animating_) input_->push_back({QueuedInput::Kind::Key, Vec2(), code});
}

void Director::setAcceleration(const Acceleration& value) { tilt_ = value; }

void Director::deliverInput() {
  std::vector<QueuedInput> queued;
  // Swapping gives the loop a list of its own: input queued by a handler goes into input_ and
  // waits for the next frame.
  queued.swap(*input_);
  for (const QueuedInput& item : queued) {
    // Re-checked per item: a handler may start a transition's switch only next frame,
    // but the running scene can still be one.
    if (asTransition(runningScene_)) {
      eventDispatcher_->forgetTouch();
      continue;
    }
    switch (item.kind) {
      case QueuedInput::Kind::TouchBegan:
        eventDispatcher_->touchBegan(item.location);
        break;
      case QueuedInput::Kind::TouchMoved:
        eventDispatcher_->touchMoved(item.location);
        break;
      case QueuedInput::Kind::TouchEnded:
        eventDispatcher_->touchEnded(item.location);
        break;
      case QueuedInput::Kind::TouchCancelled:
        eventDispatcher_->touchCancelled();
        break;
      case QueuedInput::Kind::Key:
        eventDispatcher_->keyReleased(item.key);
        break;
    }
  }
  deliverTilt();
}

void Director::deliverTilt() {
  if (!Device::isAccelerometerEnabled()) {
    // Time gathered so far is dropped, so a long interval starts from zero when the accelerometer
    // is switched on again.
    sinceTilt_ = 0;
    return;
  }
  // One reading a frame unless a longer interval is asked for.
  const double interval = Device::accelerometerInterval();
  if (interval > animationInterval_) {
    sinceTilt_ += frameDt_;
    // With an interval of 0.1 s and frames of 1/60 s, five frames give about 0.083 and return; the
    // sixth reaches 0.1 and delivers. The small term absorbs rounding in the sum.
    if (sinceTilt_ + 1e-9 < interval) return;
    sinceTilt_ = 0;
  }
  Acceleration reading = tilt_;
  reading.timestamp = gameTime_;
  eventDispatcher_->acceleration(reading);
}

// --- tick and draw ---------------------------------------------------------------------

void Director::tick(float dt) {
  // Actions move nodes first, then the steppers run, and scheduled updates and timers come last,
  // so they see the results of both.
  actionManager_->update(dt);
  // Both scenes of a transition are on stage, so both worlds step.
  for (Scene* scene : scenesOnStage()) {
    if (SceneStepper* stepper = scene->stepper()) {
      // The step may make the scene drop its stepper, so a reference is held until frameStep()
      // returns.
      RefPtr<SceneStepper> keep(stepper);
      stepper->frameStep(dt);
    }
  }
  scheduler_->update(dt);
}

void Director::draw() {
  renderer_->beginFrame();
  if (runningScene_) {
    RefPtr<Scene> keep(runningScene_);
    runningScene_->visit(*renderer_, Affine::Identity);
  }
  renderer_->endFrame();
  // Called after endFrame(), and also when no scene is running.
  if (afterDraw_) afterDraw_();
}

}  // namespace engine
