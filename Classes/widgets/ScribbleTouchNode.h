#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/input/Events.h"
#include "widgets/ScribbleNode.h"

// Hears of a scribble canvas's strokes and of the moment its goal is reached; every
// operation does nothing by default.
class ScribbleTouchDelegate {
 public:
  virtual ~ScribbleTouchDelegate() = default;
  virtual void onScribbleTouchBegan(engine::Touch* touch, engine::Event* event) {}
  virtual void onScribbleTouchMoved(engine::Touch* touch, engine::Event* event) {}
  virtual void onScribbleTouchEnded(engine::Touch* touch, engine::Event* event) {}
  virtual void onScribbleTouchOver() {}
};

// A scribble canvas painted by the finger. Every 8th stroke end it measures the coverage and,
// with a delegate, reports the goal when the coverage is below 0.21.
class ScribbleTouchNode : public ScribbleNode {
 public:
  static ScribbleTouchNode* create(const engine::Size& size);
  ~ScribbleTouchNode() override;
  using ScribbleNode::init;
  bool init(const engine::Size& size) override;

  void setDelegate(ScribbleTouchDelegate* delegate) { this->delegate = delegate; }
  bool isEnabled() const { return enabled; }
  void setEnabled(bool on) { enabled = on; }
  bool useTarget(const std::string& file);
  bool useTarget(engine::Sprite* target);
  engine::RenderTexture* getRender() const { return getCanvas(); }
  float getPecent() { return coverage(targetPixelCount); }
  int getStrokeCount() const { return strokeCount; }

  virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
  virtual void touchMoved(engine::Touch* touch, engine::Event* event);
  virtual void touchEnded(engine::Touch* touch, engine::Event* event);

  bool paintOnBegan = true;
  bool paintOnMoved = true;
  bool paintOnEnded = true;

 protected:
  // Painting is accepted until switched off.
  bool enabled = true;
  engine::RefPtr<engine::TouchListener> listener;
  ScribbleTouchDelegate* delegate = nullptr;  // not owned
  int targetPixelCount = 1;
  int strokeCount = 1;
};

// The touch canvas for a skeleton's part: every touch location is shifted back by
// `paintOffset`, and no delegate hears of anything.
class ScribbleArmatureNode : public ScribbleTouchNode {
 public:
  static ScribbleArmatureNode* create(const engine::Size& size);
  bool touchBegan(engine::Touch* touch, engine::Event* event) override;
  void touchMoved(engine::Touch* touch, engine::Event* event) override;
  void touchEnded(engine::Touch* touch, engine::Event* event) override;

  engine::Vec2 paintOffset;
};
