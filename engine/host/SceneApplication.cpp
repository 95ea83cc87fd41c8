/*
 * Starts an application around one scene and pauses its loop while in the background. Launching
 * makes sure the director has a view, fits the design area to it, and only then makes and runs the
 * scene.
 */
#include "engine/host/SceneApplication.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"

namespace engine::host {

void fitDesignArea(View& view) {
  Size frame = view.getFrameSize();
  // The smaller ratio keeps the whole area in view: a 1080 × 2400 frame gives min(1.6875, 2.5), so
  // the design size becomes 640 × 1422.2.
  float scale = std::min(frame.width / kDesignArea.width, frame.height / kDesignArea.height);
  view.setDesignResolutionSize(frame.width / scale, frame.height / scale, ResolutionPolicy::NoBorder);
}

SceneApplication::SceneApplication(SceneFactory makeScene, std::string viewName)
    : makeScene_(std::move(makeScene)), viewName_(std::move(viewName)) {}

bool SceneApplication::applicationDidFinishLaunching() {
  Director* director = Director::getInstance();
  // A view that is already set is kept, and viewName_ then goes unused.
  if (!director->getView()) {
    View* view = View::create(viewName_);
    if (!view) return false;
    director->setView(view);
  }
  fitDesignArea(*director->getView());
  director->setAnimationInterval(1.0 / 60);
  Scene* scene = makeScene_ ? makeScene_() : Scene::create();
  if (!scene) {
    logAt(LogLevel::Error, "no first scene to run");
    return false;
  }
  director->runWithScene(scene);
  return true;
}

// Like the game: the loop stops in the background and starts again in the foreground.
void SceneApplication::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void SceneApplication::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

}  // namespace engine::host
