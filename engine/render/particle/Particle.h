#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// One live particle of a system.
struct Particle {
  Vec2 origin;  // the emission point, in the particles' space
  Vec2 offset;  // from the origin
  float timeLeft = 0.f;
  // Gravity mode.
  Vec2 velocity;
  float radialAccel = 0.f;
  float tangentialAccel = 0.f;
  // Radius mode.
  float angle = 0.f;       // radians
  float orbitSpeed = 0.f;  // radians per second
  float radius = 0.f;
  float radiusDelta = 0.f;
  // Over the life.
  RgbaF color, colorDelta;
  float size = 0.f, sizeDelta = 0.f;
  float spin = 0.f, spinDelta = 0.f;  // degrees, clockwise
};

}  // namespace engine
