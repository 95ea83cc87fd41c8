#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"

namespace engine::test {

// Every hook of every recording scene, as "name.hook", in call order.
std::vector<std::string>& hookLog();

// A scene that records its hooks, its clean-up and its destruction ("free").
class HookScene : public Scene {
 public:
  static HookScene* create(const std::string& name) {
    HookScene* scene = createObject<HookScene>();
    scene->setName(name);
    return scene;
  }
  ~HookScene() override { record("free"); }
  void onEnter() override {
    Scene::onEnter();
    record("enter");
  }
  void onEnterTransitionDidFinish() override {
    Scene::onEnterTransitionDidFinish();
    record("finish");
  }
  void onExitTransitionDidStart() override {
    record("exitStart");
    Scene::onExitTransitionDidStart();
  }
  void onExit() override {
    record("exit");
    Scene::onExit();
  }
  void cleanup() override {
    record("cleanup");
    Scene::cleanup();
  }

 private:
  void record(const char* hook) { hookLog().push_back(name() + "." + hook); }
};

// A director with a 640 × 960 view; torn down after each test.
class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hookLog().clear();
    director()->setView(View::createWithFrame("test", Size(640, 960)));
  }
  void TearDown() override { Director::destroyInstance(); }

  static Director* director() { return Director::getInstance(); }
  static void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) director()->frame(1.0f / 60);
  }
  // Names of the stack, bottom first.
  static std::vector<std::string> stackNames() {
    std::vector<std::string> names;
    for (Scene* scene : director()->sceneStack()) names.push_back(scene->name());
    return names;
  }
  static std::string shownName() {
    Scene* scene = director()->getRunningScene();
    return scene ? scene->name() : std::string("-");
  }
  // Runs `names` in order, each pushed over the previous and entered in its own frame.
  static void buildStack(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      director()->pushScene(HookScene::create(name));
      step();
    }
    hookLog().clear();
  }
};

}  // namespace engine::test
