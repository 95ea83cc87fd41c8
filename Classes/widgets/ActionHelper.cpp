/*
 * Assembles ready-made movements from engine actions and runs them on nodes, or returns them for
 * the caller to run. Slides share outsidePoint, which gives the off-screen start for the show
 * methods and the off-screen end for the hide methods. The show methods meet in slideIn, which
 * also keeps a MoveSprite's listener off during the move. The change methods swap one sprite for
 * another in the same parent, and Shake is an action of its own that jitters a node around its
 * start.
 */
#include "widgets/ActionHelper.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "widgets/EventSprite.h"

using namespace engine;

namespace {

// An empty callback becomes null, which sequenceOf leaves out, so callers need no branch of their
// own.
Action* callIf(const ActionHelper::Done& done) { return done ? Call::create(done) : nullptr; }

// A sequence of the given steps, skipping absent ones.
Action* sequenceOf(std::initializer_list<Action*> steps) {
  std::vector<Action*> present;
  for (Action* step : steps)
    if (step) present.push_back(step);
  return Sequence::create(present);
}

// Puts the node outside the screen, then runs the move between two bookkeeping steps. A MoveSprite
// gets its listener back and saves its position only after the move, so the saved position is the
// resting place and not a point on the way. Other nodes pass through these steps unchanged.
void slideIn(Node* node, Vec2 to, ActionHelper::ShowDirection dir, const ActionHelper::Done& done,
             IntervalAction* move) {
  if (!node) return;
  ActionHelper::setStartPostion(node, to, dir);
  node->runAction(sequenceOf({Call::create([node] {
                                if (auto* sprite = dynamic_cast<MoveSprite*>(node)) sprite->removeListener();
                              }),
                              move, Call::create([node] {
                                if (auto* sprite = dynamic_cast<MoveSprite*>(node)) {
                                  sprite->reAddListner();
                                  sprite->savePosition();
                                }
                              }),
                              callIf(done)}));
}

}  // namespace

Vec2 ActionHelper::outsidePoint(Node* node, Vec2 keep, ShowDirection dir) {
  Director* director = Director::getInstance();
  const Vec2 o = director->getVisibleOrigin();
  const Size s = director->getVisibleSize();
  const Size c = node->contentSize();
  const Vec2 a = node->anchor();
  // The anchor decides how much of the node lies on each side of its position. With a visible area
  // from 0 to 1136 and a node 100 high anchored at 0.5, kTop gives 1136 + 50 = 1186, so its lower
  // edge is at 1136; kBottom gives 0 - 50 = -50, so its upper edge is at 0. The result is used as
  // a position in the parent, so the parent's space should match the screen's.
  switch (dir) {
    case kTop:
      return Vec2(keep.x, o.y + s.height + c.height * a.y);
    case kBottom:
      return Vec2(keep.x, o.y - c.height * (1 - a.y));
    case kLeft:
      return Vec2(o.x - c.width * (1 - a.x), keep.y);
    case kRight:
      return Vec2(o.x + s.width + c.width * a.x, keep.y);
  }
  return keep;
}

void ActionHelper::setStartPostion(Node* node, Vec2 to, ShowDirection dir) {
  if (node) node->setPosition(outsidePoint(node, to, dir));
}

void ActionHelper::show(Node* node, Vec2 to, ShowDirection dir, Done done, float duration, float period) {
  slideIn(node, to, dir, done, EaseElasticInOut::create(MoveTo::create(duration, to), period));
}

void ActionHelper::showBouce(Node* node, Vec2 to, ShowDirection dir, Done done, float duration) {
  slideIn(node, to, dir, done, EaseBounceOut::create(MoveTo::create(duration, to)));
}

void ActionHelper::showRote(Node* node, Vec2 to, ShowDirection dir, Done done, float duration) {
  // The rocking is passed as the slide's callback, so it starts once the node has arrived, and the
  // caller's done runs after the rocking.
  show(
      node, to, dir,
      [node, done] {
        // Re-anchor at the bottom centre without moving, then rock.
        const Vec2 before = node->toWorld(Vec2::Zero);
        // Changing the anchor alone would shift the picture. For a node 100 high anchored at its
        // centre it would jump up by 50, so before - after is -50 in y and the position is lowered
        // by that much. The difference is in world units, which fits a parent that is not scaled
        // or rotated.
        node->setAnchor(Vec2(0.5f, 0));
        const Vec2 after = node->toWorld(Vec2::Zero);
        node->setPosition(node->position() + (before - after));
        node->runAction(sequenceOf({EaseExponentialOut::create(RotateBy::create(0.1f, -15)),
                                    EaseExponentialIn::create(RotateBy::create(0.5f, 15)), callIf(done)}));
      },
      duration, 0.8f);
}

void ActionHelper::hide(Node* node, ShowDirection dir, Done done, bool removeAfter) {
  if (!node) return;
  // Taken from the position at the time of the call; only the coordinate across the chosen side
  // changes.
  const Vec2 target = outsidePoint(node, node->position(), dir);
  node->runAction(
      sequenceOf({EaseExponentialIn::create(MoveTo::create(0.6f, target)),
                  removeAfter ? Call::create([node] { node->removeFromParent(); }) : nullptr, callIf(done)}));
}

void ActionHelper::moveHide(Node* node, ShowDirection dir, Done done) {
  if (!node) return;
  const Vec2 target = outsidePoint(node, node->position(), dir);
  // Unlike hide, this moves at constant speed and has no option to keep the node.
  node->runAction(sequenceOf(
      {MoveTo::create(0.6f, target), Call::create([node] { node->removeFromParent(); }), callIf(done)}));
}

void ActionHelper::runMoveHideAction(Node* node, Vec2 from, Vec2 to, float duration) {
  if (!node) return;
  // Ends an earlier loop, so a repeated call does not leave two loops moving the same node. It
  // also stops any other action on the node.
  node->stopAllActions();
  // One round is a jump to the start, the move, and 2.7 seconds hidden; with a duration of 1
  // second it repeats every 3.7 seconds.
  node->runAction(RepeatForever::create(Sequence::create(
      Call::create([node, from] {
        node->setPosition(from);
        node->setVisible(true);
      }),
      MoveTo::create(duration, to), Call::create([node] { node->setVisible(false); }), Delay::create(2.7f))));
}

void ActionHelper::changeFade(Sprite* old, Sprite* fresh) {
  if (!old || !fresh || !old->parent()) return;
  // An earlier fade may have been cut short, so the old sprite is set back to full opacity before
  // it fades out.
  old->stopAllActions();
  old->setOpacity(255);
  fresh->setPosition(old->position());
  fresh->setOpacity(0);
  old->parent()->addChild(fresh, old->localZ());
  old->runAction(Sequence::create(FadeOut::create(0.5f), Call::create([old] {
                                    log("bg2count == %d", static_cast<int>(old->refCount()));
                                    old->removeFromParent();
                                    log("bg2count == %d", static_cast<int>(old->refCount()));
                                  })));
  fresh->runAction(FadeIn::create(0.5f));
}

void ActionHelper::changeSpriteAction(Sprite*& current, Sprite* fresh) {
  changeFade(current, fresh);
  // The caller's pointer changes at once, while the old sprite stays in the scene for the 0.5
  // second fade.
  current = fresh;
}

// A separate overload is needed because a MoveSprite pointer cannot bind to a reference to a
// Sprite pointer.
void ActionHelper::changeSpriteAction(MoveSprite*& current, MoveSprite* fresh) {
  changeFade(current, fresh);
  current = fresh;
}

void ActionHelper::changeBouce(Sprite* old, Sprite* fresh) {
  if (!old || !fresh || !old->parent()) return;
  old->stopAllActions();
  // Hidden while it is added, since it has no start position yet; it is made visible again after
  // showBouce has put it above the screen.
  fresh->setVisible(false);
  old->parent()->addChild(fresh, old->localZ());
  // The callback runs a second later and still needs the old sprite and its texture, so it holds a
  // reference until then.
  RefPtr<Sprite> keepOld(old);
  showBouce(
      fresh, old->position(), kTop,
      [keepOld] {
        Texture* texture = keepOld->texture();
        keepOld->removeFromParent();
        if (texture) Director::getInstance()->getTextureCache()->remove(texture);
      },
      1.0f);
  fresh->setVisible(true);
}

void ActionHelper::changeSpriteBouce(Sprite*& current, Sprite* fresh) {
  changeBouce(current, fresh);
  current = fresh;
}

Action* ActionHelper::createShakeAction(float d) {
  // The offsets cancel out, so the node ends where it began. For d = 5 they are -5, +10, -10 and
  // +5 on both axes, in 0.3 seconds.
  return Sequence::create(MoveBy::create(0.05f, Vec2(-d, -d)), MoveBy::create(0.1f, Vec2(2 * d, 2 * d)),
                          MoveBy::create(0.1f, Vec2(-2 * d, -2 * d)), MoveBy::create(0.05f, Vec2(d, d)));
}

Action* ActionHelper::createRoteAction(float angle) {
  // The angles are absolute, so the node ends at rotation 0 whatever it had before. Two swings of
  // 0.2 seconds take 0.4 seconds.
  return Repeat::create(Sequence::create(RotateTo::create(0.05f, angle), RotateTo::create(0.1f, -angle),
                                         RotateTo::create(0.05f, 0)),
                        2);
}

Action* ActionHelper::createRotePrompt() {
  return RepeatForever::create(Sequence::create(createRoteAction(10), Delay::create(2.0f)));
}

Action* ActionHelper::createMovePrompt() {
  return Repeat::create(
      Sequence::create(MoveBy::create(0.25f, Vec2(-7, -7)), MoveBy::create(0.25f, Vec2(7, 7))), 2);
}

Action* ActionHelper::createUpDownPrompt() {
  return RepeatForever::create(
      Sequence::create(MoveBy::create(0.35f, Vec2(0, 10)), MoveBy::create(0.35f, Vec2(0, -10))));
}

void ActionHelper::runMoveHideAction2(Node* node) {
  if (!node) return;
  node->stopAllActions();
  // The node is visible for the 1 second prompt and hidden for 3 seconds, a round of 4 seconds.
  node->runAction(RepeatForever::create(
      Sequence::create(Show::create(), createMovePrompt(), Hide::create(), Delay::create(3.0f))));
}

Shake* Shake::create(float duration, float strength) { return create(duration, strength, strength); }

Shake* Shake::create(float duration, float strengthX, float strengthY) {
  auto* shake = new (std::nothrow) Shake();
  if (shake && shake->initWithDuration(duration, strengthX, strengthY)) {
    // The caller gets an autoreleased object and must run or retain it to keep it; a failed init
    // gives null.
    shake->autorelease();
    return shake;
  }
  delete shake;
  return nullptr;
}

bool Shake::initWithDuration(float duration, float strengthX, float strengthY) {
  if (!IntervalAction::initWithDuration(duration)) return false;
  m_strengthX = strengthX;
  m_strengthY = strengthY;
  return true;
}

void Shake::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (target) {
    // Taken when the action starts, not when it is created, so the node may be moved in between.
    m_startX = target->positionX();
    m_startY = target->positionY();
  }
}

namespace {
// lrand48 gives 0 up to 2^31 - 1, so the quotient runs from 0 to about 1 and the result lies
// between a and b, in whichever order they are given.
float randomBetween(float a, float b) { return a + static_cast<float>(lrand48() / 2147483648.0) * (b - a); }
}  // namespace

void Shake::update(float) {
  if (Node* node = getTarget()) {
    // Each offset is measured from the start and not from the last position, so the node cannot
    // drift. With a start of 100 and a strength of 4, x stays between 96 and 104. Progress is
    // ignored, so the jitter does not fade out.
    node->setPosition(m_startX + randomBetween(-m_strengthX, m_strengthX),
                      m_startY + randomBetween(-m_strengthY, m_strengthY));
  }
}

void Shake::stop() {
  if (Node* node = getTarget()) node->setPosition(m_startX, m_startY);
  IntervalAction::stop();
}

Shake* Shake::clone() const { return create(duration(), m_strengthX, m_strengthY); }
// Swapped signs only swap the ends of the random range, so the reverse shakes just like the
// original.
Shake* Shake::reverse() const { return create(duration(), -m_strengthX, -m_strengthY); }
