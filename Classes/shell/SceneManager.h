#pragma once

#include "Depends/utils/SingleTon.h"
#include "engine/core/RefVector.h"
#include "engine/scene/Scene.h"

// The one scene switcher: one enter operation per scene, each building a fresh scene and
// replacing the running one or pushing it, without a transition.
class SceneManager : public SingleTon<SceneManager> {
 public:
  ~SceneManager() override = default;

  // Replaces the running scene, or runs the first one. A null scene switches nothing.
  void replaceScene(engine::Scene* scene);
  // Pushes onto the stack, or runs the first one. A null scene switches nothing.
  void showScene(engine::Scene* scene);
  void popScene();
  void popToRootScene();
  // Always the 1.0 s slide in from the right (the random number is only logged).
  engine::Scene* randScene(engine::Scene* scene);

  engine::Scene* enterHomeScene();
  engine::Scene* enterSelectScene();
  void enterLoadingScene();
  void enterCutFruit();
  void enterCutFruitScene();
  void enterMakeScene();
  void enterMakeBatterScene();
  void enterSelectMacScene();
  void enterPushBallScene();
  void enterRollGame(int level);
  void enterBlowGumScene();
  void enterDecScene();
  engine::Scene* enterEatScene();
  void enterChooseGame();
  void enterFavScene();
  void enterShareScene();

 private:
  engine::RefVector<engine::Scene> m_transitions;
};
