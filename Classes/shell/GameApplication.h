#pragma once

#include "engine/runtime/Application.h"

// The game's application: launch, background and foreground.
class GameApplication : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
