/*
 * Gives input tests a fresh director, a stage scene and a shared log, so that delivery order can
 * be checked as a list of strings. Listeners made here append to the log when the dispatcher calls
 * them, and a test compares the list afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"

namespace engine::test {

using Names = std::vector<std::string>;

// A director with one running scene and a log that listeners write "name.phase" into.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director* director = Director::getInstance();
    director->setView(View::createWithFrame("test", Size(640, 960)));
    stage = Scene::create();
    director->runWithScene(stage);
    // The stage gets one director step before a test sends input.
    director->frame(1.0f / 60);
  }
  // The director goes before log does, and the next SetUp starts with a new one.
  void TearDown() override { Director::destroyInstance(); }

  static EventDispatcher* events() { return Director::getInstance()->getEventDispatcher(); }

  // Without a parent the node goes straight under the stage.
  Node* addNode(const std::string& name, Node* parent = nullptr, int z = 0) {
    Node* node = Node::create();
    node->setName(name);
    (parent ? parent : stage)->addChild(node, z);
    return node;
  }

  // A touch listener that logs every phase under `name`.
  TouchListener* touchLogger(const std::string& name, bool claims = true, bool swallows = true) {
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(swallows);
    listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
      log.push_back(name + ".began");
      // false refuses the touch, so this listener logs no later phase of it.
      return claims;
    };
    listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ".moved"); };
    listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ".ended"); };
    listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ".cancelled"); };
    return listener;
  }

  void tap() {
    events()->touchBegan(Vec2(10, 10));
    events()->touchMoved(Vec2(12, 12));
    events()->touchEnded(Vec2(12, 12));
  }

  Scene* stage = nullptr;
  Names log;
};

}  // namespace engine::test
