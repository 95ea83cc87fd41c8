#pragma once

#include "engine/scene/Scene.h"

// The scene that hosts one screen layer.
class BaseScene : public engine::Scene {
 public:
  bool init() override;
  void onEnter() override;
  void onExit() override;
};
