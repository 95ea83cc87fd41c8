/*
 * Offers node movements in two forms: methods that run an action on a node at once, and create
 * methods that hand back an action for the caller to run. Slides take a side and an optional
 * callback for the end. Shake is used like any other timed engine action.
 */
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
// Declared outside the engine namespace, and only by name; the source file includes the full type,
// which its dynamic_cast needs.
class MoveSprite;

// Slide-ins, slide-outs and prompts built from the engine's actions.
class ActionHelper {
 public:
  // The side a node comes in from when shown, or leaves by when hidden.
  enum ShowDirection { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };
  using Done = std::function<void()>;

  static void show(engine::Node* node, engine::Vec2 to, ShowDirection dir, Done done, float duration = 1.0f,
                   float period = 0.8f);
  // By default the node is taken out of its parent afterwards; pass false for removeAfter to show
  // it again later.
  static void hide(engine::Node* node, ShowDirection dir, Done done = nullptr, bool removeAfter = true);
  static void runMoveHideAction(engine::Node* node, engine::Vec2 from, engine::Vec2 to, float duration);
  static void setStartPostion(engine::Node* node, engine::Vec2 to, ShowDirection dir);
  // Where the node's content just lies beyond the side, for the coordinate that changes.
  static engine::Vec2 outsidePoint(engine::Node* node, engine::Vec2 keep, ShowDirection dir);

  static void showBouce(engine::Node* node, engine::Vec2 to, ShowDirection dir, Done done, float duration);
  static void showRote(engine::Node* node, engine::Vec2 to, ShowDirection dir, Done done, float duration);
  static void moveHide(engine::Node* node, ShowDirection dir, Done done);
  static void changeFade(engine::Sprite* old, engine::Sprite* fresh);
  // The pointer is taken by reference and refers to the fresh sprite as soon as the call returns.
  static void changeSpriteAction(engine::Sprite*& current, engine::Sprite* fresh);
  static void changeSpriteAction(MoveSprite*& current, MoveSprite* fresh);
  static void changeBouce(engine::Sprite* old, engine::Sprite* fresh);
  static void changeSpriteBouce(engine::Sprite*& current, engine::Sprite* fresh);
  // Moves relative to where the node is, whereas createRoteAction turns to fixed angles.
  static engine::Action* createShakeAction(float d);
  static engine::Action* createRoteAction(float angle);
  static engine::Action* createRotePrompt();
  static engine::Action* createMovePrompt();
  static engine::Action* createUpDownPrompt();
  static void runMoveHideAction2(engine::Node* node);
};

// A timed jitter around the start position, put back when it stops.
class Shake : public engine::IntervalAction {
 public:
  static Shake* create(float duration, float strength);
  static Shake* create(float duration, float strengthX, float strengthY);
  bool initWithDuration(float duration, float strengthX, float strengthY);
  void startWithTarget(engine::Node* target) override;
  void update(float t) override;
  void stop() override;
  Shake* clone() const override;
  Shake* reverse() const override;

 private:
  // The resting position, read in startWithTarget and restored in stop.
  float m_startX = 0, m_startY = 0;
  // The largest offset to either side on each axis.
  float m_strengthX = 0, m_strengthY = 0;
};
