// Tool chooser and fruit cutting: kitchen, board, knife, cutting machine, fruits and slices.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/Fruits.h"
#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Scenery.h"

namespace assets {
namespace {

// The whole fruit and its slices share this canvas size, so a slice stays in the same coordinate
// frame as the fruit it comes from.
constexpr int kFruitWidth = 200;
constexpr int kFruitHeight = 160;

void board(cairo_t* cr, double w, double h) {
  groundShadow(cr, w / 2, h - 14, w * 0.46, 14, 0.35);
  // The board spans y = 24 to h - 20, the same range as the gradient below; change them together.
  roundedRect(cr, 8, 24, w - 16, h - 44, 36);
  fillVertical(cr, 24, h - 20, rgb(0xf2c27a), rgb(0xc88a40));
  strokeInk(cr, 6, rgb(0x7a4a1a));
  setColour(cr, withAlpha(rgb(0xa06a2a), 0.45));
  cairo_set_line_width(cr, 3);
  // Adds the grain lines to one path, which is stroked once after the loop. For a height of 220
  // they lie at y = 50, 76, 102, 128 and 154, since 180 fails the test.
  for (double y = 50; y < h - 40; y += 26) {
    cairo_move_to(cr, 30, y);
    cairo_curve_to(cr, w * 0.35, y - 8, w * 0.65, y + 8, w - 30, y);
  }
  cairo_stroke(cr);
  // cairo_stroke has emptied the path by now. An arc added while a current point exists would be
  // joined to it by a straight line.
  cairo_arc(cr, w - 40, h / 2, 12, 0, 2 * M_PI);
  setColour(cr, rgb(0x7a4a1a));
  cairo_fill(cr);
  highlight(cr, w * 0.35, 40, w * 0.25, 8, 0.5);
}

// The blade point that runs along a cut is at (15, 131) from the lower-left corner.
void knife(cairo_t* cr, double w, double h) {
  // For a height of 170 the point is at y = 39 from the top. The other heights are offsets from
  // tipY, so the knife moves up or down as a whole, while most x values are fixed and would not
  // follow tipX.
  const double tipX = 15, tipY = fromBottom(h, 131);
  cairo_new_path(cr);
  cairo_move_to(cr, tipX, tipY);
  cairo_curve_to(cr, 60, tipY - 14, 110, tipY + 10, 128, tipY + 40);
  cairo_line_to(cr, 108, tipY + 66);
  cairo_curve_to(cr, 80, tipY + 40, 40, tipY + 20, tipX, tipY);
  cairo_close_path(cr);
  fillVertical(cr, tipY - 10, tipY + 66, rgb(0xffffff), rgb(0xa8b4c8));
  strokeInk(cr, 4, rgb(0x505a6a));
  cairo_move_to(cr, tipX + 14, tipY + 4);
  cairo_curve_to(cr, 60, tipY + 2, 95, tipY + 20, 115, tipY + 45);
  strokeInk(cr, 3, withAlpha(kWhite, 0.9));
  SavedState state(cr);
  // The new origin is the middle of the blade's rear edge, halfway between (128, tipY + 40) and
  // (108, tipY + 66), so the handle starts where the blade ends.
  cairo_translate(cr, 118, tipY + 53);
  cairo_rotate(cr, 0.85);
  // In the turned frame the handle lies along the x axis, 15 to either side. The angle of 0.85
  // radians, about 49 degrees, points it to the lower right, and the rivets below use the same
  // frame.
  roundedRect(cr, 0, -15, 78, 30, 14);
  fillVertical(cr, -15, 15, rgb(0xff7fb0), rgb(0xd0306a));
  strokeInk(cr, 4, rgb(0x801a40));
  for (double x : {22.0, 50.0}) {
    cairo_arc(cr, x, 0, 4, 0, 2 * M_PI);
    setColour(cr, rgb(0xfff0a0));
    cairo_fill(cr);
  }
}

// The cutting machine shares one 300 × 420 canvas; the cutting place is (110, 160) up.
void machineBase(cairo_t* cr, double w, double h) {
  groundShadow(cr, w / 2, h - 14, w * 0.48, 14, 0.35);
  // For a height of 420 the table top is at y = 270, which is 10 below the cutting place at y =
  // 260.
  roundedRect(cr, 10, h - 150, w - 20, 40, 12);
  fillVertical(cr, h - 150, h - 110, rgb(0xd8e0ec), rgb(0x98a4b8));
  strokeInk(cr, 5, rgb(0x4a5468));
  roundedRect(cr, 24, h - 112, w - 48, 90, 16);
  fillVertical(cr, h - 112, h - 22, rgb(0x6ab8ff), rgb(0x2f7ad0));
  strokeInk(cr, 5, rgb(0x1f4f8a));
  // Both values must be doubles, because the list's element type is deduced from them and an int
  // 24 would not compile.
  for (double x : {24.0, w - 64}) {
    // The columns run from y = 40 to h - 150, so they end at the table's upper edge; a change to
    // the table's position must be repeated here.
    roundedRect(cr, x, 40, 40, h - 190, 12);
    fillVertical(cr, 40, h - 150, rgb(0x9ad0ff), rgb(0x4a90e0));
    strokeInk(cr, 4, rgb(0x1f4f8a));
  }
}

// Draws the blade raised, with its edge at y = 148 for a height of 420. Moving the picture down by
// 112 brings the edge to 260, the cutting place.
void machineBlade(cairo_t* cr, double w, double h) {
  // Blade edge 112 above the cutting place, so a 112-point press reaches it.
  const double edge = fromBottom(h, 160 + 112);
  roundedRect(cr, 56, edge - 100, w - 112, 36, 10);
  fillVertical(cr, edge - 100, edge - 64, rgb(0xff7fb0), rgb(0xd0306a));
  strokeInk(cr, 4, rgb(0x801a40));
  // The blade starts 2 above the lower edge of its holder, so no gap shows between the two.
  polygonPath(cr, {{60, edge - 66}, {w - 60, edge - 66}, {w - 60, edge}, {60, edge}});
  fillVertical(cr, edge - 66, edge, rgb(0xffffff), rgb(0xa8b4c8));
  strokeInk(cr, 4, rgb(0x505a6a));
  cairo_move_to(cr, 66, edge - 8);
  cairo_line_to(cr, w - 66, edge - 8);
  strokeInk(cr, 3, withAlpha(kWhite, 0.9));
}

void machineTop(cairo_t* cr, double w, double h) {
  roundedRect(cr, 10, 14, w - 20, 44, 16);
  fillVertical(cr, 14, 58, rgb(0xffe04a), rgb(0xf0a010));
  strokeInk(cr, 5, rgb(0xa06a00));
  drawText(cr, "CHOP!", w / 2, 36, {26, kWhite, rgb(0xa06a00), 3, w - 60});
  // The sleeves start at y = 54, inside the bar that ends at 58, and sit over the columns of
  // machineBase, each shifted 6 outward.
  for (double x : {18.0, w - 58}) {
    roundedRect(cr, x, 54, 40, 30, 10);
    fillVertical(cr, 54, 84, rgb(0x9ad0ff), rgb(0x4a90e0));
    strokeInk(cr, 4, rgb(0x1f4f8a));
  }
}

}  // namespace

void addCutPictures(Catalogue& catalogue) {
  catalogue.beginSheet("cut");
  catalogue.add("images/cut/bg.jpg", 768, 1136, [](cairo_t* cr, double w, double h) {
    drawKitchen(cr, w, h, rgb(0xb4f0d8), rgb(0xf0a868), 560);
  });
  catalogue.add("images/cut/board_on.png", 300, 220, board);
  catalogue.add("images/cut/special_cutter.png", 190, 170, knife);
  catalogue.add("images/cut/cut_machine0.png", 300, 420, machineBase);
  catalogue.add("images/cut/cut_machine2.png", 300, 420, machineBlade);
  catalogue.add("images/cut/cut_machine1.png", 300, 420, machineTop);
  // Fingertip at (0.4, 0.87) of the size, y up.
  catalogue.add("tovi_studio/studio_ui/make/img_hand.png", 100, 120, [](cairo_t* cr, double w, double h) {
    // For 100 × 120 the fingertip is at x = 40 and y = 15.6 from the top.
    drawHand(cr, 0.4 * w, fromBottom(h, 0.87 * h), 58, 74, 46);
  });
  addTitle(catalogue, "tovi_studio/studio_ui/cut_fruit/font_cut_fruit.png", 480, 100, "Cut the Fruit");
  const std::string cutUi = "tovi_studio/studio_ui/cut_fruit/";
  addRoundButton(catalogue, cutUi + "icon_choose0.png", 110, rgb(0x2f9cf0), Icon::Knife);
  addRoundButton(catalogue, cutUi + "icon_choose1.png", 110, rgb(0xff9a1a), Icon::Machine);
  catalogue.add(cutUi + "choose_panel.png", 520, 360, [](cairo_t* cr, double w, double h) {
    glossyPanel(cr, 4, 4, w - 8, h - 8, 40, rgb(0x4ab8f0));
    drawText(cr, "Choose a Tool", w / 2, 36, {32, kWhite, rgb(0x1f5f9a), 3, w - 60});
  });
  catalogue.add(cutUi + "btn_free.png", 200, 200, [](cairo_t* cr, double w, double h) {
    roundedRect(cr, 6, 6, w - 12, h - 12, 36);
    fillVertical(cr, 6, h - 6, rgb(0xffffff), rgb(0xd8f0ff));
    strokeInk(cr, 6, rgb(0x3cc43c));
    // Calls the same function as special_cutter.png with that picture's 190 × 170 size, so the
    // absolute coordinates in knife still fit. The scaled canvas reaches y = 156, below the
    // label's top at 142, so the label is drawn last to stay in front.
    drawFitted(cr, knife, 190, 170, 24, 14, 150);
    pillButton(cr, 40, h - 58, w - 80, 44, rgb(0x3cc43c), "FREE");
  });
  catalogue.add(cutUi + "btn_buy.png", 200, 200, [](cairo_t* cr, double w, double h) {
    roundedRect(cr, 6, 6, w - 12, h - 12, 36);
    fillVertical(cr, 6, h - 6, rgb(0xffffff), rgb(0xfff0c8));
    strokeInk(cr, 6, rgb(0xff9a1a));
    // The order matters: the blade goes over the base, and the top over both. All three parts get
    // the same size and box, so they are scaled and shifted alike and stay aligned.
    for (const DrawFunction& part :
         {DrawFunction(machineBase), DrawFunction(machineBlade), DrawFunction(machineTop)}) {
      drawFitted(cr, part, 300, 420, 40, 16, 120);
    }
    pillButton(cr, 30, h - 58, w - 60, 44, rgb(0xff9a1a), "SUPER");
  });
  catalogue.add(cutUi + "price_5.png", 80, 50, [](cairo_t* cr, double w, double h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, 20);
    setColour(cr, rgb(0xfff6d0));
    // The outline is kept so that the rim can be stroked along the same path.
    cairo_fill_preserve(cr);
    strokeInk(cr, 3, rgb(0xd08a00));
    drawCoin(cr, 24, h / 2, 17);
    drawText(cr, "5", 58, h / 2, {30, rgb(0xff9a1a), rgb(0x8a3a10), 2.5, 30});
  });

  for (const Ingredient& fruit : ingredients()) {
    catalogue.add("images/cut/" + fruit.name + ".png", kFruitWidth, kFruitHeight,
                  [fruit](cairo_t* cr, double w, double h) { drawFruitFilling(cr, fruit, w, h); });
    // Pieces count from 1 up to and including fruit.pieces, in the file name as well as in the
    // drawing call, which also gets the total.
    for (int piece = 1; piece <= fruit.pieces; ++piece) {
      catalogue.add("images/cut/" + fruit.name + "1_" + std::to_string(piece) + ".png", kFruitWidth,
                    kFruitHeight, [fruit, piece](cairo_t* cr, double w, double h) {
                      drawFruitSlice(cr, fruit, w, h, piece, fruit.pieces);
                    });
    }
  }
  // Guide for a 60 × 117 cut falling to the lower right, with room for the 60 × 168 ones.
  catalogue.add("images/cut/line1.png", 64, 140, [](cairo_t* cr, double w, double h) {
    // The dark line is drawn first and the white one on top, which leaves a rim of 1.5 on either
    // side. In the reverse order the wider line would hide the white.
    for (auto [width, colour] : {std::pair{7.0, withAlpha(kInk, 0.6)}, std::pair{4.0, kWhite}}) {
      // The temporary array lives until the end of this statement, which is enough because cairo
      // copies the dash lengths. Both passes start at offset 0, so their dashes coincide.
      cairo_set_dash(cr, std::vector<double>{12, 9}.data(), 2, 0);
      cairo_move_to(cr, 3, 4);
      cairo_line_to(cr, w - 3, h - 4);
      strokeInk(cr, width, colour);
    }
  });
  catalogue.add("images/cut/cut_arrow.png", 40, 60, [](cairo_t* cr, double w, double h) {
    // The corners run clockwise from the upper left. At 40 × 60 the shaft is 16 wide, and the head
    // spans x = 3 to 37 from y = 34 down to its tip at 57.
    polygonPath(cr, {{w / 2 - 8, 4},
                     {w / 2 + 8, 4},
                     {w / 2 + 8, h - 26},
                     {w - 3, h - 26},
                     {w / 2, h - 3},
                     {3, h - 26},
                     {w / 2 - 8, h - 26}});
    fillVertical(cr, 0, h, rgb(0xfff06a), rgb(0xff9a1a));
    strokeInk(cr, 3, rgb(0x9a4a00));
  });
}

}  // namespace assets
