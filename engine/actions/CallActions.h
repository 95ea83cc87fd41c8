#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls the function once when reached; an empty function does nothing.
class Call : public InstantAction {
 public:
  static Call* create(const std::function<void()>& function);
  bool init(const std::function<void()>& function) {
    function_ = function;
    return true;
  }
  Call* clone() const override;
  Call* reverse() const override;
  void update(float t) override;

 private:
  std::function<void()> function_;
};

using CallFunc = Call;

// Calls the function once with the target.
class CallWithTarget : public InstantAction {
 public:
  static CallWithTarget* create(const std::function<void(Node*)>& function);
  bool init(const std::function<void(Node*)>& function) {
    function_ = function;
    return true;
  }
  CallWithTarget* clone() const override;
  CallWithTarget* reverse() const override;
  void update(float t) override;

 private:
  std::function<void(Node*)> function_;
};

}  // namespace engine
