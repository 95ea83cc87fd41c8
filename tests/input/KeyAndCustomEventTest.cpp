/*
 * Checks how the dispatcher hands key, custom and tilt events to its listeners: negative fixed
 * priorities first, then listeners on scene nodes, then positive priorities. There is no claiming
 * as with touches; the event goes from one listener to the next until a callback stops it. Most
 * tests read order and stopping from the fixture's log.
 */
#include "InputFixture.h"

namespace engine::test {
namespace {

class KeysAndCustomEvents : public InputTest {
 protected:
  // Logs the code as a number, 'name.6' for Back, and does so before stopping, so the listener
  // that ends the walk is itself in the list.
  KeyListener* keyLogger(const std::string& name, bool stops = false) {
    KeyListener* listener = KeyListener::create();
    listener->onKeyReleased = [this, name, stops](KeyCode code, Event* event) {
      log.push_back(name + "." + std::to_string(static_cast<int>(code)));
      if (stops) event->stopPropagation();
    };
    return listener;
  }
  CustomListener* customLogger(const std::string& event, const std::string& name, bool stops = false) {
    return CustomListener::create(event, [this, name, stops](CustomEvent* e) {
      log.push_back(name + ":" + e->getEventName());
      if (stops) e->stopPropagation();
    });
  }
};

// The listeners are added as 1, node, -1 but called as -1, node, 1: a listener on a node stands
// where priority 0 would be.
TEST_F(KeysAndCustomEvents, BackKeyGoesToEveryListenerInOrder) {
  Node* layer = addNode("layer");
  events()->addListenerWithFixedPriority(keyLogger("back1"), 1);
  events()->addListenerWithSceneGraphPriority(keyLogger("layer"), layer);
  events()->addListenerWithFixedPriority(keyLogger("early"), -1);
  events()->keyReleased(KeyCode::Back);
  events()->keyReleased(static_cast<KeyCode>(7));  // not the back key: not delivered
  EXPECT_EQ(log, (Names{"early.6", "layer.6", "back1.6"}));
}

TEST_F(KeysAndCustomEvents, StopPropagationEndsTheKeyWalk) {
  Node* layer = addNode("layer");
  events()->addListenerWithSceneGraphPriority(keyLogger("layer", true), layer);
  events()->addListenerWithFixedPriority(keyLogger("back1"), 1);
  // Escape reaches the listener as code 6, the same number that Back gives.
  events()->keyReleased(KeyCode::Escape);
  EXPECT_EQ(log, (Names{"layer.6"}));
}

TEST_F(KeysAndCustomEvents, CoveredSceneKeyListenerGetsNone) {
  Node* layer = addNode("layer");
  events()->addListenerWithSceneGraphPriority(keyLogger("layer"), layer);
  Director::getInstance()->pushScene(Scene::create());
  // The pushed scene gets a frame before the key is sent, so the stage is covered by then.
  Director::getInstance()->frame(1.0f / 60);
  events()->keyReleased(KeyCode::Back);
  EXPECT_TRUE(log.empty());
}

TEST_F(KeysAndCustomEvents, CustomEventsByNameTopmostFirstUntilStopped) {
  Node* below = addNode("below", nullptr, 0);
  // The higher z puts this node on top, so its listener runs first although it was added second.
  Node* above = addNode("above", nullptr, 1);
  events()->addListenerWithSceneGraphPriority(customLogger("onBack", "below"), below);
  events()->addListenerWithSceneGraphPriority(customLogger("onBack", "above"), above);
  events()->addListenerWithSceneGraphPriority(customLogger("closeAds", "other"), above);
  events()->dispatchCustomEvent("onBack");
  EXPECT_EQ(log, (Names{"above:onBack", "below:onBack"}));

  log.clear();
  // At -1 this listener goes ahead of both nodes and stops the event, so neither of them is in the
  // new log.
  events()->addListenerWithFixedPriority(customLogger("onBack", "answer", true), -1);
  events()->dispatchCustomEvent("onBack");
  EXPECT_EQ(log, (Names{"answer:onBack"}));
}

TEST_F(KeysAndCustomEvents, CustomEventCarriesDataAndTarget) {
  Node* node = addNode("n");
  int payload = 42;
  void* seenData = nullptr;
  Node* seenTarget = nullptr;
  events()->addListenerWithSceneGraphPriority(CustomListener::create("ping",
                                                                     [&](CustomEvent* e) {
                                                                       seenData = e->getUserData();
                                                                       seenTarget = e->getCurrentTarget();
                                                                     }),
                                              node);
  // The callback has run by the time this returns, so the locals can be checked at once and
  // payload need not live longer.
  events()->dispatchCustomEvent("ping", &payload);
  EXPECT_EQ(seenData, &payload);
  EXPECT_EQ(seenTarget, node);
}

TEST_F(KeysAndCustomEvents, TiltStopsWhereAListenerStopsIt) {
  Node* ball = addNode("ball");
  std::vector<double> got;
  events()->addListenerWithSceneGraphPriority(AccelerationListener::create([&](Acceleration* a, Event* e) {
                                                got.push_back(a->x);
                                                e->stopPropagation();
                                              }),
                                              ball);
  // -1 marks a call that must not happen: the stop on the node also holds back listeners at
  // positive priorities.
  events()->addListenerWithFixedPriority(
      AccelerationListener::create([&](Acceleration*, Event*) { got.push_back(-1); }), 1);
  events()->acceleration(Acceleration{0.5, 0, -1, 0});
  EXPECT_EQ(got, (std::vector<double>{0.5}));
}

}  // namespace
}  // namespace engine::test
