#include "shell/ShellServices.h"

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transitions.h"
#include "minigames/ChooseMiniGame.h"
#include "shell/BromSystemFunction.h"
#include "shell/SceneManager.h"
#include "shell/ads/AdsManager.h"

namespace services {

void enterFlavourChoice() { SingleTon<SceneManager>::getInstance()->enterSelectScene(); }
// The home screen's own way in: a 1.0 s move-in from the bottom.
void pushMiniGameChooser() {
  engine::Scene* chooser = ChooseMiniGame::createScene();
  if (!chooser) {
    engine::logAt(engine::LogLevel::Error, "the mini-game chooser could not be made; staying on this screen");
    return;
  }
  engine::Director::getInstance()->pushScene(engine::TransitionMoveInFromBottom::create(1.0f, chooser));
}
void enterFavorites() { engine::log("the favourites screen is not there yet"); }

// Each call makes its bridge object on the stack, as the bridge is meant to be used.
void showMoreGame() {
  BromSystemFunction bridge;
  bridge.showMoreGame();
}

void rateUs() {
  BromSystemFunction bridge;
  bridge.rateUs();
}

void endSession() {
  BromSystemFunction bridge;
  bridge.endSession();
}

void showNewsBlast() {
  BromSystemFunction bridge;
  bridge.showNewsBlast(kNewsBlastModeDefault);
}

void removeBanner() { AdsManager::getInstance()->removeAds(kTypeBannerAds); }

}  // namespace services
