/*
 * Declares the stateless animation helpers, and one texture helper, that screens call without
 * creating an object. The callback is not honoured everywhere: jumpAction, jumpBall and zoomAction
 * ignore it, and flashAction drops it when its count is -1. Code that must continue after one of
 * those needs its own timer, for which delayTimeAction can serve.
 */
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
// Pointers to these are all the declarations need, so the names suffice; a file that calls their
// methods includes the headers itself.
class Action;
class Node;
class String;
class Texture;
}  // namespace engine

// Shortcuts for the animations the screens use again and again. Each builds one action and
// runs it on the node; `callback` (a call-function action, may be null) runs at the end.
class ActionUtils {
 public:
  static void dropOut(engine::Node* node, engine::Vec2 offset, float duration,
                      engine::Action* callback = nullptr);
  static void moveBy(engine::Node* node, engine::Vec2 offset, float duration,
                     engine::Action* callback = nullptr);
  static void moveByElasticOut(engine::Node* node, engine::Vec2 offset, float duration,
                               engine::Action* callback = nullptr);
  // Leaves the node unchanged and just waits, which makes it a timer bound to the node.
  static void delayTimeAction(engine::Node* node, float duration, engine::Action* callback = nullptr);
  // `factor` scales both the distance and the duration of a shake.
  static void shakeNode(engine::Node* node, float factor, int count, engine::Action* callback = nullptr);
  static void shakeCup(engine::Node* node, float unused, int count, engine::Action* callback = nullptr);
  // The jumps come in rounds with a pause between them; `delay` is the wait in seconds before the
  // first round.
  static void jumpAction(engine::Node* node, int jumps, engine::Action* unusedCallback, float delay);
  static void jumpBall(engine::Node* node, int jumps, engine::Action* unusedCallback = nullptr,
                       float unused = 0);
  static void roll(engine::Node* node, engine::Vec2 offset, float duration, int turns,
                   engine::Action* callback = nullptr);
  static void moveTo(engine::Node* node, engine::Vec2 position, float duration,
                     engine::Action* callback = nullptr);
  static void scaleTo(engine::Node* node, float scale, float duration, engine::Action* callback = nullptr);
  static void moveByEaseBack(engine::Node* node, engine::Vec2 offset, float duration,
                             engine::Action* callback = nullptr);
  static void moveByElasticIn(engine::Node* node, engine::Vec2 offset, float duration,
                              engine::Action* callback = nullptr);
  static void moveToElasticOut(engine::Node* node, engine::Vec2 position, float duration,
                               engine::Action* callback = nullptr);
  static void moveToElasticIn(engine::Node* node, engine::Vec2 position, float duration,
                              engine::Action* callback = nullptr);
  static void fadeOut(engine::Node* node, float duration, engine::Action* callback = nullptr);
  static void fadeIn(engine::Node* node, float duration, engine::Action* callback = nullptr);
  // A count of -1 blinks without end; another count leaves the node hidden.
  static void flashAction(engine::Node* node, int count, engine::Action* callback = nullptr);
  // Takes -1 for endless as flashAction does, and otherwise hides the node at the end too.
  static void zoomAction(engine::Node* node, int count, engine::Action* unusedCallback = nullptr);

  // A texture of the picture with its hue, saturation and brightness shifted; null when the
  // picture cannot be read.
  static engine::Texture* getShapeScribbleTexture(engine::String* path, int hue, int saturation,
                                                  int brightness);
};
