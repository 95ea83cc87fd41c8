/*
 * Builds the gallery scene; `init` fails when the base scene or the gallery layer cannot be made.
 */
#include "decoration/FavScene.h"

#include "decoration/FavLayer.h"
#include "engine/core/Object.h"

FavScene* FavScene::create() { return engine::createObject<FavScene>(); }

bool FavScene::init() {
  if (!BaseScene::init()) return false;
  FavLayer* layer = FavLayer::create();
  if (!layer) return false;
  addChild(layer, 0);
  return true;
}
