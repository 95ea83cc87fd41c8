#pragma once

#include <functional>

#include "engine/input/Events.h"

namespace engine {
class KeyListener;
class Layer;
class Node;
}  // namespace engine

// The three child layers every screen base splits its content into.
struct ScreenLayers {
  static constexpr int kBackgroundZ = 0;
  static constexpr int kContentZ = 5;
  static constexpr int kUIZ = 10;

  engine::Layer* background = nullptr;
  engine::Layer* content = nullptr;
  engine::Layer* ui = nullptr;
};

// Makes the three plain layers and adds them to `owner` at z 0, 5 and 10.
ScreenLayers addScreenLayers(engine::Node* owner);

// A key listener at `owner`'s scene-graph priority calling `onReleased`.
engine::KeyListener* listenForKeys(engine::Node* owner,
                                   std::function<void(engine::KeyCode, engine::Event*)> onReleased);
