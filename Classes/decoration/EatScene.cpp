#include "decoration/EatScene.h"

#include "decoration/EatLayer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

EatScene* EatScene::create() { return engine::createObject<EatScene>(); }

bool EatScene::init() {
  if (!BaseScene::init()) return false;
  // Without its layer the scene still stands, empty, so the back key and the stack stay sane.
  if (EatLayer* layer = EatLayer::create()) {
    addChild(layer, 0);
  } else {
    engine::logAt(engine::LogLevel::Error, "EatScene: the last screen's layer could not be made");
  }
  return true;
}
