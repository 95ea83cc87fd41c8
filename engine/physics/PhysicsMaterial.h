#pragma once

namespace engine::physics {

// What a shape is made of. Chipmunk multiplies the two shapes' restitution and friction at a
// contact.
struct PhysicsMaterial {
  float density = 0.1f;
  float restitution = 0.5f;
  float friction = 0.5f;

  constexpr PhysicsMaterial() = default;
  constexpr PhysicsMaterial(float density_, float restitution_, float friction_)
      : density(density_), restitution(restitution_), friction(friction_) {}
};

}  // namespace engine::physics
