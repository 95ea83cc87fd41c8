/*
 * Builds a tilt level from its setup and runs it: pictures and static wall bodies first, then a
 * title flash whose last step schedules the steering. From then on tilt readings shift the ball
 * sideways while the physics world moves it, and a timer compares its place with the exit window.
 * The first time the ball is found below the line, finish stops that timer and calls the win or
 * fail callback, which the owner sets after creation.
 */
#include "minigames/RollBallLevel.h"

#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/runtime/Director.h"
#include "shell/AdapterScreen.h"

using namespace engine;
using engine::physics::PhysicsBody;

namespace {

constexpr float kWallBorder = 3.0f;
constexpr int kCupTag = 333;

std::vector<Vec2> pointsOf(const WallChain& chain) {
  std::vector<Vec2> points;
  points.reserve(static_cast<size_t>(chain.count));
  for (int i = 0; i < chain.count; ++i) points.emplace_back(chain.points[i].x, chain.points[i].y);
  return points;
}

// A static body of open edge chains, measured from `offset` off the picture's centre.
PhysicsBody* wallBody(Node* node, const std::vector<WallChain>& chains, Vec2 offset) {
  // Needs at least one chain: the first creates the body and the others are added to it as further
  // shapes.
  const std::vector<Vec2> first = pointsOf(chains.front());
  PhysicsBody* body = PhysicsBody::createEdgeChain(first.data(), static_cast<int>(first.size()),
                                                   physics::PhysicsMaterial(), kWallBorder, offset);
  for (size_t i = 1; i < chains.size(); ++i) {
    const std::vector<Vec2> points = pointsOf(chains[i]);
    body->addShape(physics::Shape::edgeChain(points.data(), static_cast<int>(points.size()),
                                             physics::PhysicsMaterial(), kWallBorder, offset));
  }
  // Static, so the ball's hits cannot push the walls.
  body->setDynamic(false);
  physics::setPhysicsBody(node, body);
  return body;
}

Sprite* spriteAtDesignPoint(const char* picture, Vec2 designPoint) {
  Sprite* sprite = Sprite::create(picture);
  sprite->setPosition(AdapterScreen::getInstance()->getExactPostion(designPoint));
  return sprite;
}

}  // namespace

RollBallLevel::RollBallLevel(RollBallLevelSetup setup) : levelSetup(std::move(setup)) {}

// The order of adding is the drawing order: cup back, track with the ball on it, then cup front,
// so the ball passes between the two cup pictures. The title must exist before startSequence,
// which runs an action on it.
bool RollBallLevel::initLevel() {
  if (!Layer::init()) return false;
  const RollBallLevelSetup& s = levelSetup;
  AdapterScreen* adapter = AdapterScreen::getInstance();

  Sprite* background = Sprite::create(s.background);
  adapter->setExactPosition(background, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign, kBorderDesign);
  addChild(background);

  Sprite* cupBack = spriteAtDesignPoint("minigames/roll/pipeline_2.png", s.cupPosition);
  cupBack->setAnchor(Vec2(0.5f, s.cupAnchorY));
  addChild(cupBack);

  if (s.swingingFlap) {
    Sprite* flap = spriteAtDesignPoint("minigames/roll/3/pipeline_1.png", Vec2(461, 576));
    flap->setAnchor(Vec2(0.52f, 0.28f));
    addChild(flap);
    wallBody(flap, {chainOf(tool_vrets_1)}, physics::anchorOffset(flap));
    // Swings 30 degrees out and back in one second; the two turns cancel, so the flap does not
    // creep over time.
    flap->runAction(RepeatForever::create(Sequence::create(
        EaseSineIn::create(RotateBy::create(0.5f, 30)), EaseSineOut::create(RotateBy::create(0.5f, -30)))));
  }

  track = spriteAtDesignPoint(s.track, s.trackPosition);
  addChild(track);
  if (s.trackWalls.size() == 1) log("body");  // level 1: its one chain is the track's body
  wallBody(track, s.trackWalls, physics::anchorOffset(track));

  for (const RollBallLevelSetup::Gear& gear : s.gears) {
    Sprite* wheel = Sprite::create(gear.picture);
    wheel->setPosition(gear.position);
    // As a child of the background a gear moves with it, so its position skips the adapter
    // conversion used for the layer's own sprites.
    background->addChild(wheel);
    wheel->runAction(RepeatForever::create(RotateBy::create(gear.seconds, gear.turn)));
  }

  addBall();

  Sprite* cupFront = spriteAtDesignPoint("minigames/roll/pipeline_1.png", s.cupPosition);
  cupFront->setAnchor(Vec2(0.5f, s.cupAnchorY));
  addChild(cupFront);
  // The cup's walls keep to its picture, about the picture's centre, also where the cup hangs
  // from a lower anchor: measured from that anchor instead, the cup's rim would close level 3's
  // only exit and no ball could reach the cup.
  wallBody(cupFront, {chainOf(tool_vrets_2)}, Vec2::Zero);
  // True for level 1, whose anchor is 0.5; levels 2 and 3 use 0.85 and leave the cup untagged.
  if (s.cupAnchorY == 0.5f) cupFront->setTag(kCupTag);

  addHint();

  title = Sprite::create(s.title);
  adapter->setExactPosition(title, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign, kBorderDesign);
  addChild(title);
  title->setOpacity(0);

  startSequence();
  return true;
}

// The ball is the track's child, so its start, its tilt steps and the win window share the track's
// coordinates.
void RollBallLevel::addBall() {
  const RollBallLevelSetup& s = levelSetup;
  const std::string name = chooseBallName(s.tables, s.fallbackPool);
  ball = Sprite::create(String::format("images/select/one_%s.png", name.c_str())->str());
  ball->setPosition(s.ballStart);
  track->addChild(ball);

  // With an inset of 5, a picture 60 wide gives a radius of 25.
  const float radius = ball->contentSize().width / 2 - s.radiusInset;
  PhysicsBody* body = PhysicsBody::createCircle(radius, physics::PhysicsMaterial());
  body->getShape(0)->setMass(s.ballMass);
  // Physics must not turn the ball, because tilted sets its rotation itself.
  body->setRotationEnabled(false);
  body->getShape(0)->setRestitution(0);
  physics::setPhysicsBody(ball, body);
}

// The flash lasts 0.1 + 0.5 + 0.1 = 0.7 s; steering follows `steerDelay` seconds after that.
void RollBallLevel::flashTitle(float steerDelay) {
  title->runAction(Sequence::create(
      FadeIn::create(0.1f), Delay::create(0.5f), FadeOut::create(0.1f),
      Call::create([this, steerDelay] { scheduleOnce(&RollBallLevel::start, steerDelay); })));
}

void RollBallLevel::onEnter() {
  Layer::onEnter();
  // A level that has already reported does not take up its end test again on re-entry.
  if (!ended) schedule(&RollBallLevel::checkOver, levelSetup.checkInterval);
}

void RollBallLevel::onEnterTransitionDidFinish() { Layer::onEnterTransitionDidFinish(); }

void RollBallLevel::onExit() { Layer::onExit(); }

// Until this runs, the ball moves by physics alone. The host's pause pop-up later switches the
// accelerometer off and on without touching this listener.
void RollBallLevel::start(float) {
  Device::setAccelerometerEnabled(true);
  auto* listener = AccelerationListener::create([this](Acceleration* reading, Event*) { tilted(*reading); });
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, ball);
}

// Moves the ball directly instead of pushing its body. With x = 100 and a reading of 0.5, level 1
// (step 7) goes to 103.5 and turns to 8 * 100.5 = 804 degrees; level 2 (step 6) goes to 103 and
// turns to 8 * 103 = 824.
void RollBallLevel::tilted(const Acceleration& reading) {
  const double x = ball->positionX();
  const double a = reading.x;
  const double stepped = x + levelSetup.tiltStep * a;
  const double turn = levelSetup.turnsFromOldX ? 8 * (x + a) : 8 * stepped;
  ball->setPositionX(static_cast<float>(stepped));
  ball->setRotation(static_cast<float>(turn));
}

void RollBallLevel::checkMoveX(float) {
  PhysicsBody* body = physics::physicsBody(ball);
  if (!body) return;
  const Vec2 velocity = body->getVelocity();
  if (std::fabs(velocity.x) > 20) body->setVelocity(Vec2(velocity.x > 0 ? 20.f : -20.f, velocity.y));
}

void RollBallLevel::checkOver(float) {
  if (ended) return;
  const Vec2 at = ball->position();
  log(levelSetup.checkLog, static_cast<double>(at.x), static_cast<double>(at.y));
  // A ball exactly on the line is still in play. In level 1, (250, -3) then wins and (400, -3)
  // fails.
  if (at.y >= levelSetup.outLine) return;
  const bool throughWindow = at.x > levelSetup.windowLeft && at.x < levelSetup.windowRight;
  finish(throughWindow ? winCallback : failCallback);
}

void RollBallLevel::finish(const std::function<void()>& callback) {
  // One result per level: no later test reports again.
  ended = true;
  unschedule(&RollBallLevel::checkOver);
  // `callback` refers to a member of this level. Calling a local copy keeps the function alive
  // even if the handler replaces that member or tears the level down, and no member is used after
  // the call.
  const std::function<void()> report = callback;
  if (report) report();
}
