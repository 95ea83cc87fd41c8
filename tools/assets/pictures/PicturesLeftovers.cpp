// Pictures of the widgets themselves, the particle textures, and the screens no button reaches.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assets/pictures/Decorations.h"
#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Scenery.h"

namespace assets {
namespace {

// White shapes on transparent: the particle files tint them.
void softDot(cairo_t* cr, double w, double h, double hardness) {
  // The gradient's radius is w/2, so the dot suits a square canvas. hardness is a fraction of that
  // radius, from 0 to 1, at which the dot is still 0.8 opaque; on a 32-wide canvas 0.55 puts that
  // point 8.8 from the centre, and 0.1 puts it at 1.6.
  cairo_pattern_t* dot = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
  cairo_pattern_add_color_stop_rgba(dot, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(dot, hardness, 1, 1, 1, 0.8);
  cairo_pattern_add_color_stop_rgba(dot, 1, 1, 1, 1, 0);
  cairo_set_source(cr, dot);
  // Painting the whole canvas leaves no square edge, because beyond the last stop the gradient
  // stays fully clear.
  cairo_paint(cr);
  // The context keeps its own reference to its source, so this gives up only the one made here.
  cairo_pattern_destroy(dot);
}

void addParticleTextures(Catalogue& catalogue) {
  catalogue.beginSheet("particles");
  catalogue.add("particle/spark.png", 32, 32, [](cairo_t* cr, double w, double h) {
    // A faint halo round a four-pointed twinkle, so crowded sparks stay sparks, not a blot.
    cairo_pattern_t* halo = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(halo, 0.25, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 1, 1, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    starPath(cr, w / 2, h / 2, w / 2 - 2, 2.5, 4);  // tips short of the edge, or the quad clips them
    setColour(cr, kWhite);
    cairo_fill(cr);
  });
  catalogue.add("particle/star.png", 32, 32, [](cairo_t* cr, double w, double h) {
    // Centre 17 and outer radius 15 keep the star within 2…32 vertically.
    starPath(cr, w / 2, h / 2 + 1, w / 2 - 1, w / 4 - 1, 5);
    setColour(cr, kWhite);
    cairo_fill(cr);
  });
  catalogue.add("particle/confetti.png", 32, 32, [](cairo_t* cr, double w, double h) {
    roundedRect(cr, 4, 10, w - 8, h - 20, 3);
    setColour(cr, kWhite);
    cairo_fill(cr);
  });
  // grain and puff differ only in hardness: grain has a broad solid core, while puff starts fading
  // almost at its centre.
  catalogue.add("particle/grain.png", 32, 32,
                [](cairo_t* cr, double w, double h) { softDot(cr, w, h, 0.55); });
  catalogue.add("particle/puff.png", 32, 32, [](cairo_t* cr, double w, double h) { softDot(cr, w, h, 0.1); });
}

void addWidgetPictures(Catalogue& catalogue) {
  catalogue.beginSheet("widgets");
  // Sticker frame: the handles sit on its corners, so it is exactly 200 × 200.
  catalogue.add("controlTip_bg.png", 200, 200, [](cairo_t* cr, double w, double h) {
    // cairo copies the dash lengths during the call, so the temporary vector need only live until
    // the end of this statement.
    cairo_set_dash(cr, std::vector<double>{12, 8}.data(), 2, 0);
    roundedRect(cr, 4, 4, w - 8, h - 8, 16);
    strokeInk(cr, 4, withAlpha(kWhite, 0.95));
    // The dash period is 12 + 8 = 20. White covers 0…12 of it; starting the pink half a period in
    // puts its dashes at 10…22, so the colours fill each other's gaps with an overlap of 2. Both
    // strokes must follow the same path from the same start, or the dashes drift out of step.
    cairo_set_dash(cr, std::vector<double>{12, 8}.data(), 2, 10);
    roundedRect(cr, 4, 4, w - 8, h - 8, 16);
    strokeInk(cr, 4, withAlpha(rgb(0xff4f8b), 0.9));
  });
  // Draws nothing, but keeps the 200 × 200 size of the dashed frame.
  catalogue.add("controlTip_bg_Clear.png", 200, 200, [](cairo_t*, double, double) {});
  addRoundButton(catalogue, "controlTip_close.png", 48, rgb(0xf04a4a), Icon::Close);
  addRoundButton(catalogue, "controlTip_magnify.png", 48, rgb(0x2f9cf0), Icon::Magnify);
}

// A coloured counterpart of softDot with a firmer core, 0.9 opaque at hardness. The colour's parts
// go straight to cairo, which takes them in the range 0 to 1. With hardness 0.8 on a 32-wide
// canvas, the dab stays nearly solid to 12.8 from the centre and fades over the last 3.2.
void pen(cairo_t* cr, double w, double h, const Colour& colour, double hardness) {
  cairo_pattern_t* dab = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
  cairo_pattern_add_color_stop_rgba(dab, 0, colour.r, colour.g, colour.b, 1);
  cairo_pattern_add_color_stop_rgba(dab, hardness, colour.r, colour.g, colour.b, 0.9);
  cairo_pattern_add_color_stop_rgba(dab, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, dab);
  cairo_paint(cr);
  cairo_pattern_destroy(dab);
}

}  // namespace

// The two helpers begin sheets of their own, so they must run before "leftovers" is begun. add
// names no sheet; a helper called further down would leave the pictures after it under the
// helper's sheet.
void addLeftoverPictures(Catalogue& catalogue) {
  addWidgetPictures(catalogue);
  addParticleTextures(catalogue);
  catalogue.beginSheet("leftovers");
  catalogue.add("CloseNormal.png", 40, 40,
                [](cairo_t* cr, double w, double h) { roundButton(cr, w, h, rgb(0xf04a4a), Icon::Close); });
  catalogue.add("CloseSelected.png", 40, 40, [](cairo_t* cr, double w, double h) {
    roundButton(cr, w, h, rgb(0xf04a4a), Icon::Close, true);
  });
  catalogue.add("HelloWorld.png", 300, 200, [](cairo_t* cr, double w, double h) {
    drawBackdrop(cr, w, h, {rgb(0xffd0ec), rgb(0xe4d4ff), Pattern::Dots, withAlpha(kWhite, 0.5)}, "hello");
    drawTitle(cr, "Hello!", 20, 40, w - 40, h - 80);
  });
  catalogue.add("images/bg/default_bg.png", 960, 640, [](cairo_t* cr, double w, double h) {
    drawBackdrop(cr, w, h, {rgb(0xfff0f8), rgb(0xffd0e8), Pattern::Stripes, withAlpha(kWhite, 0.4)},
                 "default");
  });
  catalogue.add("images/button/setting_bg.png", 420, 320, [](cairo_t* cr, double w, double h) {
    glossyPanel(cr, 4, 4, w - 8, h - 8, 36, rgb(0x2fb8c8));
    drawText(cr, "Settings", w / 2, 40, {32, kWhite, rgb(0x1a6a78), 3, w - 80});
    drawIcon(cr, Icon::Music, 80, h / 2 + 20, 60);
  });
  addRoundButton(catalogue, "images/button/btn_exit.png", 60, rgb(0xf04a4a), Icon::Close);
  catalogue.add("images/button/setting_off.png", 80, 80, [](cairo_t* cr, double w, double h) {
    roundedRect(cr, 6, 6, w - 12, h - 12, 14);
    setColour(cr, kWhite);
    cairo_fill_preserve(cr);
    strokeInk(cr, 5, rgb(0x1a6a78));
  });
  // Only the tick is drawn, without the box of setting_off.png, so a ticked box appears only with
  // that picture beneath this one.
  catalogue.add("images/button/setting_on.png", 80, 80, [](cairo_t* cr, double w, double h) {
    drawIcon(cr, Icon::Check, w / 2, h / 2, w * 0.8, rgb(0x3cc43c));
  });
  addRoundButton(catalogue, "images/home/btn_moregame.png", 100, rgb(0xa45cff), Icon::More);
  // name is the file's stem under pen/, and hardness is passed on to pen unchanged.
  struct Brush {
    const char* name;
    Colour colour;
    double hardness;
  };
  for (const Brush& brush :
       {Brush{"pen_brush_1", rgb(0xff4f8b), 0.6}, Brush{"pen_brush_3", rgb(0x2fa8ff), 0.4},
        Brush{"pen_brush_4", rgb(0x42c84a), 0.8}, Brush{"chalk", rgb(0xffffff), 0.3},
        Brush{"earser_brush", rgb(0xffffff), 0.7}}) {
    // The brush is captured by value, because the list that the loop walks is gone once the loop
    // ends.
    catalogue.add(std::string("pen/") + brush.name + ".png", 32, 32,
                  [brush](cairo_t* cr, double w, double h) { pen(cr, w, h, brush.colour, brush.hardness); });
  }
  // Category tabs, normal (0) and selected (1).
  for (int c = 0; c < kDecorationCategories; ++c) {
    // The cast relies on the categories being numbered without gaps from 0 to
    // kDecorationCategories − 1.
    const auto category = static_cast<DecorationCategory>(c);
    // selected serves both as the digit that ends the file name and as the switch between the
    // orange and the pale pink panel. The item on top is number 0 of the category in both, inset
    // by 16, so it is 78 across on the 110 canvas.
    for (int selected = 0; selected <= 1; ++selected) {
      catalogue.add(
          std::string("images/dec/type_") + decorationName(category) + std::to_string(selected) + ".png", 110,
          110, [category, selected](cairo_t* cr, double w, double h) {
            glossyPanel(cr, 3, 3, w - 6, h - 6, 22, selected ? rgb(0xffa31a) : rgb(0xffd0e4));
            drawDecorationItem(cr, category, 0, 16, 16, w - 32);
          });
    }
  }
}

}  // namespace assets
