#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefVector.h"

namespace engine {

// Children one after another. Each starts when reached and ends (update(1), stop) before the
// next starts; all children that fall wholly inside one step run in that step, in order.
class Sequence : public IntervalAction {
 public:
  template <typename... Actions>
  static Sequence* create(Actions... actions) {
    return create(std::vector<Action*>{static_cast<Action*>(actions)...});
  }
  static Sequence* create(const std::vector<Action*>& actions);
  bool init(const std::vector<Action*>& actions);
  ~Sequence() override;

  Sequence* clone() const override;
  // The reversed children in reverse order; null when a child has no reverse.
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

  const RefVector<Action>& children() const { return children_; }

 private:
  RefVector<Action> children_;
  std::vector<double> ends_;  // each child's end, from the sequence's start
  size_t current_ = 0;
  bool currentRunning_ = false;
};

}  // namespace engine
