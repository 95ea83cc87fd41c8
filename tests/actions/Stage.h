#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/core/Object.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine::testing {

constexpr float kFrame = 1.0f / 60;

// A running root node and a frame driver with the director's tick order:
// actions, then per-frame updates and timers, then the pool drain.
class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_ = Node::create();
    stage_->retain();
    stage_->onEnter();
  }
  void TearDown() override {
    stage_->onExit();
    stage_->cleanup();
    stage_->release();
    AutoreleasePool::instance().drain();
  }

  static ActionManager* actions() { return Director::getInstance()->getActionManager(); }
  static Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

  // A new node on stage, running.
  Node* addNode(const Vec2& position = Vec2::Zero) {
    Node* node = Node::create();
    node->setPosition(position);
    stage_->addChild(node);
    return node;
  }

  static void tick(float dt = kFrame) {
    actions()->update(dt);
    scheduler()->update(dt);
    AutoreleasePool::instance().drain();
  }
  static void ticks(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) tick(dt);
  }

  Node* stage_ = nullptr;
};

// Collects what callbacks report, in order.
struct EventLog {
  std::vector<std::string> lines;
  void add(const std::string& line) { lines.push_back(line); }
};

}  // namespace engine::testing
