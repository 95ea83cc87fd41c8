/*
 * Runs a stored function from update, passing the target in one of the two actions, and does
 * nothing when the function is empty. Reversing builds the same call again, so a reversed
 * composite still makes it.
 */
#include "engine/actions/CallActions.h"

namespace engine {

Call* Call::create(const std::function<void()>& function) { return createObject<Call>(function); }
Call* Call::clone() const { return create(function_); }
Call* Call::reverse() const { return create(function_); }

void Call::update(float) {
  if (function_) function_();
}

CallWithTarget* CallWithTarget::create(const std::function<void(Node*)>& function) {
  return createObject<CallWithTarget>(function);
}
CallWithTarget* CallWithTarget::clone() const { return create(function_); }
CallWithTarget* CallWithTarget::reverse() const { return create(function_); }

void CallWithTarget::update(float) {
  if (function_) function_(target_);
}

}  // namespace engine
