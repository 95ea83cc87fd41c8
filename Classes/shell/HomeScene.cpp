/*
 * Puts a freshly created HomeLayer into the scene and fails when either cannot initialise.
 */
#include "shell/HomeScene.h"

#include "shell/HomeLayer.h"

HomeScene* HomeScene::create() { return engine::createObject<HomeScene>(); }

bool HomeScene::init() {
  if (!BaseScene::init()) return false;
  HomeLayer* layer = HomeLayer::create();
  if (!layer) return false;
  addChild(layer, 0);
  return true;
}
