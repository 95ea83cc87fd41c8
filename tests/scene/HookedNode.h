/*
 * Gives lifecycle tests a node whose hook calls can be read back as an ordered list. The
 * overridden hooks write their entry before calling the base version, so a parent's entry comes
 * ahead of those its children write during that call.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace scenetest {

using Journal = std::vector<std::string>;

// Writes "<label>.<hook>" into a journal when each hook is called (and when it dies), and
// runs an optional action after the base hook.
class HookedNode : public engine::Node {
 public:
  static HookedNode* create(const std::string& label, Journal* journal) {
    HookedNode* node = engine::createObject<HookedNode>();
    node->label_ = label;
    node->journal_ = journal;
    node->setName(label);
    return node;
  }
  ~HookedNode() override { note("destroyed"); }

  void onEnter() override {
    note("enter");
    Node::onEnter();
    if (afterEnter) afterEnter();
  }
  void onEnterTransitionDidFinish() override {
    note("finish");
    Node::onEnterTransitionDidFinish();
    if (afterFinish) afterFinish();
  }
  void onExitTransitionDidStart() override {
    note("exitStart");
    Node::onExitTransitionDidStart();
  }
  void onExit() override {
    note("exit");
    // Unlike the two after-actions, this one runs ahead of the base hook, so it can change the
    // tree before the base exit work.
    if (beforeExit) beforeExit();
    Node::onExit();
  }
  void cleanup() override {
    note("cleanup");
    Node::cleanup();
  }

  std::function<void()> afterEnter;
  std::function<void()> afterFinish;
  std::function<void()> beforeExit;

 private:
  void note(const char* hook) {
    if (journal_) journal_->push_back(label_ + "." + hook);
  }
  std::string label_;
  // Not owned, and written to even by the destructor, so a journal must outlive its nodes; null
  // turns recording off.
  Journal* journal_ = nullptr;
};

}  // namespace scenetest
