#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

// A plain test screen: a close button bottom-right, a greeting at the top, a picture in the
// centre.
class HelloWorld : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static HelloWorld* create();
  bool init() override;
  // Ends the director: the program quits.
  void menuCloseCallback(engine::Object* sender);
};
