/*
 * Builds movement, shake, fade and pulse animations from the engine's small actions and starts
 * them on a node. A method composes its main action and hands it to runWithCallback, which checks
 * the node, appends the callback and makes the single runAction call; nothing is remembered
 * between calls. Methods with "By" in their name take an offset from where the node stands, those
 * with "To" an absolute target. Some methods ignore their callback or leave the node hidden at the
 * end. The last method has nothing to do with actions: it turns a picture file into a recoloured
 * texture.
 */
#include "Depends/utils/ActionUtils.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"
#include "widgets/GxaImageColorSpace.h"

using namespace engine;

namespace {

// The main action, followed by the callback when there is one.
void runWithCallback(Node* node, Action* main, Action* callback) {
  // With a null node nothing runs, the callback included, so a caller must not rely on the
  // callback to carry its flow on.
  if (!node || !main) return;
  node->runAction(callback ? Sequence::create(main, callback) : main);
}

}  // namespace

void ActionUtils::dropOut(Node* node, Vec2 offset, float duration, Action* callback) {
  // Sets 0.5 on the elastic ease, where moveByElasticOut leaves the engine's default.
  runWithCallback(node, EaseElasticOut::create(MoveBy::create(duration, offset), 0.5f), callback);
}

void ActionUtils::moveBy(Node* node, Vec2 offset, float duration, Action* callback) {
  runWithCallback(node, MoveBy::create(duration, offset), callback);
}

void ActionUtils::moveByElasticOut(Node* node, Vec2 offset, float duration, Action* callback) {
  runWithCallback(node, EaseElasticOut::create(MoveBy::create(duration, offset)), callback);
}

void ActionUtils::delayTimeAction(Node* node, float duration, Action* callback) {
  runWithCallback(node, Delay::create(duration), callback);
}

void ActionUtils::shakeNode(Node* node, float k, int count, Action* callback) {
  // `k` stretches distance and time together: with k = 2 the node goes 20 left in 0.06 s, 40 right
  // in 0.12 s and 20 left in 0.06 s. The offsets add up to zero, so each cycle ends where it began
  // and repeats do not drift.
  Action* once = Sequence::create(MoveBy::create(0.03f * k, Vec2(-10 * k, 0)),
                                  MoveBy::create(0.06f * k, Vec2(20 * k, 0)),
                                  MoveBy::create(0.03f * k, Vec2(-10 * k, 0)));
  runWithCallback(node, Repeat::create(once, count), callback);
}

void ActionUtils::shakeCup(Node* node, float, int count, Action* callback) {
  Action* once = Sequence::create(RotateTo::create(0.1f, 10), RotateTo::create(0.1f, -10));
  // The turns are absolute angles, so the closing turn to 0 is needed or the node would stay
  // tilted at -10. A count of 3 takes 3 * 0.2 + 0.1 = 0.7 s.
  runWithCallback(node, Sequence::create(Repeat::create(once, count), RotateTo::create(0.1f, 0)), callback);
}

void ActionUtils::jumpAction(Node* node, int jumps, Action*, float delay) {
  // One round is a 1 s jump and a 4 s rest, so the 40 rounds below last 200 s after the initial
  // delay; then the node stays still. The callback argument is ignored.
  Action* once = Sequence::create(JumpBy::create(1.0f, Vec2::Zero, 30, jumps), Delay::create(4.0f));
  runWithCallback(node, Sequence::create(Delay::create(delay), Repeat::create(once, 40)), nullptr);
}

void ActionUtils::jumpBall(Node* node, int jumps, Action*, float) {
  // All the jumps share the one second, so a higher count gives quicker hops. The zero offset
  // lands the node where it started.
  runWithCallback(node, JumpBy::create(1.0f, Vec2::Zero, 60, jumps), nullptr);
}

void ActionUtils::roll(Node* node, Vec2 offset, float duration, int turns, Action* callback) {
  // Both parts last `duration`, so the callback follows the end of the move and the turn alike.
  // Two turns are 720 degrees; a negative count rolls the other way.
  runWithCallback(node,
                  Spawn::create(MoveBy::create(duration, offset), RotateBy::create(duration, turns * 360.f)),
                  callback);
}

void ActionUtils::moveTo(Node* node, Vec2 position, float duration, Action* callback) {
  runWithCallback(node, MoveTo::create(duration, position), callback);
}

void ActionUtils::scaleTo(Node* node, float scale, float duration, Action* callback) {
  runWithCallback(node, EaseSineIn::create(ScaleTo::create(duration, scale)), callback);
}

void ActionUtils::moveByEaseBack(Node* node, Vec2 offset, float duration, Action* callback) {
  // Named "back", it has always bounced.
  runWithCallback(node, EaseBounceOut::create(MoveBy::create(duration, offset)), callback);
}

void ActionUtils::moveByElasticIn(Node* node, Vec2 offset, float duration, Action* callback) {
  runWithCallback(node, EaseElasticIn::create(MoveBy::create(duration, offset)), callback);
}

void ActionUtils::moveToElasticOut(Node* node, Vec2 position, float duration, Action* callback) {
  runWithCallback(node, EaseElasticOut::create(MoveTo::create(duration, position)), callback);
}

void ActionUtils::moveToElasticIn(Node* node, Vec2 position, float duration, Action* callback) {
  runWithCallback(node, EaseElasticIn::create(MoveTo::create(duration, position)), callback);
}

void ActionUtils::fadeOut(Node* node, float duration, Action* callback) {
  runWithCallback(node, FadeOut::create(duration), callback);
}

void ActionUtils::fadeIn(Node* node, float duration, Action* callback) {
  runWithCallback(node, FadeIn::create(duration), callback);
}

void ActionUtils::flashAction(Node* node, int count, Action* callback) {
  Action* blink = Sequence::create(Hide::create(), Delay::create(0.5f), Show::create(), Delay::create(0.5f));
  // An endless action never reaches a following step, so the callback is dropped when the count is
  // -1.
  if (count == -1) {
    runWithCallback(node, RepeatForever::create(blink), nullptr);
    return;
  }
  // The node is left hidden, and already is when the callback runs: a count of 3 blinks for 3 s
  // and then hides it. A caller that needs it again must show it.
  runWithCallback(node, Sequence::create(Repeat::create(blink, count), Hide::create()), callback);
}

void ActionUtils::zoomAction(Node* node, int count, Action*) {
  // The scales are absolute: a node that stood at 1.5 is brought to 0.8 and then 1.0, and does not
  // get its own scale back.
  Action* pulse = Sequence::create(ScaleTo::create(0.5f, 0.8f), ScaleTo::create(0.5f, 1.0f));
  if (count == -1) {
    runWithCallback(node, RepeatForever::create(pulse), nullptr);
    return;
  }
  // Ends hidden like flashAction, but the callback argument is ignored for every count.
  runWithCallback(node, Sequence::create(Repeat::create(pulse, count), Hide::create()), nullptr);
}

Texture* ActionUtils::getShapeScribbleTexture(String* path, int hue, int saturation, int brightness) {
  if (!path) return nullptr;
  // Images are reference counted: whether the shift returned a copy or the picture itself,
  // each is released exactly once by the pool.
  Image* picture = Image::create();
  if (!picture || !picture->loadFile(path->str())) return nullptr;
  Image* shifted = GxaImageColorSpace::imageWithHSB(picture, hue, saturation, brightness);
  if (!shifted) return nullptr;
  return Texture::create(shifted);
}
