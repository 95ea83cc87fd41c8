#pragma once

namespace engine::physics {

// Whether the host was asked to show physics outlines (a developer's option, off for players).
// Screens that draw their worlds' outlines ask here before they set a debug-draw mask.
void setDebugDrawRequested(bool requested);
bool isDebugDrawRequested();

}  // namespace engine::physics
