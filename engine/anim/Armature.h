#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine::anim {

// A node drawing a registered armature: one sprite per bone. Its content size is the box of
// the bones at rest and its anchor (0.5, 0.5). Movements run on the node's scheduler, so they
// pause with the node and stop at clean-up.
class Armature : public Node {
 public:
  // Null (logged) for a name nobody registered.
  static Armature* create(const std::string& name);
  bool initWithName(const std::string& name);

  // -1 takes the file's duration and loop; a loop above 0 loops. False (logged) for an unknown
  // movement, which leaves what plays alone.
  bool play(const std::string& movement, float duration = -1.f, int loop = -1);
  void stop();
  bool isPlaying() const { return playing_; }
  // The movement last started ("" before any).
  const std::string& currentMovement() const { return movementName_; }

  // Stops the movement, then the base clean-up.
  void cleanup() override;

  const std::string& armatureName() const { return data_->name; }
  // The bone's sprite, or null.
  Sprite* bone(const std::string& name) const;

 private:
  void advance(float dt);
  void showPose(float movementTime);

  std::shared_ptr<const ArmatureData> data_;
  std::vector<Sprite*> bones_;  // children, in bone order
  Vec2 origin_;                 // the armature's origin in node space
  const MovementData* movement_ = nullptr;
  std::string movementName_;
  float duration_ = 0.f;
  bool loop_ = false;
  double elapsed_ = 0.0;
  bool playing_ = false;
};

}  // namespace engine::anim
