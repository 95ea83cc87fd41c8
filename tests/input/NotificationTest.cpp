/*
 * Checks the rules by which the notification center calls its observers, each known by a target
 * and a name. The center is shared by the whole process, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"

namespace engine {
namespace {

class Notifications : public ::testing::Test {
 protected:
  // Stored callbacks point into this fixture and into test locals, so none may stay for the next
  // test.
  void TearDown() override { center->clear(); }
  std::function<void(Object*)> logger(const std::string& name) {
    return [this, name](Object*) { log.push_back(name); };
  }
  NotificationCenter* center = NotificationCenter::getInstance();
  Object a, b, c;
  std::vector<std::string> log;
};

TEST_F(Notifications, ObserversRunInOrderOfAddingWithTheObject) {
  Object* seen = nullptr;
  center->addObserver(&a, logger("a"), "kMoreGameLoadSucceed");
  center->addObserver(
      &b,
      [&](Object* object) {
        log.push_back("b");
        seen = object;
      },
      "kMoreGameLoadSucceed");
  center->addObserver(&c, logger("c"), "DidLoadBanner");
  // The object is handed on and does not choose the observers: c is passed along, yet its own
  // observer listens to another name.
  center->postNotification("kMoreGameLoadSucceed", &c);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(seen, &c);
}

TEST_F(Notifications, SameTargetAndNameIsKeptOnce) {
  center->addObserver(&a, logger("first"), "n");
  center->addObserver(&a, logger("second"), "n");
  center->postNotification("n");
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(Notifications, RemovedDuringAPostAreSkippedAddedJoinNextTime) {
  center->addObserver(
      &a,
      [&](Object*) {
        log.push_back("a");
        // b has not run yet, so its removal takes effect within this post, while c has to wait for
        // the next one.
        center->removeObserver(&b, "n");
        center->addObserver(&c, logger("c"), "n");
      },
      "n");
  center->addObserver(&b, logger("b"), "n");
  center->postNotification("n");
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  log.clear();
  // Without this, a would run again and log too.
  center->removeObserver(&a, "n");
  center->postNotification("n");
  EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST_F(Notifications, RemoveAllObserversOfATarget) {
  center->addObserver(&a, logger("a1"), "one");
  center->addObserver(&a, logger("a2"), "two");
  center->addObserver(&b, logger("b"), "two");
  center->removeAllObservers(&a);
  center->postNotification("one");
  center->postNotification("two");
  // b also listened to "two" and is still called, so removal goes by target and not by name.
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

}  // namespace
}  // namespace engine
