#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Does nothing for its duration.
class Delay : public IntervalAction {
 public:
  static Delay* create(float duration);
  bool init(float duration) { return initWithDuration(duration); }
  Delay* clone() const override;
  Delay* reverse() const override;
};

}  // namespace engine
