// The engine's start-up hook: the host (or the phone's loader) asks for the one application.
#include "engine/core/Log.h"
#include "shell/GameApplication.h"

engine::Application* createGameApplication() {
  engine::logTagged(engine::LogLevel::Debug, "main", "creating the game application");
  return new GameApplication();
}
