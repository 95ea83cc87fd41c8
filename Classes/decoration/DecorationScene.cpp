/*
 * Fills the new scene with a freshly made DecorationLayer at init, and reports failure when no
 * layer can be made.
 */
#include "decoration/DecorationScene.h"

#include "decoration/DecorationLayer.h"
#include "engine/core/Object.h"

DecorationScene* DecorationScene::create() { return engine::createObject<DecorationScene>(); }

bool DecorationScene::init() {
  if (!BaseScene::init()) return false;
  DecorationLayer* layer = DecorationLayer::create();
  if (!layer) return false;
  addChild(layer, 0);
  return true;
}
