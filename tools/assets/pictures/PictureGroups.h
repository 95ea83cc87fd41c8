/*
 * Declares the functions that together fill one Catalogue, which is passed by reference and
 * changed in place, so a caller runs them on the same object. Those for the bubble, common, cook,
 * cut and decoration pictures open their own sheet before adding to it.
 */
#pragma once

#include "tools/assets/pictures/Catalogue.h"

// One function per screen group; each adds that group's pictures to the catalogue.
namespace assets {

void addStartPictures(Catalogue& catalogue);
void addDialogPictures(Catalogue& catalogue);
void addHomePictures(Catalogue& catalogue);
void addCommonUiPictures(Catalogue& catalogue);
void addSelectPictures(Catalogue& catalogue);
void addGiftPictures(Catalogue& catalogue);
void addCutPictures(Catalogue& catalogue);
void addCookPictures(Catalogue& catalogue);
void addDoughPictures(Catalogue& catalogue);
void addMachinePictures(Catalogue& catalogue);
void addTiltPictures(Catalogue& catalogue);
void addBubblePictures(Catalogue& catalogue);
void addDecorationPictures(Catalogue& catalogue);
void addKeepsakePictures(Catalogue& catalogue);
void addMiniGamePictures(Catalogue& catalogue);
void addLeftoverPictures(Catalogue& catalogue);

}  // namespace assets
