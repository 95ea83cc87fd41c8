#include "desktop/GameEntry.h"
#include "engine/host/SceneApplication.h"
#include "engine/scene/Scene.h"

// Replaced by the game's own definition once its start-up code is linked in.
__attribute__((weak)) engine::Application* createGameApplication() {
  return new engine::host::SceneApplication([] { return engine::Scene::create(); }, "My Game");
}
