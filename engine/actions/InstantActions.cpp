/*
 * One-shot changes to the target node, each made in update, which ignores the progress value.
 * Showing and hiding reverse into each other; the remaining actions reverse into a copy of
 * themselves.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return createObject<Show>(); }
Show* Show::clone() const { return create(); }
InstantAction* Show::reverse() const { return Hide::create(); }
void Show::update(float) { target_->setVisible(true); }

Hide* Hide::create() { return createObject<Hide>(); }
Hide* Hide::clone() const { return create(); }
InstantAction* Hide::reverse() const { return Show::create(); }
void Hide::update(float) { target_->setVisible(false); }

ToggleVisible* ToggleVisible::create() { return createObject<ToggleVisible>(); }
ToggleVisible* ToggleVisible::clone() const { return create(); }
// Toggling is its own opposite: a second toggle restores the first state.
ToggleVisible* ToggleVisible::reverse() const { return create(); }
void ToggleVisible::update(float) { target_->setVisible(!target_->isVisible()); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return createObject<RemoveSelf>(cleanup); }
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
RemoveSelf* RemoveSelf::reverse() const { return create(cleanup_); }

void RemoveSelf::update(float) {
  // The parent check lets the action run on a node that has already been detached.
  if (target_->parent()) target_->removeFromParent(cleanup_);
}

Place* Place::create(const Vec2& position) { return createObject<Place>(position); }
Place* Place::clone() const { return create(position_); }
// The earlier position is not recorded, so the reverse places the node at the same point again.
Place* Place::reverse() const { return create(position_); }
void Place::update(float) { target_->setPosition(position_); }

}  // namespace engine
