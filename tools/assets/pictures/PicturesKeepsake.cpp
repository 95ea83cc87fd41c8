// Last screen tip, the photo panel and the favourites gallery.
#include <string>

#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Scenery.h"

namespace assets {
namespace {

struct Window {
  double x, y, w, h;
};

// A candy frame around a transparent window.
void frameAround(cairo_t* cr, double w, double h, const Window& window, const Colour& colour) {
  glossyPanel(cr, 2, 2, w - 4, h - 4, 30, colour);
  roundedRect(cr, window.x - 6, window.y - 6, window.w + 12, window.h + 12, 14);
  setColour(cr, kWhite);
  cairo_fill(cr);
  roundedRect(cr, window.x, window.y, window.w, window.h, 10);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  Rng rng("frame");
  for (int i = 0; i < 10; ++i) {
    const double x = i % 2 ? rng.uniform(8, 24) : w - rng.uniform(8, 24);
    starPath(cr, x, rng.uniform(30, h - 30), 8, 3.5, 5);
  }
  setColour(cr, withAlpha(kWhite, 0.8));
  cairo_fill(cr);
}

}  // namespace

void addKeepsakePictures(Catalogue& catalogue) {
  catalogue.beginSheet("keepsake");
  addTitle(catalogue, "tovi_studio/studio_ui/decoration/font.png", 560, 100, "Yummy Candy!");
  // The half-size photo is centred at (w/2, h/2 + 45) up. The window fits the photo of the
  // 640 × 960 design screen (320 × 480); a taller screen's photo (up to 320 × 568) runs on under
  // the frame, which is drawn above it, instead of leaving bare bands in the window on the
  // design screen.
  catalogue.add(
      "tovi_studio/studio_ui/take_photo/photo_frame.png", 360, 680, [](cairo_t* cr, double w, double h) {
        frameAround(cr, w, h, {w / 2 - 160, fromBottom(h, h / 2 + 45) - 240, 320, 480}, rgb(0xff7fb0));
      });
  catalogue.add("tovi_studio/studio_ui/take_photo/btn_right.png", 100, 70,
                [](cairo_t* cr, double w, double h) {
                  glossyPanel(cr, 2, 2, w - 4, h - 4, 24, rgb(0x3cc43c));
                  drawIcon(cr, Icon::Check, w / 2, h / 2, 52);
                });
  catalogue.add("tovi_studio/studio_ui/take_photo/btn_wrong.png", 100, 70,
                [](cairo_t* cr, double w, double h) {
                  glossyPanel(cr, 2, 2, w - 4, h - 4, 24, rgb(0xf04a4a));
                  drawIcon(cr, Icon::Cross, w / 2, h / 2, 52);
                });

  catalogue.beginSheet("favourites");
  catalogue.add("images/shop_fav/fav.jpg", 768, 1136, [](cairo_t* cr, double w, double h) {
    drawBackdrop(cr, w, h, {rgb(0xfff0b8), rgb(0xffc8d8), Pattern::Hearts, withAlpha(kWhite, 0.45)}, "fav");
  });
  addTitle(catalogue, "images/shop_fav/mf.png", 400, 90, "My Favorites");
  addRoundButton(catalogue, "images/button/btn_back@2x.png", 90, rgb(0xff9a1a), Icon::Back);
  const Window favouriteWindow{50, 50, 500, 700};
  catalogue.add("images/shop_fav/frame.png", 600, 863, [favouriteWindow](cairo_t* cr, double w, double h) {
    frameAround(cr, w, h, favouriteWindow, rgb(0xa45cff));
  });
  addRoundButton(catalogue, "images/shop_fav/btn_delete@2x.png", 70, rgb(0xf04a4a), Icon::Close);
  // Opaque where the picture is cleared, clear inside the frame's window.
  catalogue.add("images/shop_fav/mask.png", 600, 863, [favouriteWindow](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    roundedRect(cr, favouriteWindow.x, favouriteWindow.y, favouriteWindow.w, favouriteWindow.h, 10);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColour(cr, kBlack);
    cairo_fill(cr);
  });
}

}  // namespace assets
