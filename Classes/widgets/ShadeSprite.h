#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {
class ClipNode;
}

// How the source sits behind the mask and which way it slides: 0 anchored at its top-left
// corner, sliding down; 1 anchored at its bottom-left corner, sliding up. Other values keep
// the source's anchor and slide down.
using shde_action_type = int;

// A picture seen through a mask picture that slides by its own height at a set speed, so it
// moves into or out of view behind the mask's outline, and says when it is through.
class ShadeSprite : public engine::Node {
 public:
  static constexpr int kSlideDown = 0;
  static constexpr int kSlideUp = 1;
  static constexpr int kSlideActionTag = 9876;

  // Null when either picture cannot be loaded.
  static ShadeSprite* create(std::string sourcePath, std::string maskPath, engine::Vec2 sourcePos,
                             engine::Vec2 maskPos, shde_action_type type);
  // The two sprites keep the anchors and positions the caller gave them.
  static ShadeSprite* create(engine::Sprite* source, engine::Sprite* mask, shde_action_type type);
  ~ShadeSprite() override;

  virtual bool initSprite(std::string sourcePath, std::string maskPath, engine::Vec2 sourcePos,
                          engine::Vec2 maskPos, shde_action_type type);
  virtual bool initSprite(engine::Sprite* source, engine::Sprite* mask);
  // Marks the slide as ended and calls shadeEndCallback; the slide runs it as its last step.
  virtual void endAction();

  // Points per second; call before resumAction.
  void setSpeed(float pointsPerSecond) { speed = pointsPerSecond; }
  void setDistance(float points) { distance = points; }
  // Starts the slide, or goes on with a paused one; nothing while one runs or after the end.
  void resumAction();
  void pasuAction();
  // Stops the slide and puts the source back where it started.
  void resetScrSprite();
  void setNewSrc(engine::Sprite* source);
  void drink(float) {}

  engine::Sprite* getSrcSprite() const { return srcSprite.get(); }
  engine::Sprite* getMaskSprite() const { return maskSprite.get(); }
  engine::ClipNode* getClipper() const { return clipper; }
  bool isRunning() const { return running; }
  bool isEnded() const { return ended; }
  float getSpeed() const { return speed; }
  float getDistance() const { return distance; }

  std::function<void(ShadeSprite*)> shadeEndCallback;

 private:
  void buildClipper();

  engine::RefPtr<engine::Sprite> srcSprite;
  engine::RefPtr<engine::Sprite> maskSprite;
  engine::ClipNode* clipper = nullptr;  // not owned: the only child
  float speed = 30;
  float distance = 0;
  bool running = false;
  bool ended = false;
  shde_action_type actionType = kSlideDown;
  float startY = 0;
  int actionTag = kSlideActionTag;
};
