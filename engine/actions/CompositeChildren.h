#pragma once

#include <vector>

#include "engine/core/RefVector.h"

namespace engine {

class Action;

// The children a sequence or spawn accepts: nulls and endless repeats are left out (logged).
RefVector<Action> acceptedChildren(const std::vector<Action*>& actions, const char* composite);

// Every child's reverse, or an empty list (logged) when one has none.
RefVector<Action> reversedChildren(const RefVector<Action>& children);

RefVector<Action> clonedChildren(const RefVector<Action>& children);

// Clamps a composite's progress: eases may overshoot, children never do.
inline float clampProgress(float t) { return t < 0.f ? 0.f : (t > 1.f ? 1.f : t); }

// Refuses endless repeats as a child of a finite composite (logged).
bool acceptsAsChild(const Action* action, const char* composite);

}  // namespace engine
