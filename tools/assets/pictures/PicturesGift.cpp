// Gift house panel and packs, and the reward pop-up.
#include <cmath>
#include <string>

#include "tools/assets/pictures/Decorations.h"
#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/GiftPacks.h"
#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/Machines.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"

namespace assets {
namespace {

// Stacks three parts of one machine into a square of side size with its corner at (x, y). The
// order matters, because each part paints over the one before it: candies over the body, then the
// lid over both. All three are fitted from the same kMachineWidth × kMachineHeight canvas, so they
// stay aligned at any size. index counts from zero.
void machineIcon(cairo_t* cr, int index, double x, double y, double size) {
  for (auto part : {MachinePart::Body, MachinePart::Candies, MachinePart::ClosedLid}) {
    drawFitted(
        cr, [index, part](cairo_t* c, double w, double h) { drawMachine(c, index, part, w, h); },
        kMachineWidth, kMachineHeight, x, y, size);
  }
}

// number must be 1 to 5, since it indexes the three tables below unchecked. It also picks the
// goods: 1 shows flavours, 2 shows machines, and 3 to 5 become decoration categories 1 to 3. Pack
// 4, for example, shows items 5, 6 and 7 of category 2.
void pack(cairo_t* cr, double w, double h, int number) {
  static const Colour colours[] = {rgb(0xff4f8b), rgb(0x2f9cf0), rgb(0x42c84a), rgb(0xffa31a), rgb(0xa45cff)};
  static const int prices[] = {12, 12, 8, 8, 8};
  static const char* names[] = {"Flavors", "Machines", "Stickers", "Cards", "Extras"};
  const Colour colour = colours[number - 1];
  glossyPanel(cr, 3, 3, w - 6, h - 6, 26, colour);
  drawText(cr, names[number - 1], 90, h / 2, {30, kWhite, darker(colour, 0.55), 3, 150});
  const int items = number <= 2 ? 2 : 3;
  for (int i = 0; i < items; ++i) {
    const auto [x, y, size] = packItemCell(i);
    roundedRect(cr, x, y, size, size, 14);
    setColour(cr, withAlpha(kWhite, 0.85));
    cairo_fill(cr);
    if (number == 1)
      glossyBall(cr, x + size / 2, y + size / 2, size / 2 - 6, flavourColours(flavours()[5 + i]));
    // Machine indices 1 and 2 are the ones that mac2.png and mac3.png show.
    if (number == 2) machineIcon(cr, 1 + i, x + 4, y + 4, size - 8);
    if (number >= 3)
      drawDecorationItem(cr, static_cast<DecorationCategory>(number - 2), 5 + i, x + 6, y + 6, size - 12);
  }
  drawPackPriceTag(cr, prices[number - 1]);
}

}  // namespace

// Cells are 66 wide at a pitch of 70, which leaves gaps of 4: items 0, 1 and 2 start at 172, 242
// and 312. Subtracting 33, half a cell, centres them on the pack's height.
PackCell packItemCell(int item) { return {172.0 + item * 70, kPackHeight / 2.0 - 33, 66}; }

// The coin and the number sit either side of x = 434, at 408 and 450, to the right of the third
// item cell, which ends at 378.
void drawPackPriceTag(cairo_t* cr, int price) {
  const double cx = 434, cy = kPackHeight / 2.0;
  drawCoin(cr, cx - 26, cy, 20);
  drawText(cr, std::to_string(price), cx + 16, cy, {30, kWhite, rgb(0x8a3a10), 3, 50});
}

void addGiftPictures(Catalogue& catalogue) {
  catalogue.beginSheet("gift");
  const std::string house = "tovi_studio/studio_ui/gift_house/";
  catalogue.add(house + "gift_box.png", 560, 760, [](cairo_t* cr, double w, double h) {
    glossyPanel(cr, 4, 4, w - 8, h - 8, 44, rgb(0xff7fb0));
    // Well for the scroll view at (30, 60) up, 500 × 560.
    roundedRect(cr, 26, h - 60 - 564, 508, 568, 24);
    // The well is 4 larger than the scroll view on every side: 26…534 across against 30…530, and
    // 136…704 down against 140…700.
    setColour(cr, withAlpha(rgb(0x9a2050), 0.3));
    cairo_fill(cr);
    drawTitle(cr, "Gift House", 40, 22, w - 80, 100);
    drawIcon(cr, Icon::Gift, 50, 60, 60, rgb(0xffd400));
  });
  for (int number = 1; number <= 5; ++number) {
    catalogue.add(house + "pack" + std::to_string(number) + ".png", kPackWidth, kPackHeight,
                  [number](cairo_t* cr, double w, double h) { pack(cr, w, h, number); });
  }
  catalogue.add("images/gift/box.png", 538, 600, [](cairo_t* cr, double w, double h) {
    glossyPanel(cr, 4, 60, w - 8, h - 64, 40, rgb(0xa45cff));
    roundedRect(cr, w / 2 - 30, 60, 60, h - 60, 4);
    setColour(cr, withAlpha(rgb(0xffd400), 0.85));
    cairo_fill(cr);
    for (int side : {-1, 1}) {
      ellipsePath(cr, w / 2 + side * 60, 48, 60, 34);
      setColour(cr, rgb(0xffd400));
      cairo_fill_preserve(cr);
      strokeInk(cr, 5, rgb(0xb08000));
    }
    // The knot goes on last, to cover the middle of the bow where the two loops come together.
    cairo_arc(cr, w / 2, 56, 24, 0, 2 * M_PI);
    fillLit(cr, w / 2, 56, 24, rgb(0xffc000));
    strokeInk(cr, 5, rgb(0xb08000));
  });
  catalogue.add("images/gift/get_box.png", 134, 134, [](cairo_t* cr, double w, double h) {
    roundedRect(cr, 4, 4, w - 8, h - 8, 22);
    setColour(cr, kWhite);
    cairo_fill_preserve(cr);
    strokeInk(cr, 7, rgb(0xffb400));
    roundedRect(cr, 12, 12, w - 24, h - 24, 16);
    setColour(cr, rgb(0xfff3c8));
    cairo_fill(cr);
  });
  addTitle(catalogue, "images/gift/font.png", 400, 80, "You Got!");
  catalogue.add("images/gift/effect1.png", 500, 140, [](cairo_t* cr, double w, double h) {
    // Sixteen wedges fan out from the middle of the bottom edge. Angles run from π to 2π, which is
    // the upper half because y points down. Each wedge spans π/32 of a π/16 step, so rays and gaps
    // are equally wide.
    for (int i = 0; i < 16; ++i) {
      const double a0 = M_PI + i * M_PI / 16, a1 = a0 + M_PI / 32;
      cairo_move_to(cr, w / 2, h);
      cairo_line_to(cr, w / 2 + w * std::cos(a0), h + w * std::sin(a0));
      cairo_line_to(cr, w / 2 + w * std::cos(a1), h + w * std::sin(a1));
      cairo_close_path(cr);
    }
    // All the wedges are still one unfilled path here, so a single fill gives them a common glow.
    // It fades to nothing at w/2 = 250 from the centre, and cairo extends that clear outer stop
    // beyond the circle.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h, 0, w / 2, h, w / 2);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.5, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.3, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  });
  catalogue.add("images/gift/btn_ok.png", 180, 80, [](cairo_t* cr, double w, double h) {
    pillButton(cr, 3, 3, w - 6, h - 6, rgb(0x3cc43c), "OK");
  });
  // The file number is the flavour's own zero-based index, so flavours() needs at least 14
  // entries. Pack 1 shows the first two of this range, 5 and 6.
  for (int index = 5; index <= 13; ++index) {
    const auto colours = flavourColours(flavours()[index]);
    catalogue.add(
        "images/gift/taste" + std::to_string(index) + ".png", 120, 120,
        [colours](cairo_t* cr, double w, double h) { glossyBall(cr, w / 2, h / 2, w / 2 - 8, colours); });
  }
  // Here the file number is one more than the machine index, as in the machine pictures: mac2.png
  // shows index 1, the same machine as machine2.png.
  for (int number = 2; number <= 5; ++number) {
    catalogue.add("images/gift/mac" + std::to_string(number) + ".png", 120, 120,
                  [number](cairo_t* cr, double w, double) { machineIcon(cr, number - 1, 0, 0, w); });
  }
}

}  // namespace assets
