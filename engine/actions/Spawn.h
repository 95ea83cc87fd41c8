#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefVector.h"

namespace engine {

// Children together: all start with the spawn, each ends at its own duration.
class Spawn : public IntervalAction {
 public:
  template <typename... Actions>
  static Spawn* create(Actions... actions) {
    return create(std::vector<Action*>{static_cast<Action*>(actions)...});
  }
  static Spawn* create(const std::vector<Action*>& actions);
  bool init(const std::vector<Action*>& actions);
  ~Spawn() override;

  Spawn* clone() const override;
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

  const RefVector<Action>& children() const { return children_; }

 private:
  RefVector<Action> children_;
  std::vector<bool> finished_;
};

}  // namespace engine
