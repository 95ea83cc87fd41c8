#pragma once

namespace engine {
class Application;
}

// The game's start-up hook: makes the one Application (owned by the host from then on).
// The game's start-up code defines it; until then a default runs an empty scene.
engine::Application* createGameApplication();
