// Decoration: the big bottle, the four item categories with their strip icons, and the box.
#include <cmath>
#include <string>

#include "tools/assets/pictures/Decorations.h"
#include "tools/assets/pictures/Glassware.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"

namespace assets {
namespace {

// Strip icons: one size for all, under the strip's 136-point limit.
constexpr int kIconSize = 110;

// The tile is painted first and the item over it, in a square inset by 12, which gives 86 on a 110
// icon.
void iconTile(cairo_t* cr, double w, double h, DecorationCategory category, int index) {
  roundedRect(cr, 3, 3, w - 6, h - 6, 20);
  fillVertical(cr, 3, h - 3, rgb(0xffffff), rgb(0xffe4f2));
  strokeInk(cr, 4, rgb(0xff7fb0));
  drawDecorationItem(cr, category, index, 12, 12, w - 24);
}

}  // namespace

void addDecorationPictures(Catalogue& catalogue) {
  catalogue.beginSheet("decoration");
  catalogue.add("images/dec/bottle0.png", 378, 520, drawBigBottleBack);
  catalogue.add("images/dec/bottle1.png", 378, 520, drawBigBottleFront);
  for (int c = 0; c < kDecorationCategories; ++c) {
    // The cast needs the category values to run from 0 to kDecorationCategories - 1 without gaps.
    const auto category = static_cast<DecorationCategory>(c);
    const std::string name = decorationName(category);
    for (int index = 0; index < decorationCount(category); ++index) {
      catalogue.add(
          "images/dec/" + name + "/" + name + std::to_string(index) + ".png", decorationWidth(category),
          decorationHeight(category),
          [category, index](cairo_t* cr, double w, double h) { drawDecoration(cr, category, index, w, h); });
      // The icon is added with the same category and index as the full item, so the two files
      // correspond by number, starting at 0.
      catalogue.add("images/dec/icon/icon_" + name + "/icon_" + name + std::to_string(index) + ".png",
                    kIconSize, kIconSize, [category, index](cairo_t* cr, double w, double h) {
                      iconTile(cr, w, h, category, index);
                    });
    }
  }
  const std::string ui = "tovi_studio/studio_ui/decoration/";
  // Being static, the array can be used in the lambda below without a capture and outlives this
  // function. It is indexed by category, so it needs one entry for each.
  static const Colour categoryColours[] = {rgb(0xff4f8b), rgb(0xffa31a), rgb(0x2fa8ff), rgb(0x42c84a)};
  for (int c = 0; c < kDecorationCategories; ++c) {
    catalogue.add(
        ui + "icon" + std::to_string(c + 1) + ".png", 110, 110, [c](cairo_t* cr, double w, double h) {
          roundButton(cr, w, h, categoryColours[c], Icon::Star);
          cairo_arc(cr, w / 2, h / 2, w * 0.36, 0, 2 * M_PI);
          setColour(cr, kWhite);
          cairo_fill(cr);
          // Item 0 stands for its category. Margins of 0.24 and a size of 0.52 add up to the full
          // width, so it sits centred on the white disc.
          drawDecorationItem(cr, static_cast<DecorationCategory>(c), 0, w * 0.24, h * 0.24, w * 0.52);
        });
  }
  // The box holds the item strip at (22, 20) up, 574 × 146, and its close button at (590, 183) up.
  catalogue.add(ui + "sub_box.png", 620, 200, [](cairo_t* cr, double w, double h) {
    // The panel ends at x = 592, leaving 28 free on the right. The 56-wide close button centred at
    // 590 reaches 618 and so fits on the canvas.
    glossyPanel(cr, 2, 8, w - 30, h - 10, 30, rgb(0xff9ccc));
    // The field is the item strip grown by 4 on every side: 574 × 146 becomes 582 × 154, and its
    // top lies at y = 30 instead of 34.
    roundedRect(cr, 18, fromBottom(h, 20 + 150), 582, 154, 20);
    setColour(cr, withAlpha(kWhite, 0.7));
    cairo_fill(cr);
  });
  addRoundButton(catalogue, ui + "btn_close.png", 56, rgb(0xf04a4a), Icon::Close);
  addRoundButton(catalogue, ui + "btn_reset.png", 100, rgb(0x2fb8c8), Icon::Reset);
  addRoundButton(catalogue, ui + "btn_secret.png", 100, rgb(0xa45cff), Icon::Secret);
}

}  // namespace assets
