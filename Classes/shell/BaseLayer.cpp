/*
 * Prepares a menu screen in a fixed order: engine layer first, then cached screen metrics, then
 * the three child layers, then the back-key listener. A failing engine init stops the chain before
 * any of that exists. The addTo helpers lean on the child layers, so they may run once init() has
 * succeeded.
 */
#include "shell/BaseLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TextureCache.h"
#include "shell/ScreenLayers.h"

using engine::Director;

BaseLayer::~BaseLayer() = default;

bool BaseLayer::init() {
  if (!engine::Layer::init()) return false;
  return initNecessary();
}

bool BaseLayer::initNecessary() {
  Director* director = Director::getInstance();
  m_visibleOrigin = director->getVisibleOrigin();
  m_visibleSize = director->getVisibleSize();
  m_winSize = director->getWindowSize();
  // Binds to BaseLayer::initUI even for subclasses, because initUI is not virtual.
  initUI();
  registEvent();
  return true;
}

void BaseLayer::initUI() {
  const ScreenLayers layers = addScreenLayers(this);
  m_pBackGroundLayer = layers.background;
  m_pContentLayer = layers.content;
  m_pUILayer = layers.ui;
}

void BaseLayer::registEvent() {
  // The lambda calls a virtual method, so a subclass receives the keys by overriding
  // onKeyReleasedCallBack and registers nothing itself.
  listenForKeys(this,
                [this](engine::KeyCode code, engine::Event* event) { onKeyReleasedCallBack(code, event); });
  setKeysEnabled(true);
}

void BaseLayer::addToBackGroundLayer(engine::Node* node, int z) { m_pBackGroundLayer->addChild(node, z); }
void BaseLayer::addToContentLayer(engine::Node* node, int z) { m_pContentLayer->addChild(node, z); }
void BaseLayer::addToUILayer(engine::Node* node, int z) { m_pUILayer->addChild(node, z); }

void BaseLayer::onEnter() {
  engine::Layer::onEnter();
  // Every menu screen starts from a texture cache without stale pictures.
  Director::getInstance()->getTextureCache()->removeUnused();
}

void BaseLayer::onEnterTransitionDidFinish() { engine::Layer::onEnterTransitionDidFinish(); }

void BaseLayer::onExit() { engine::Layer::onExit(); }
