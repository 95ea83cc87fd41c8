#pragma once

// What the shell screens ask of the rest of the game: other screens, the Java services and
// the ad bridge. Kept in one place so each call has one home.
namespace services {

void enterFlavourChoice();
void pushMiniGameChooser();
void enterFavorites();
void showMoreGame();
void rateUs();
void endSession();
void removeBanner();
void showNewsBlast();

}  // namespace services
