#include "shell/ShellServices.h"

#include "engine/core/Log.h"

namespace services {

void enterFlavourChoice() { engine::log("the flavour choice is not there yet"); }
void pushMiniGameChooser() { engine::log("the mini-game chooser is not there yet"); }
void enterFavorites() { engine::log("the favourites screen is not there yet"); }
void showMoreGame() { engine::log("more games needs the platform bridge"); }
void rateUs() { engine::log("rating needs the platform bridge"); }
void endSession() { engine::log("ending the session needs the platform bridge"); }
void removeBanner() {}
void showNewsBlast() { engine::log("loading: the news message needs the platform bridge"); }

}  // namespace services
