/*
 * Picks the tutorial or the puzzle from one saved flag and pushes it, so that popping it leads
 * back to the chooser.
 */
#include "minigames/LumoEntry.h"

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transitions.h"
#include "engine/storage/Settings.h"
#include "minigames/LumoScene.h"
#include "minigames/LumoShowScene.h"

using namespace engine;

void LumoEntry::pushFromChooser() {
  Settings& settings = Settings::instance();
  const bool seen = settings.getBool(kSeenKey, false);
  Scene* game = seen ? LumoScene::scene() : LumoShowScene::scene();
  // Checked before the key is written: a tutorial that could not be built leaves the flag unset
  // and is tried again next time.
  if (!game) {
    logAt(LogLevel::Error, "LumoEntry: the puzzle could not be made; staying on the chooser");
    return;
  }
  if (seen) {
    Director::getInstance()->pushScene(TransitionGrowFromCentre::create(kTransition, game));
    return;
  }
  settings.setBool(kSeenKey, true);
  settings.flush();
  Director::getInstance()->pushScene(TransitionTileFadeTopRight::create(kTransition, game));
}
