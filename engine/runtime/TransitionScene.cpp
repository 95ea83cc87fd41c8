/*
 * Plays a timed change between two scenes while being the running scene itself. The director calls
 * begin() and then onEnter(), which starts an action that feeds progress from 0 to 1 back into the
 * transition, and each draw goes to drawScenes(). Once progress is complete, the director calls
 * restoreScenes() and then releaseScenes(); that order matters, because releasing clears the
 * pointers that restoring needs.
 */
#include "engine/runtime/TransitionScene.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Renderer.h"

namespace engine {

namespace {

// Drives a transition's progress from the action phase, like any other action.
class TransitionProgress : public IntervalAction {
 public:
  bool init(float duration) { return initWithDuration(duration); }
  void update(float t) override {
    if (auto* transition = dynamic_cast<TransitionScene*>(target_)) transition->setProgress(t);
  }
  Action* clone() const override {
    return createObjectWith<TransitionProgress>(&TransitionProgress::init, duration_);
  }
};

// The shift applies before world, so the offset is in the parent's units: under a world scale of
// 2, an offset of 10 moves the scene by 20.
Affine moved(const Affine& world, const Vec2& offset) {
  Affine shift;
  shift.tx = offset.x;
  shift.ty = offset.y;
  return shift.then(world);
}

}  // namespace

TransitionScene::~TransitionScene() { releaseScenes(); }

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
  if (!incoming) {
    logAt(LogLevel::Error, "Transition: the incoming scene is null");
    return false;
  }
  if (!Scene::init()) return false;
  duration_ = duration;
  incoming_ = incoming;
  // Retained only once the base init has succeeded, so a failed init holds no reference.
  incoming_->retain();
  return true;
}

void TransitionScene::begin(Scene* outgoing) {
  if (outgoing) outgoing->retain();
  if (outgoing_) outgoing_->release();
  outgoing_ = outgoing;
  incomingSaved_ = save(incoming_);
  if (outgoing_) outgoingSaved_ = save(outgoing_);
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  // Marked before the scene enters, so its onEnter() can already tell; the director clears the
  // mark when the transition finishes.
  incoming_->setInTransition(true);
  incoming_->onEnter();
  runAction(createObjectWith<TransitionProgress>(&TransitionProgress::init, duration_));
}

void TransitionScene::setProgress(float t) {
  progress_ = std::clamp(t, 0.f, 1.f);
  // Only noted here: the director looks at the start of the next frame, so the last step is still
  // drawn by the transition.
  if (t >= 1.f) finished_ = true;
}

void TransitionScene::restoreScenes() {
  if (incoming_) restore(incoming_, incomingSaved_);
  if (outgoing_) restore(outgoing_, outgoingSaved_);
}

void TransitionScene::releaseScenes() {
  if (outgoing_) outgoing_->release();
  if (incoming_) incoming_->release();
  // Cleared so that the destructor's call, after the director has already released the scenes,
  // does nothing.
  outgoing_ = nullptr;
  incoming_ = nullptr;
}

void TransitionScene::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!incoming_) return;
  drawScenes(renderer, parentToWorld);
}

void TransitionScene::visitMoved(Renderer& renderer, Scene* scene, const Affine& world, const Vec2& offset) {
  if (scene) scene->visit(renderer, moved(world, offset));
}

void TransitionScene::visitClipped(Renderer& renderer, Scene* scene, const Affine& world, const Vec2& offset,
                                   const Rect& clip) {
  // The clip follows world but not the offset, so the window stays put while the scene slides
  // beneath it.
  renderer.pushClipRect(world.applyToRect(clip));
  visitMoved(renderer, scene, world, offset);
  renderer.popClip();
}

Size TransitionScene::windowSize() const { return Director::getInstance()->getWindowSize(); }

// Only these five properties are put back later; a transition that changes others must undo that
// itself.
TransitionScene::Saved TransitionScene::save(const Scene* scene) {
  Saved saved;
  saved.position = scene->position();
  saved.scaleX = scene->scaleX();
  saved.scaleY = scene->scaleY();
  saved.rotation = scene->rotation();
  saved.visible = scene->isVisible();
  return saved;
}

void TransitionScene::restore(Scene* scene, const Saved& saved) {
  scene->setPosition(saved.position);
  scene->setScale(saved.scaleX, saved.scaleY);
  scene->setRotation(saved.rotation);
  scene->setVisible(saved.visible);
}

}  // namespace engine
