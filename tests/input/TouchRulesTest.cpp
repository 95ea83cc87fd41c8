#include "InputFixture.h"

namespace engine::test {
namespace {

using TouchRules = InputTest;

TEST_F(TouchRules, PausedNodesListenersAreSkippedUntilResumed) {
  Node* node = addNode("n");
  events()->addListenerWithSceneGraphPriority(touchLogger("n"), node);
  node->pause();
  tap();
  EXPECT_TRUE(log.empty());
  node->resume();
  tap();
  EXPECT_EQ(log, (Names{"n.began", "n.moved", "n.ended"}));
}

TEST_F(TouchRules, SceneGraphListenerIsActiveOnlyWhileItsNodeIsOnStage) {
  Node* node = Node::create();
  node->retain();
  events()->addListenerWithSceneGraphPriority(touchLogger("n"), node);
  tap();  // not entered yet
  stage->addChild(node);
  tap();
  node->removeFromParent(false);  // off stage, listener kept
  tap();
  stage->addChild(node);
  tap();
  EXPECT_EQ(log, (Names{"n.began", "n.moved", "n.ended", "n.began", "n.moved", "n.ended"}));
  node->release();
}

TEST_F(TouchRules, DisabledClaimerSkipsPhasesButKeepsItsClaim) {
  TouchListener* listener = touchLogger("a");
  events()->addListenerWithFixedPriority(listener, 1);
  events()->touchBegan(Vec2(1, 1));
  listener->setEnabled(false);
  events()->touchMoved(Vec2(2, 2));
  listener->setEnabled(true);
  events()->touchEnded(Vec2(2, 2));
  EXPECT_EQ(log, (Names{"a.began", "a.ended"}));
}

TEST_F(TouchRules, ListenerRemovedAndReAddedMidTouchGetsNoMoreOfIt) {
  Node* node = addNode("n");
  TouchListener* listener = touchLogger("n");
  events()->addListenerWithSceneGraphPriority(listener, node);
  events()->touchBegan(Vec2(1, 1));
  events()->removeListener(listener);
  events()->addListenerWithSceneGraphPriority(listener, node);
  events()->touchMoved(Vec2(2, 2));
  events()->touchEnded(Vec2(2, 2));
  EXPECT_EQ(log, (Names{"n.began"}));
  log.clear();
  tap();
  EXPECT_EQ(log, (Names{"n.began", "n.moved", "n.ended"}));
}

TEST_F(TouchRules, RemovedDuringDispatchGetsNothingAddedJoinsNextEvent) {
  TouchListener* later = touchLogger("later", true, false);
  TouchListener* added = touchLogger("added", true, false);
  TouchListener* first = TouchListener::create();
  first->onTouchBegan = [&](Touch*, Event*) {
    log.push_back("first.began");
    events()->removeListener(later);
    events()->addListenerWithFixedPriority(added, 3);
    return true;
  };
  first->onTouchEnded = [&](Touch*, Event*) { log.push_back("first.ended"); };
  events()->addListenerWithFixedPriority(first, 1);
  events()->addListenerWithFixedPriority(later, 2);
  events()->touchBegan(Vec2(1, 1));
  events()->touchEnded(Vec2(1, 1));
  EXPECT_EQ(log, (Names{"first.began", "first.ended"}));
  log.clear();
  events()->removeListener(first);
  tap();
  EXPECT_EQ(log, (Names{"added.began", "added.moved", "added.ended"}));
}

TEST_F(TouchRules, ClaimerRemovedByAnotherClaimerMidPhaseIsSkipped) {
  TouchListener* second = touchLogger("second", true, false);
  TouchListener* first = touchLogger("first", true, false);
  first->onTouchMoved = [&](Touch*, Event*) {
    log.push_back("first.moved");
    events()->removeListener(second);
  };
  events()->addListenerWithFixedPriority(first, 1);
  events()->addListenerWithFixedPriority(second, 2);
  tap();
  EXPECT_EQ(log, (Names{"first.began", "second.began", "first.moved", "first.ended"}));
}

TEST_F(TouchRules, GlobalSwitchOffForgetsTheTouchAndDropsKeys) {
  events()->addListenerWithFixedPriority(touchLogger("t"), 1);
  KeyListener* keys = KeyListener::create();
  keys->onKeyReleased = [&](KeyCode, Event*) { log.push_back("key"); };
  events()->addListenerWithFixedPriority(keys, 1);
  events()->addListenerWithFixedPriority(
      CustomListener::create("ping", [&](CustomEvent*) { log.push_back("ping"); }), 1);
  events()->addListenerWithFixedPriority(
      AccelerationListener::create([&](Acceleration*, Event*) { log.push_back("tilt"); }), 1);

  events()->touchBegan(Vec2(1, 1));
  events()->setEnabled(false);
  EXPECT_FALSE(events()->isTouchDown());
  events()->touchMoved(Vec2(2, 2));
  events()->keyReleased(KeyCode::Back);
  events()->touchBegan(Vec2(3, 3));
  events()->dispatchCustomEvent("ping");
  events()->acceleration(Acceleration{});
  events()->setEnabled(true);
  events()->touchEnded(Vec2(2, 2));  // the forgotten touch
  EXPECT_EQ(log, (Names{"t.began", "ping", "tilt"}));
  log.clear();
  tap();
  EXPECT_EQ(log, (Names{"t.began", "t.moved", "t.ended"}));
}

TEST_F(TouchRules, OneFingerAtATime) {
  events()->addListenerWithFixedPriority(touchLogger("t"), 1);
  events()->touchBegan(Vec2(1, 1));
  events()->touchBegan(Vec2(50, 50));
  EXPECT_TRUE(events()->isTouchDown());
  events()->touchEnded(Vec2(1, 1));
  EXPECT_FALSE(events()->isTouchDown());
  EXPECT_EQ(log, (Names{"t.began", "t.ended"}));
}

TEST_F(TouchRules, CancelledGoesToClaimersThatHandleIt) {
  TouchListener* quiet = touchLogger("quiet", true, false);
  quiet->onTouchCancelled = nullptr;
  events()->addListenerWithFixedPriority(quiet, 1);
  events()->addListenerWithFixedPriority(touchLogger("loud", true, false), 2);
  events()->touchBegan(Vec2(1, 1));
  events()->touchCancelled();
  events()->touchEnded(Vec2(1, 1));  // the claim is gone
  EXPECT_EQ(log, (Names{"quiet.began", "loud.began", "loud.cancelled"}));
}

TEST_F(TouchRules, TouchCarriesStartPreviousAndDelta) {
  std::vector<Vec2> seen;
  TouchListener* listener = TouchListener::create();
  listener->onTouchBegan = [&](Touch* touch, Event*) {
    seen.push_back(touch->getPreviousLocation());
    return true;
  };
  listener->onTouchMoved = [&](Touch* touch, Event*) {
    seen.push_back(touch->getStartLocation());
    seen.push_back(touch->getPreviousLocation());
    seen.push_back(touch->getDelta());
    EXPECT_EQ(touch->getId(), 0);
  };
  events()->addListenerWithFixedPriority(listener, 1);
  events()->touchBegan(Vec2(10, 20));
  events()->touchMoved(Vec2(15, 25));
  events()->touchMoved(Vec2(17, 20));
  EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(10, 20), Vec2(10, 20), Vec2(10, 20), Vec2(5, 5), Vec2(10, 20),
                                     Vec2(15, 25), Vec2(2, -5)}));
}

TEST_F(TouchRules, NodeRemovedInsideItsOwnHandlerStaysValidUntilItReturns) {
  Node* node = addNode("popup");
  Director::getInstance()->frame(1.0f / 60);  // the pool lets go of the new node
  TouchListener* listener = TouchListener::create();
  listener->onTouchBegan = [&](Touch*, Event* event) {
    Node* target = event->getCurrentTarget();
    EXPECT_EQ(target, node);
    target->removeFromParent();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(target->refCount(), 1u);  // the dispatcher's
    EXPECT_FALSE(listener->isRegistered());
    return true;
  };
  events()->addListenerWithSceneGraphPriority(listener, node);
  events()->touchBegan(Vec2(1, 1));
}

TEST_F(TouchRules, RegistrationRules) {
  TouchListener* listener = touchLogger("l");
  events()->addListenerWithFixedPriority(listener, 0);
  EXPECT_FALSE(listener->isRegistered());
  events()->addListenerWithFixedPriority(listener, 1);
  events()->addListenerWithFixedPriority(listener, 2);  // refused: once at a time
  EXPECT_EQ(listener->fixedPriority(), 1);
  events()->removeListener(listener);
  events()->removeListener(listener);  // no-op
  EXPECT_FALSE(listener->isRegistered());
  Node* node = addNode("n");
  events()->addListenerWithSceneGraphPriority(listener, node);  // the other kind this time
  EXPECT_EQ(listener->sceneGraphNode(), node);
  tap();
  EXPECT_EQ(log, (Names{"l.began", "l.moved", "l.ended"}));
}

TEST_F(TouchRules, RemovingForATargetAndCleanUp) {
  Node* parent = addNode("parent");
  Node* child = addNode("child", parent);
  TouchListener* parentListener = touchLogger("parent");
  TouchListener* childListener = touchLogger("child");
  KeyListener* keys = KeyListener::create();
  events()->addListenerWithSceneGraphPriority(parentListener, parent);
  events()->addListenerWithSceneGraphPriority(childListener, child);
  events()->addListenerWithSceneGraphPriority(keys, parent);
  events()->removeListenersForTarget(parent);
  EXPECT_FALSE(parentListener->isRegistered());
  EXPECT_FALSE(keys->isRegistered());
  EXPECT_TRUE(childListener->isRegistered());
  events()->addListenerWithSceneGraphPriority(parentListener, parent);
  events()->removeListenersForTarget(parent, true);
  EXPECT_FALSE(parentListener->isRegistered());
  EXPECT_FALSE(childListener->isRegistered());

  events()->addListenerWithSceneGraphPriority(childListener, child);
  parent->removeFromParent();  // with clean-up
  EXPECT_FALSE(childListener->isRegistered());
}

}  // namespace
}  // namespace engine::test
