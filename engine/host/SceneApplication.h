#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Application.h"

namespace engine {
class Scene;
class View;
}  // namespace engine

namespace engine::host {

// Sets the design resolution as the game does: the frame's aspect, the 640 × 960 area whole.
void fitDesignArea(View& view);

// An application that launches like the game (view, design resolution, 1/60 s) and runs the
// scene its factory makes. Used by the empty host app and by tests.
class SceneApplication : public Application {
 public:
  using SceneFactory = std::function<Scene*()>;
  explicit SceneApplication(SceneFactory makeScene, std::string viewName = "candy");

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  SceneFactory makeScene_;
  std::string viewName_;
};

}  // namespace engine::host
