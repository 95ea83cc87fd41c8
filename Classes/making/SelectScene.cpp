/*
 * Stacks a SelectLayer on what BaseScene sets up; init fails if either of the two does.
 */
#include "making/SelectScene.h"

#include "engine/core/Object.h"
#include "making/SelectLayer.h"

SelectScene* SelectScene::create() { return engine::createObject<SelectScene>(); }

bool SelectScene::init() {
  if (!BaseScene::init()) return false;
  SelectLayer* layer = SelectLayer::create();
  if (!layer) return false;
  addChild(layer, 0);
  return true;
}
