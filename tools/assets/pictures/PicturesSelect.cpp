// Flavour choice: background, the glass, and per flavour its pile, label, ball and card.
#include <string>

#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/Glassware.h"
#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Scenery.h"
#include "tools/assets/pictures/Sweets.h"

namespace assets {

// The fixed scene pictures come first, then one pass per flavour adds four more. File names are
// built from the flavour data, so editing a flavour's word or label file also renames its
// pictures.
void addSelectPictures(Catalogue& catalogue) {
  catalogue.beginSheet("select");
  catalogue.add("images/select/bg_choose.jpg", 768, 1136, [](cairo_t* cr, double w, double h) {
    drawBackdrop(cr, w, h, {rgb(0xe4d4ff), rgb(0xffd0ec), Pattern::Dots, withAlpha(kWhite, 0.45)});
    // The floor line sits 190.5 below the centre.
    drawAwning(cr, w, 150, rgb(0xff5f9e));
    // On this 1136-high canvas the table starts at 568 + 190.5 = 758.5.
    drawTable(cr, w, h, h / 2 + 190.5, rgb(0xff9ccc));
  });
  // The back, shadow and front share one 260 by 340 canvas so that they line up when stacked at
  // the same position; resize all three together.
  catalogue.add("images/select/glass_bottle0.png", 260, 340, drawGlassBack);
  catalogue.add("images/select/glass_shadow.png", 260, 340, drawGlassShadow);
  catalogue.add("images/select/glass_bottle1.png", 260, 340, drawGlassFront);
  // Narrow and low enough to clear the coin counter on its left and the cards below it.
  addTitle(catalogue, "tovi_studio/studio_ui/choose_flavor/font_choose_a_flavor.png", 360, 66,
           "Choose a Flavor");

  // The index is needed only for the card's file name. Reordering the flavours therefore renumbers
  // the cards, while the other three pictures keep their names.
  for (size_t index = 0; index < flavours().size(); ++index) {
    // A copy, which the lambdas below copy again, so each one carries its own flavour data.
    const Flavour flavour = flavours()[index];
    const auto colours = flavourColours(flavour);
    catalogue.add("images/select/" + flavour.word + ".png", 240, 130,
                  [flavour, colours](cairo_t* cr, double w, double h) {
                    drawCandyPile(cr, w, h, colours, flavour.word);
                  });
    catalogue.add("images/select/" + flavourLabelFile(flavour) + ".png", 220, 48,
                  [flavour, colours](cairo_t* cr, double w, double h) {
                    // The first colour tints the label and, darkened, its lettering, so a flavour
                    // needs at least one colour.
                    glossyPanel(cr, 2, 2, w - 4, h - 4, h / 2 - 2, colours[0]);
                    drawText(cr, flavourLabel(flavour), w / 2, h / 2,
                             {22, kWhite, darker(colours[0], 0.55), 2.2, w - 24});
                  });
    catalogue.add(
        "images/select/one_" + flavour.word + ".png", 60, 60,
        [colours](cairo_t* cr, double w, double h) { glossyBall(cr, w / 2, h / 2, w / 2 - 2, colours); });
    catalogue.add("images/select/flavor_card/card" + std::to_string(index) + ".png", 150, 190,
                  [flavour](cairo_t* cr, double w, double h) { drawFlavourCard(cr, w, h, flavour); });
  }
}

}  // namespace assets
