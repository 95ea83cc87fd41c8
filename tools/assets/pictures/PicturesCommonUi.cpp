// Buttons and the digit atlas shared by every layout, and the coin.
#include <string>

#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"

namespace assets {

void addCommonUiPictures(Catalogue& catalogue) {
  catalogue.beginSheet("common");
  const std::string common = "tovi_studio/studio_ui/common/";
  struct Round {
    const char* name;
    Colour colour;
    Icon icon;
  };
  // The braced list is a temporary that lives until the loop ends. That is long enough, because
  // addRoundButton copies the colour and icon into its lambda and the path is built as a new
  // string.
  for (const Round& button :
       {Round{"btn_next", rgb(0x3cc43c), Icon::Next}, Round{"btn_back", rgb(0xff9a1a), Icon::Back},
        Round{"btn_home", rgb(0x2f9cf0), Icon::Home}, Round{"btn_more", rgb(0xa45cff), Icon::More},
        Round{"btn_photo", rgb(0xff4f8b), Icon::Photo}, Round{"btn_coin", rgb(0xffb400), Icon::Coin},
        Round{"btn_close", rgb(0xf04a4a), Icon::Close}, Round{"btn_pause", rgb(0x2fb8c8), Icon::Pause},
        Round{"btn_play", rgb(0x3cc43c), Icon::Play}, Round{"btn_replay", rgb(0xff9a1a), Icon::Replay}}) {
    addRoundButton(catalogue, common + button.name + ".png", 100, button.colour, button.icon);
  }
  // Ten 24 × 34 glyphs from '0'.
  catalogue.add(common + "number.png", 240, 34, [](cairo_t* cr, double, double h) {
    for (int digit = 0; digit < 10; ++digit) {
      // Each digit is centred in its cell, so 0 sits at x = 12 and 9 at x = 228 of 240.
      drawText(cr, std::to_string(digit), digit * 24 + 12, h / 2, {27, kWhite, rgb(0x8a3a10), 2.2, 20});
    }
  });
  catalogue.add("tovi_studio/studio_ui/choose_flavor/coin.png", 64, 64,
                [](cairo_t* cr, double w, double h) { drawCoin(cr, w / 2, h / 2, w / 2 - 2); });
}

}  // namespace assets
