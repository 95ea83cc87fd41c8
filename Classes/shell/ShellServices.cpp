#include "shell/ShellServices.h"

#include "engine/core/Log.h"
#include "shell/BromSystemFunction.h"
#include "shell/SceneManager.h"
#include "shell/ads/AdsManager.h"

namespace services {

void enterFlavourChoice() { SingleTon<SceneManager>::getInstance()->enterSelectScene(); }
void pushMiniGameChooser() { engine::log("the mini-game chooser is not there yet"); }
void enterFavorites() { SingleTon<SceneManager>::getInstance()->enterFavScene(); }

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
