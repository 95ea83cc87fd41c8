#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/particle/Particle.h"
#include "engine/render/particle/ParticleConfig.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

// Where live particles stay: where they were emitted in the world, in the system's parent's
// space, or in the system's own space (they move, turn and scale with it).
enum class ParticleSpace { World, Parent, Emitter };

// Particles from a property-list file. Anchor (0, 0) and size 0 x 0; particles come out at
// the local origin. The system updates once per frame while it is on stage and not paused
// (hidden or not), from its onEnter to its onExit.
class ParticleSystem : public Node {
 public:
  // Never null: a missing or malformed file logs an Error and gives a system that emits
  // nothing and is done at once.
  static ParticleSystem* create(const std::string& path);
  static ParticleSystem* create(const ParticleConfig& config);
  ParticleSystem();
  ~ParticleSystem() override;
  bool initWithFile(const std::string& path);
  bool initWithConfig(const ParticleConfig& config);

  void setParticleSpace(ParticleSpace space) { space_ = space; }
  ParticleSpace particleSpace() const { return space_; }
  // Seconds of emission while running; negative emits for ever.
  void setDuration(float seconds) { duration_ = seconds; }
  float duration() const { return duration_; }
  // A done system removes itself from its parent (with clean-up) from its own update.
  void setRemoveWhenDone(bool remove) { removeWhenDone_ = remove; }
  bool isRemoveWhenDone() const { return removeWhenDone_; }
  // Emission has stopped and no particle is alive.
  bool isDone() const { return !emitting_ && particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  size_t particleCount() const { return particles_.size(); }
  size_t capacity() const { return capacity_; }
  Texture* texture() const { return texture_.get(); }
  const BlendMode& blend() const { return config_.blend; }
  const ParticleConfig& config() const { return config_; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  void emit(size_t count);
  void emitOne(const Vec2& origin);
  // Moves every particle on by dt and drops the ones whose life ran out.
  void advance(float dt);
  // From the particles' space into the space `toWorld` maps from (the system's own).
  Affine spaceToLocal() const;
  void loadTexture(const std::string& plistPath);

  ParticleConfig config_;
  std::vector<Particle> particles_;
  RefPtr<Texture> texture_;
  ParticleSpace space_ = ParticleSpace::World;
  size_t capacity_ = 0;
  float rate_ = 0.f;
  float duration_ = 0.f;
  double elapsed_ = 0;
  double emitDebt_ = 0;  // particles owed by the rate, fractional part carried over
  bool emitting_ = false;
  bool removeWhenDone_ = false;
};

}  // namespace engine
