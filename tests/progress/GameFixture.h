/*
 * Boots the whole game for each test and offers helpers to set up a player, tap nodes and read
 * back what happened. Taps go through the Director's touch queue and take effect as the host runs
 * frames; results come from the scene tree, the settings store and the host's log and sound
 * records. The task model works from a snapshot, so a test that writes to the store directly has
 * to reload it, as givePlayer does.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../shell/DialogProbe.h"
#include "engine/host/TestHost.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "progress/TaskItemController.h"
#include "shell/GameApplication.h"

// The real game booted headless on a fresh store, past its splash, with a task model that
// took its snapshot of that store.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<engine::test::Host>();
    // A failed launch ends SetUp here, and GoogleTest then skips the test body.
    ASSERT_TRUE(host->launch([] { return std::make_unique<GameApplication>(); }));
    host->wait(2.05);
    TaskItemController::getInstance()->reload();
  }
  void TearDown() override { host.reset(); }

  static engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }
  static engine::Settings& store() { return engine::Settings::instance(); }
  // Coins and already-unlocked items as a player would have them, seen by a new snapshot.
  void givePlayer(int coins, const std::vector<std::string>& unlockedKeys = {}) {
    // Keys set by an earlier call stay set, because nothing is cleared first; only the coin count
    // is replaced.
    store().setInt("coinNum", coins);
    for (const std::string& key : unlockedKeys) store().setBool(key, true);
    store().flush();
    TaskItemController::getInstance()->reload();
  }
  // Both ends are included: 5 to 12 gives eight keys.
  static std::vector<std::string> keysOf(const std::string& category, int first, int last) {
    std::vector<std::string> keys;
    for (int i = first; i <= last; ++i) keys.push_back(TaskItemController::itemKey(category, i));
    return keys;
  }
  static engine::Vec2 centreOf(const engine::Node* node) {
    return node->toWorld(engine::Vec2(node->contentSize().width / 2, node->contentSize().height / 2));
  }
  // Press and release each get a frame of their own, so a tap moves the game on by two frames.
  void tapWorld(engine::Vec2 p) {
    engine::Director::getInstance()->queueTouchBegan(p);
    host->frames(1);
    engine::Director::getInstance()->queueTouchEnded(p);
    host->frames(1);
  }
  void tapNode(const engine::Node* node) { tapWorld(centreOf(node)); }
  int countLog(const std::string& text) const {
    int n = 0;
    for (const auto& line : host->log()) n += line.text == text;
    return n;
  }
  int countSounds(const std::string& path) const {
    int n = 0;
    for (const auto& record : host->sounds()) n += record.operation == "playEffect" && record.path == path;
    return n;
  }
  template <typename T>
  static void expectSceneIs() {
    EXPECT_NE(dynamic_cast<T*>(runningScene()), nullptr) << engine::className(runningScene());
  }
  // Looks at direct children only and keeps their order; subclasses of T match too.
  template <typename T>
  static std::vector<T*> childrenOfType(engine::Node* parent) {
    std::vector<T*> found;
    for (engine::Node* child : parent->children())
      if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    return found;
  }

  std::unique_ptr<engine::test::Host> host;
};
