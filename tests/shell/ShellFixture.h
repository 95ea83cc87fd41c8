/*
 * Gives shell tests a clean director, a captured log and helpers that move time and input forward
 * by hand. SetUp captures the log but starts no director: a test calls startWithFrame before it
 * uses frames or tapItem.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogProbe.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/label/Label.h"
#include "engine/render/menu/Menu.h"
#include "engine/render/menu/MenuItem.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "shell/AdapterScreen.h"

// A director with a view of the given frame, the screen adapter set up, and the log captured.
class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogToStderr(false);
    // The sink holds a pointer to this fixture, so TearDown must remove it before the fixture goes
    // away.
    engine::setLogSink(
        [this](engine::LogLevel, const std::string&, const std::string& text) { lines.push_back(text); });
  }
  void TearDown() override {
    // The director goes first so that what it lets go of is gone by the end of the drain, while
    // the sink still catches anything logged on the way.
    engine::Director::destroyInstance();
    engine::AutoreleasePool::instance().drain();
    engine::setLogSink(nullptr);
    engine::setLogToStderr(true);
  }
  void startWithFrame(float width, float height) {
    engine::Director* director = engine::Director::getInstance();
    director->setView(engine::View::createWithFrame("test", engine::Size(width, height)));
    // The adapter fits the design to the view's frame, so the view must be set before this.
    AdapterScreen::getInstance()->setUpScreenAdapter(640, 960);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->frame(1.0f / 60);
  }
  void tapItem(engine::Node* item) {
    const engine::Vec2 centre =
        item->toWorld(engine::Vec2(item->contentSize().width / 2, item->contentSize().height / 2));
    engine::Director::getInstance()->queueTouchBegan(centre);
    frames(1);
    engine::Director::getInstance()->queueTouchEnded(centre);
    frames(1);
  }
  int linesEqualTo(const std::string& text) const {
    int n = 0;
    for (const std::string& line : lines) n += line == text;
    return n;
  }
  std::vector<std::string> lines;
};
