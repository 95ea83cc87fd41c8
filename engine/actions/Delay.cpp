/*
 * An idle interval action: only its duration counts, so reversing equals cloning.
 */
#include "engine/actions/Delay.h"

namespace engine {

Delay* Delay::create(float duration) { return createObject<Delay>(duration); }
Delay* Delay::clone() const { return create(duration_); }
Delay* Delay::reverse() const { return create(duration_); }

}  // namespace engine
