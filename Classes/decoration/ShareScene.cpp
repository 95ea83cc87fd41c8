/*
 * Makes the empty scene through the engine's object factory.
 */
#include "decoration/ShareScene.h"

#include "engine/core/Object.h"

ShareScene* ShareScene::create() { return engine::createObject<ShareScene>(); }
