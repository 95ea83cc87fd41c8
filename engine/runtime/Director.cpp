#include "engine/runtime/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/View.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

struct Director::QueuedInput {};

namespace {
Director* theDirector = nullptr;
}  // namespace

Director* Director::getInstance() {
  if (!theDirector) theDirector = new Director();
  return theDirector;
}

void Director::destroyInstance() {
  delete theDirector;
  theDirector = nullptr;
}

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()),
      textureCache_(nullptr),  // TODO: the texture cache once it lands
      renderer_(nullptr),
      nullRenderer_(new NullRenderer()),
      input_(new std::vector<QueuedInput>()) {
  renderer_ = nullRenderer_;
}

Director::~Director() {
  delete input_;
  delete nullRenderer_;
  delete eventDispatcher_;
  delete actionManager_;
  delete scheduler_;
}

void Director::setRenderer(Renderer* renderer) { renderer_ = renderer ? renderer : nullRenderer_; }
void Director::setView(View* view) { view_ = view; }
Size Director::getWindowSize() const { return Size(); }
Size Director::getVisibleSize() const { return Size(); }
Vec2 Director::getVisibleOrigin() const { return Vec2(); }
void Director::stopAnimation() { animating_ = false; }
void Director::startAnimation() { animating_ = true; }
void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }
void Director::end() { endRequested_ = true; }
void Director::runWithScene(Scene*) {}
void Director::replaceScene(Scene*) {}
void Director::pushScene(Scene*) {}
void Director::popScene() {}
void Director::popToRootScene() {}
void Director::frame(float) {}
void Director::queueTouchBegan(const Vec2&) {}
void Director::queueTouchMoved(const Vec2&) {}
void Director::queueTouchEnded(const Vec2&) {}
void Director::queueTouchCancelled() {}
void Director::queueKeyReleased(KeyCode) {}
void Director::setAcceleration(const Acceleration&) {}
void Director::applyPendingSwitch() {}
void Director::deliverInput() {}
void Director::tick(float) {}
void Director::draw() {}

}  // namespace engine
