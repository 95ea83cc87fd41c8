#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../shell/DialogProbe.h"
#include "decoration/BlowGumScene.h"
#include "engine/host/TestHost.h"
#include "engine/runtime/Director.h"
#include "making/FlavourCatalogue.h"
#include "shell/GameApplication.h"
#include "shell/SceneManager.h"

// The real game booted headless past its splash, then sent straight to the bubble step with
// the selection the flavour choice would have left: flavour 0 unless a test says otherwise.
class BubbleFixture : public ::testing::Test {
 protected:
  // A test that needs pictures (photos, shots) or the Java side says so here.
  virtual engine::test::TestOptions options() const { return {}; }

  void SetUp() override {
    host = std::make_unique<engine::test::Host>(options());
    ASSERT_TRUE(host->launch([] { return std::make_unique<GameApplication>(); }));
    host->wait(2.05);
    g_waste_index = 0;
    g_vChooseTaste = {"apple"};
  }
  void TearDown() override {
    host.reset();
    g_waste_index = -1;
    g_vChooseTaste.clear();
  }

  // Enters the step and lets the ball drop in.
  void enter(double settle = 1.1) {
    SingleTon<SceneManager>::getInstance()->enterBlowGumScene();
    host->frames(1);
    layer = nullptr;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->children())
      if (auto* found = dynamic_cast<BlowGumScene*>(child)) layer = found;
    ASSERT_NE(layer, nullptr);
    host->wait(settle);
  }

  void pressMouth() { host->down(250, 430); }
  void releaseMouth() { host->up(250, 430); }
  void chew(int times) {
    for (int i = 0; i < times; ++i) host->tap(250, 430);
  }
  // With the mouth held, lets frames pass until the blow count reaches `tick` (a tick is
  // 0.05 s, three frames); the frames it took.
  int blowUntil(int tick) {
    int frames = 0;
    while (layer->getBlowCount() < tick && frames < 1000) {
      host->frames(1);
      ++frames;
    }
    return frames;
  }
  // Chews the ball, then holds the mouth until the bubble bursts and the burst has played.
  void chewAndBurst() {
    chew(BlowGumScene::kChewsPerBall);
    pressMouth();
    blowUntil(BlowGumScene::kBurstTick);
    host->wait(1.2);
    releaseMouth();
  }
  void tapWidget(const engine::Node* node) {
    const engine::Vec2 p =
        node->toWorld(engine::Vec2(node->contentSize().width / 2, node->contentSize().height / 2));
    engine::Director::getInstance()->queueTouchBegan(p);
    host->frames(1);
    engine::Director::getInstance()->queueTouchEnded(p);
    host->frames(1);
  }

  int countSounds(const std::string& path, const std::string& operation = "playEffect") const {
    int n = 0;
    for (const auto& record : host->sounds()) n += record.operation == operation && record.path == path;
    return n;
  }
  int countLog(const std::string& text) const {
    int n = 0;
    for (const auto& line : host->log()) n += line.text == text;
    return n;
  }
  int litIcons() const {
    int n = 0;
    for (auto* icon : layer->getProgressIcons()) n += icon->isVisible();
    return n;
  }
  std::vector<Dialog*> notices() const { return dialogsOf(layer->uiLayer()); }

  std::unique_ptr<engine::test::Host> host;
  BlowGumScene* layer = nullptr;
};
