/*
 * Builds a window-sized root node and holds one reference to its stepper, given up on replacement
 * or in the destructor.
 */
#include "engine/scene/Scene.h"

#include "engine/runtime/Director.h"

namespace engine {

Scene* Scene::create() { return createObject<Scene>(); }

Scene::Scene() {
  isScene_ = true;
  anchor_ = Vec2(0.5f, 0.5f);
  anchorIgnored_ = true;
}

bool Scene::init() {
  if (!Node::init()) return false;
  setPosition(Vec2::Zero);
  setContentSize(Director::getInstance()->getWindowSize());
  return true;
}

void Scene::setStepper(SceneStepper* stepper) {
  // Retaining first keeps the object alive when the same stepper is set again.
  if (stepper) stepper->retain();
  if (stepper_) stepper_->release();
  stepper_ = stepper;
}

Scene::~Scene() {
  if (stepper_) stepper_->release();
}

}  // namespace engine
