#include "engine/anim/Armature.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/anim/ArmatureRegistry.h"
#include "engine/core/Log.h"

namespace engine::anim {
namespace {
const char* const kTimerKey = "armature.movement";

Size restSize(const BoneData& bone, const Texture* texture) {
  if (bone.hasRect) return bone.rect.size;
  return texture ? texture->size() : Size::Zero;
}
}  // namespace

Armature* Armature::create(const std::string& name) {
  return createObjectWith<Armature>(&Armature::initWithName, name);
}

bool Armature::initWithName(const std::string& name) {
  data_ = ArmatureRegistry::instance().find(name);
  if (!data_) {
    logAt(LogLevel::Error, "armature %s is not registered", name.c_str());
    return false;
  }
  if (!Node::init()) return false;
  // A missing picture draws nothing (the cache logged it once), but the bones keep their boxes.
  Texture* texture = ArmatureRegistry::instance().textureOf(name);
  if (texture && (texture->isPlaceholder() || texture->pixelWidth() == 0)) texture = nullptr;

  Vec2 low(FLT_MAX, FLT_MAX);
  Vec2 high(-FLT_MAX, -FLT_MAX);
  for (const BoneData& bone : data_->bones) {
    const Size size = restSize(bone, texture);
    const Vec2 from = bone.position - Vec2(bone.anchor.x * size.width, bone.anchor.y * size.height);
    low = Vec2(std::min(low.x, from.x), std::min(low.y, from.y));
    high = Vec2(std::max(high.x, from.x + size.width), std::max(high.y, from.y + size.height));
  }
  if (data_->bones.empty()) low = high = Vec2::Zero;
  setContentSize(Size(high.x - low.x, high.y - low.y));
  setAnchor(Vec2(0.5f, 0.5f));
  origin_ = Vec2::Zero - low;

  for (const BoneData& bone : data_->bones) {
    Sprite* sprite = nullptr;
    if (texture) {
      sprite = Sprite::create(texture, bone.hasRect ? bone.rect : Rect(Vec2::Zero, texture->size()));
    } else {
      sprite = Sprite::create();
      if (sprite) sprite->setContentSize(restSize(bone, nullptr));
    }
    if (!sprite) return false;
    sprite->setName(bone.name);
    sprite->setAnchor(bone.anchor);
    addChild(sprite, bone.z);
    bones_.push_back(sprite);
  }
  showPose(0.f);
  return true;
}

bool Armature::play(const std::string& movementName, float duration, int loop) {
  const MovementData* movement = data_->findMovement(movementName);
  if (!movement) {
    logAt(LogLevel::Error, "armature %s has no movement %s", data_->name.c_str(), movementName.c_str());
    return false;
  }
  movement_ = movement;
  movementName_ = movementName;
  duration_ = duration < 0.f ? movement->duration : duration;
  loop_ = loop < 0 ? movement->loop : loop > 0;
  elapsed_ = 0.0;
  playing_ = true;
  showPose(0.f);
  schedule([this](float dt) { advance(dt); }, 0.f, kRepeatForever, 0.f, kTimerKey);
  return true;
}

void Armature::stop() {
  playing_ = false;
  unschedule(kTimerKey);
}

void Armature::cleanup() {
  stop();
  Node::cleanup();
}

Sprite* Armature::bone(const std::string& name) const {
  for (Sprite* sprite : bones_) {
    if (sprite->name() == name) return sprite;
  }
  return nullptr;
}

void Armature::advance(float dt) {
  if (!playing_ || !movement_) return;
  elapsed_ += dt;
  // A movement played over a duration of its own is stretched to fit.
  const double toMovement = duration_ > 0.f ? movement_->duration / duration_ : 0.0;
  if (!loop_ && (duration_ <= 0.f || elapsed_ >= duration_)) {
    showPose(movement_->duration);
    stop();
    return;
  }
  const double t = duration_ > 0.f ? std::fmod(elapsed_, static_cast<double>(duration_)) : 0.0;
  showPose(static_cast<float>(t * toMovement));
}

void Armature::showPose(float movementTime) {
  for (size_t i = 0; i < bones_.size(); ++i) {
    const BoneData& bone = data_->bones[i];
    const bool animated = movement_ && i < movement_->tracks.size() && !movement_->tracks[i].empty();
    const BonePose pose = animated ? samplePose(movement_->tracks[i], movementTime) : BonePose();
    Sprite* sprite = bones_[i];
    sprite->setPosition(origin_ + bone.position + Vec2(pose.x, pose.y));
    sprite->setRotation(pose.rotation);
    sprite->setScale(pose.scaleX, pose.scaleY);
    sprite->setOpacity(static_cast<int>(std::lround(std::clamp(pose.opacity, 0.f, 255.f))));
    sprite->setVisible(pose.visible);
  }
}

}  // namespace engine::anim
