#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionTiming.h"
#include "engine/actions/CompositeChildren.h"

namespace engine {

Spawn* Spawn::create(const std::vector<Action*>& actions) { return createObject<Spawn>(actions); }

bool Spawn::init(const std::vector<Action*>& actions) {
  children_ = acceptedChildren(actions, "Spawn");
  float longest = 0.f;
  for (Action* child : children_) longest = std::max(longest, child->duration());
  finished_.assign(children_.size(), false);
  return initWithDuration(longest);
}

Spawn::~Spawn() = default;

Spawn* Spawn::clone() const {
  RefVector<Action> copies = clonedChildren(children_);
  return create(copies.raw());
}

Spawn* Spawn::reverse() const {
  RefVector<Action> reversed = reversedChildren(children_);
  if (reversed.size() != children_.size()) return nullptr;
  return create(reversed.raw());
}

void Spawn::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  finished_.assign(children_.size(), false);
  for (Action* child : children_) child->startWithTarget(target);
}

void Spawn::update(float t) {
  const bool atEnd = t >= 1.f;
  const double now = clampProgress(t) * static_cast<double>(duration_);
  for (size_t i = 0; i < children_.size(); ++i) {
    if (finished_[i]) continue;
    Action* child = children_[i];
    const double length = child->duration();
    if (atEnd || now >= length - kTimeEpsilon) {
      child->update(1.f);
      child->stop();
      finished_[i] = true;
    } else {
      child->update(clampProgress(static_cast<float>(now / length)));
    }
  }
}

void Spawn::stop() {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (!finished_[i]) children_[i]->stop();
    finished_[i] = true;
  }
  IntervalAction::stop();
}

}  // namespace engine
