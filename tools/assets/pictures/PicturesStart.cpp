// Splash, loading spinner and the dialog pictures.
#include <cmath>

#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Scenery.h"

namespace assets {

// The splash is painted back to front: rays, scattered sweets, the two lollipops, then the title,
// so the random sweets can never cover the lettering.
void addStartPictures(Catalogue& catalogue) {
  catalogue.beginSheet("start");
  catalogue.add("images/loading/768X1136.jpg", 768, 1136, [](cairo_t* cr, double w, double h) {
    drawBackdrop(cr, w, h, {rgb(0xffb3d4), rgb(0xff7fb0), Pattern::Rays, withAlpha(kWhite, 0.18)}, "splash");
    Rng rng("splash sweets");
    const auto& palette = candyPalette();
    for (int i = 0; i < 14; ++i) {
      // Declaring the values one after another fixes the order in which they are drawn from the
      // generator; as function arguments their order would be unspecified. An extra draw in this
      // loop would move the sweets that follow.
      const double x = rng.uniform(40, w - 40), y = rng.uniform(60, h - 60), size = rng.uniform(60, 100);
      const double turn = rng.uniform(-1, 1);
      drawWrappedSweet(cr, x, y, size, palette[i % palette.size()], turn);
    }
    drawLollipop(cr, 150, 760, 70, rgb(0xff4f8b), kWhite);
    drawLollipop(cr, 620, 720, 80, rgb(0x2fa8ff), rgb(0xfff3a0));
    drawTitle(cr, "Candy", 60, 330, w - 120, 190);
    drawTitle(cr, "Maker", 100, 500, w - 200, 170);
  });
  catalogue.add("images/loading/loading3.png", 256, 256, [](cairo_t* cr, double w, double h) {
    const auto& palette = candyPalette();
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4;
      // Eight balls stand 45 degrees apart and grow from radius 18 to 28.5, which suggests
      // rotation. The largest reaches 90 + 28.5 = 118.5 from the centre, inside the 128 available.
      // The palette index doesn't wrap, so at least eight colours are needed.
      glossyBall(cr, w / 2 + 90 * std::cos(a), h / 2 + 90 * std::sin(a), 18 + i * 1.5, {palette[i]});
    }
  });
}

void addDialogPictures(Catalogue& catalogue) {
  catalogue.beginSheet("dialog");
  catalogue.add("images/dialog/popup_bg.png", 392, 322, [](cairo_t* cr, double w, double h) {
    glossyPanel(cr, 4, 4, w - 8, h - 8, 40, rgb(0xb0379a));
    roundedRect(cr, 22, 22, w - 44, h - 44, 28);
    setColour(cr, withAlpha(rgb(0x6a1a6a), 0.35));
    cairo_fill(cr);
    cairo_set_line_width(cr, 4);
    // Dashes of 10 with gaps of 8. Cairo copies the array, so the temporary vector may die at the
    // end of the statement.
    cairo_set_dash(cr, std::vector<double>{10, 8}.data(), 2, 0);
    // The outline has to be built again because `cairo_fill` consumed the first one.
    roundedRect(cr, 22, 22, w - 44, h - 44, 28);
    setColour(cr, withAlpha(rgb(0xffc4ec), 0.8));
    cairo_stroke(cr);
    // A count of zero turns dashing off, so the sweets drawn next get solid outlines.
    cairo_set_dash(cr, nullptr, 0, 0);
    drawWrappedSweet(cr, 30, 30, 46, rgb(0xffd400), -0.7);
    drawWrappedSweet(cr, w - 30, h - 30, 46, rgb(0x42c84a), -0.7);
  });
  struct Choice {
    const char* path;
    const char* word;
    Colour colour;
    bool pressed;
  };
  // The two YES entries differ only in file name and pressed state, so they must keep the same
  // word and colour.
  for (const Choice& choice : {Choice{"images/dialog/popup_btn_yes.png", "YES", rgb(0x3cc43c), false},
                               Choice{"images/dialog/ui02_btn_yes.png", "YES", rgb(0x3cc43c), true},
                               Choice{"images/dialog/popup_btn_no.png", "NO", rgb(0xf04a4a), false},
                               Choice{"images/dialog/popup_btn_ok.png", "OK", rgb(0x2f9cf0), false}}) {
    catalogue.add(choice.path, 130, 64, [choice](cairo_t* cr, double w, double h) {
      pillButton(cr, 2, 2, w - 4, h - 4, choice.colour, choice.word, choice.pressed);
    });
  }
}

}  // namespace assets
