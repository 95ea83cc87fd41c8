/*
 * Gives widget tests a live scene and a way to touch it as a player would. Each touch helper
 * queues one event and then runs a frame, so its effects can be checked as soon as the helper
 * returns.
 */
#pragma once

#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture.h"

// A running 640 x 960 scene with a swallowing catch-all listener underneath everything,
// plus helpers to touch the screen through the director's input path.
class WidgetFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    startWithFrame(640, 960);
    scene = engine::Scene::create();
    below = engine::Layer::create();
    // The low z order puts the layer, and with it the listener's scene graph priority, behind the
    // widgets that tests add.
    scene->addChild(below, -100);
    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++belowBegins;
      // Returning true claims the touch.
      return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, below);
    engine::Director::getInstance()->runWithScene(scene);
    frames(1);
  }
  static engine::Texture* square(int side) {
    // Four bytes per pixel, all 255, make an opaque white picture; a side of 8 needs 256 bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(side * side * 4), 255);
    engine::Image* image = engine::Image::create();
    image->setPixels(rgba.data(), rgba.size(), side, side);
    return engine::Texture::create(image);
  }
  void down(float x, float y) {
    engine::Director::getInstance()->queueTouchBegan(engine::Vec2(x, y));
    frames(1);
  }
  void move(float x, float y) {
    engine::Director::getInstance()->queueTouchMoved(engine::Vec2(x, y));
    frames(1);
  }
  void up(float x, float y) {
    engine::Director::getInstance()->queueTouchEnded(engine::Vec2(x, y));
    frames(1);
  }
  void tap(float x, float y) {
    down(x, y);
    up(x, y);
  }
  engine::Scene* scene = nullptr;
  engine::Layer* below = nullptr;
  // Only ever counts up, so a test sets it to zero just before the touch it measures.
  int belowBegins = 0;
};
