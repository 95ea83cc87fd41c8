#pragma once

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../progress/GameFixture.h"
#include "../road/RoadSegment.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsBody.h"
#include "making/FlavourCatalogue.h"
#include "minigames/GameResult.h"
#include "minigames/RollBallLevel.h"
#include "minigames/RollBallTables.h"
#include "minigames/RollingBallGameScene.h"

// The real game with a tilt level entered directly, as the pouring step or the mini-game
// chooser would; the home screen stands in for the chooser below a pushed level.
class RollFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    g_game_success = -1;
    g_isShow_level = false;
    g_waste_index = 0;
    g_vChooseTaste = {"apple"};
  }
  void TearDown() override {
    g_waste_index = -1;
    g_vChooseTaste.clear();
    g_game_success = -1;
    GameFixture::TearDown();
  }

  static engine::Director* director() { return engine::Director::getInstance(); }
  // Levels 2 and 3 show the buttons as level 1 outside the road left the flag, which the chain
  // from level 1 always has.
  static void asAfterLevelOne(int level, bool candyRoad) {
    if (level > 0 && !candyRoad) g_isShow_level = true;
  }
  // Replaces the running scene; the switch happens in the next frame.
  static void enter(int level, bool candyRoad) {
    asAfterLevelOne(level, candyRoad);
    director()->replaceScene(RollingBallGameScene::scene(level, candyRoad));
  }
  // Pushes a mini-game level over the home screen, as the chooser does.
  void pushOverHome(int level) {
    asAfterLevelOne(level, false);
    director()->pushScene(RollingBallGameScene::scene(level, false));
    host->frames(1);
  }
  static RollingBallGameScene* rollHost() {
    engine::Scene* scene = runningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children())
      if (auto* found = dynamic_cast<RollingBallGameScene*>(child)) return found;
    return nullptr;
  }
  static RollBallLevel* level() {
    RollingBallGameScene* found = rollHost();
    return found ? dynamic_cast<RollBallLevel*>(found->getLevel()) : nullptr;
  }
  template <typename T>
  static T* popUp() {
    RollingBallGameScene* found = rollHost();
    if (!found) return nullptr;
    auto list = childrenOfType<T>(found);
    return list.empty() ? nullptr : list.front();
  }
  // Puts the ball at a point of its track, as if it had rolled there.
  static void placeBall(float x, float y) { level()->getBall()->setPosition(engine::Vec2(x, y)); }
  static std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The road segment's input after its settled line: level 1 played through.
  static std::string levelOneWin() {
    const std::string segment = readRoadSegment("07-roll.script");
    const size_t settled = segment.find("# -- settled --");
    return settled == std::string::npos ? std::string() : segment.substr(settled);
  }
  static std::string winScript(int level) {
    return level == 0 ? levelOneWin() : readFile(level == 1 ? "level2-win.script" : "level3-win.script");
  }
};
