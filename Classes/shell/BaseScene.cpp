/*
 * Passes initialisation, entry and exit straight on to engine::Scene.
 */
#include "shell/BaseScene.h"

bool BaseScene::init() { return engine::Scene::init(); }

void BaseScene::onEnter() { engine::Scene::onEnter(); }

void BaseScene::onExit() { engine::Scene::onExit(); }
