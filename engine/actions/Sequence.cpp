#include "engine/actions/Sequence.h"

#include "engine/actions/ActionTiming.h"
#include "engine/actions/CompositeChildren.h"

namespace engine {

Sequence* Sequence::create(const std::vector<Action*>& actions) { return createObject<Sequence>(actions); }

bool Sequence::init(const std::vector<Action*>& actions) {
  children_ = acceptedChildren(actions, "Sequence");
  ends_.clear();
  double end = 0.0;
  for (Action* child : children_) {
    end += child->duration();
    ends_.push_back(end);
  }
  return initWithDuration(static_cast<float>(end));
}

Sequence::~Sequence() = default;

Sequence* Sequence::clone() const {
  RefVector<Action> copies = clonedChildren(children_);
  return create(copies.raw());
}

Sequence* Sequence::reverse() const {
  RefVector<Action> reversed = reversedChildren(children_);
  if (reversed.size() != children_.size()) return nullptr;
  std::vector<Action*> backwards(reversed.raw().rbegin(), reversed.raw().rend());
  return create(backwards);
}

void Sequence::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  current_ = 0;
  currentRunning_ = false;
  // The first child is reached when the sequence starts, so it reads its start values now.
  if (!children_.empty()) {
    children_[0]->startWithTarget(target);
    currentRunning_ = true;
  }
}

void Sequence::update(float t) {
  const bool atEnd = t >= 1.f;
  // Under a non-monotonic ease the time may go back; the sequence never does.
  const double now =
      atEnd ? static_cast<double>(duration_) : clampProgress(t) * static_cast<double>(duration_);
  while (current_ < children_.size()) {
    Action* child = children_[current_];
    if (!currentRunning_) {
      child->startWithTarget(target_);
      currentRunning_ = true;
    }
    const double start = current_ == 0 ? 0.0 : ends_[current_ - 1];
    const double end = ends_[current_];
    if (atEnd || now >= end - kTimeEpsilon) {
      child->update(1.f);
      child->stop();
      currentRunning_ = false;
      ++current_;
      continue;
    }
    const double local = (now - start) / (end - start);
    child->update(clampProgress(static_cast<float>(local)));
    return;
  }
}

void Sequence::stop() {
  if (currentRunning_ && current_ < children_.size()) children_[current_]->stop();
  currentRunning_ = false;
  IntervalAction::stop();
}

}  // namespace engine
