/*
 * Logs the start, the updates and the stop of an action into an EventLog owned by the test, so
 * that exact call order can be compared. Clones and reverses write to the same log, which must
 * outlive them all.
 */
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "tests/actions/Stage.h"

namespace engine::testing {

// A game-style custom action that writes every call it gets into a log.
class Recorder : public IntervalAction {
 public:
  static Recorder* create(float duration, EventLog* log, const std::string& name = "r") {
    auto* action = new Recorder();
    action->initWithDuration(duration);
    action->log_ = log;
    action->name_ = name;
    action->autorelease();
    return action;
  }
  Recorder* clone() const override { return create(duration_, log_, name_); }
  Recorder* reverse() const override { return create(duration_, log_, name_ + "'"); }
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    log_->add(name_ + " start");
  }
  void update(float t) override {
    ++updates;
    char text[64];
    // %.4g prints a finished step as "1", and snprintf cuts the line at 63 characters.
    std::snprintf(text, sizeof text, "%s %.4g", name_.c_str(), t);
    log_->add(text);
  }
  void stop() override {
    log_->add(name_ + " stop");
    IntervalAction::stop();
  }

  int updates = 0;

 private:
  EventLog* log_ = nullptr;
  std::string name_;
};

}  // namespace engine::testing
