#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/RefMap.h"
#include "engine/core/RefVector.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// Frames shown one after another by the animate action: a delay per frame, a loop count and
// whether the sprite gets its original frame back at the end.
class FrameAnimation : public Object {
 public:
  static FrameAnimation* create();
  static FrameAnimation* create(const RefVector<SpriteFrame>& frames, float delay);
  bool init() { return true; }
  bool init(const RefVector<SpriteFrame>& frames, float delay);

  // Appends the whole picture through the texture cache (the placeholder when missing).
  void addFrameFile(const std::string& path);
  void addFrame(SpriteFrame* frame);
  const RefVector<SpriteFrame>& frames() const { return frames_; }

  void setFrameDelay(float seconds) { delay_ = seconds; }
  float frameDelay() const { return delay_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned loops() const { return loops_; }
  void setRestoreOriginal(bool restore) { restoreOriginal_ = restore; }
  bool restoresOriginal() const { return restoreOriginal_; }
  // Frames x delay x loops.
  float totalDuration() const {
    return static_cast<float>(frames_.size()) * delay_ * static_cast<float>(loops_);
  }

 private:
  RefVector<SpriteFrame> frames_;
  float delay_ = 0.f;
  unsigned loops_ = 1;
  bool restoreOriginal_ = false;
};

// Frames that code registers by name; no atlas files are read.
class FrameCache {
 public:
  static FrameCache& instance();
  void add(const std::string& name, SpriteFrame* frame);
  // Logs a Warn and returns null for an unknown name.
  SpriteFrame* find(const std::string& name) const;
  void remove(const std::string& name);
  void clear();

 private:
  FrameCache() = default;
  RefMap<SpriteFrame> frames_;
};

}  // namespace engine
