/*
 * Filters, reverses and clones the child lists of composite actions. The acceptance test works on
 * one action, so single-child wrappers such as the repeats and eases share it with the list
 * filter.
 */
#include "engine/actions/CompositeChildren.h"

#include "engine/actions/RepeatActions.h"
#include "engine/core/Log.h"

namespace engine {

bool acceptsAsChild(const Action* action, const char* composite) {
  if (!action) {
    logAt(LogLevel::Debug, "%s: null action left out", composite);
    return false;
  }
  // An endless repeat reports a duration of 0, so a composite timing its children by duration
  // could not place it.
  if (dynamic_cast<const RepeatForever*>(action)) {
    logAt(LogLevel::Error, "%s: an endless repeat cannot be a child; skipped", composite);
    return false;
  }
  return true;
}

RefVector<Action> acceptedChildren(const std::vector<Action*>& actions, const char* composite) {
  RefVector<Action> children;
  for (Action* action : actions) {
    if (acceptsAsChild(action, composite)) children.push_back(action);
  }
  return children;
}

// Reverses each child but keeps the list order. One child without a reverse discards the whole
// result, so a partly reversed list is not returned.
RefVector<Action> reversedChildren(const RefVector<Action>& children) {
  RefVector<Action> reversed;
  for (Action* child : children) {
    Action* back = child->reverse();
    if (!back) {
      logAt(LogLevel::Warn, "%s has no reverse, so neither has its composite", className(child).c_str());
      return RefVector<Action>();
    }
    reversed.push_back(back);
  }
  return reversed;
}

RefVector<Action> clonedChildren(const RefVector<Action>& children) {
  RefVector<Action> copies;
  for (Action* child : children) copies.push_back(child->clone());
  return copies;
}

}  // namespace engine
