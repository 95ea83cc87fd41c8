/*
 * Gives screens their common base: three stacked child layers and a key listener bound to the
 * owner node.
 */
#include "shell/ScreenLayers.h"

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"

// `owner` must not be null. The gaps between the z values leave room for nodes placed between two
// layers.
ScreenLayers addScreenLayers(engine::Node* owner) {
  ScreenLayers layers;
  layers.background = engine::Layer::create();
  layers.content = engine::Layer::create();
  layers.ui = engine::Layer::create();
  owner->addChild(layers.background, ScreenLayers::kBackgroundZ);
  owner->addChild(layers.content, ScreenLayers::kContentZ);
  owner->addChild(layers.ui, ScreenLayers::kUIZ);
  return layers;
}

engine::KeyListener* listenForKeys(engine::Node* owner,
                                   std::function<void(engine::KeyCode, engine::Event*)> onReleased) {
  engine::KeyListener* listener = engine::KeyListener::create();
  // The handler is set before registration, so the listener is complete once the dispatcher knows
  // it.
  listener->onKeyReleased = std::move(onReleased);
  engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, owner);
  return listener;
}
