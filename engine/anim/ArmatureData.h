#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine::anim {

// A bone's state relative to its rest place.
struct BonePose {
  float x = 0.f;
  float y = 0.f;
  float rotation = 0.f;  // degrees, clockwise
  float scaleX = 1.f;
  float scaleY = 1.f;
  float opacity = 255.f;
  bool visible = true;
};

// A key with every field filled in: the ones the file leaves out carry the previous key's value.
struct PoseKey {
  float t = 0.f;
  BonePose pose;
};

struct BoneData {
  std::string name;
  bool hasRect = false;
  Rect rect;  // texture pixels from the top-left
  Vec2 anchor{0.5f, 0.5f};
  Vec2 position;  // rest place from the armature's origin
  int z = 0;
};

struct MovementData {
  std::string name;
  float duration = 0.f;
  bool loop = false;
  // One key list per bone, in bone order (empty: the bone rests).
  std::vector<std::vector<PoseKey>> tracks;
};

struct ArmatureData {
  std::string name;
  std::string texturePath;
  std::vector<BoneData> bones;
  std::vector<MovementData> movements;

  const MovementData* findMovement(const std::string& name) const;
};

// Reads our animation file format; on failure returns false with the reason in `error`.
bool parseArmature(const std::string& text, ArmatureData& out, std::string& error);

// The pose of a bone at time t (seconds from the movement's start): the rest pose before the
// first key, linear between keys (visibility steps), the last key's pose after it.
BonePose samplePose(const std::vector<PoseKey>& keys, float t);

}  // namespace engine::anim
