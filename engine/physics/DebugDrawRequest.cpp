#include "engine/physics/DebugDrawRequest.h"

namespace engine::physics {
namespace {
// One switch for the process, set from the command line before the game launches.
bool debugDrawRequested = false;
}  // namespace

void setDebugDrawRequested(bool requested) { debugDrawRequested = requested; }
bool isDebugDrawRequested() { return debugDrawRequested; }

}  // namespace engine::physics
