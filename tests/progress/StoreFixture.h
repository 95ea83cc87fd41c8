#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/storage/Settings.h"
#include "progress/TaskItemController.h"

// An empty settings store in a fresh folder, and a task model that took its snapshot of it.
class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/progress-store-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = std::string(pattern) + "/";
    relaunch();
  }
  void TearDown() override { engine::Settings::resetForTests(""); }
  // What a new launch sees: the store read back from its file, a new snapshot.
  void relaunch() {
    engine::Settings::resetForTests(folder);
    tasks()->reload();
  }
  static TaskItemController* tasks() { return TaskItemController::getInstance(); }
  static engine::Settings& store() { return engine::Settings::instance(); }
  std::string folder;
};
