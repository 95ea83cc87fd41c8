// Cooking: stove, pot, tools, the layers that grow in the pot, plates and stirring frames.
#include <cmath>
#include <string>

#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/Fruits.h"
#include "tools/assets/pictures/Kitchenware.h"
#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Scenery.h"
#include "tools/assets/pictures/Sweets.h"

namespace assets {
namespace {

// The pot layers and the fruit dropped into the pot share this canvas size, so they keep one
// coordinate frame when laid over each other.
constexpr int kLayerWidth = 300;
constexpr int kLayerHeight = 120;

// Adds one picture for each number from first to last, both included, and puts that number in the
// file name. Nothing is added when last is below first.
void addLayers(Catalogue& catalogue, const std::string& stem, int first, int last, const Colour& colour,
               bool grainy) {
  for (int i = first; i <= last; ++i) {
    // A range of 1 to 3 gives fills of 0.35, 0.675 and 1.0. A single picture gets 0.8, since the
    // formula would divide zero by zero. The product with 0.65 is taken before the division, which
    // keeps the whole step in floating point; dividing the two integers first would truncate.
    const double fill = last == first ? 0.8 : 0.35 + 0.65 * (i - first) / (last - first);
    catalogue.add("images/make/" + stem + std::to_string(i) + ".png", kLayerWidth, kLayerHeight,
                  [colour, fill, grainy](cairo_t* cr, double w, double h) {
                    drawPotLayer(cr, w, h, colour, fill, grainy);
                  });
  }
}

// Scatters chunks inside an ellipse. The generator is seeded from the fruit's name, so a fruit
// gets the same layout on every run, and a call with a larger count repeats the earlier positions,
// scaled to its own radii, before adding more.
void chunksInArea(cairo_t* cr, const Ingredient& fruit, double cx, double cy, double rx, double ry, int count,
                  double size) {
  Rng rng(fruit.name + " chunks");
  for (int i = 0; i < count; ++i) {
    // The square root spreads the chunks evenly over the area; a plain uniform distance would
    // crowd them at the centre. A draw of 0.25 becomes 0.5, so a quarter of the chunks fall within
    // half the radius, which is a quarter of the area. Angle, distance and tilt are drawn in that
    // order, and changing it changes every layout.
    const double a = rng.uniform(0, 2 * M_PI), d = std::sqrt(rng.uniform(0, 1));
    drawFruitChunk(cr, fruit, cx + rx * d * std::cos(a), cy + ry * d * std::sin(a), size,
                   rng.uniform(-0.6, 0.6));
  }
}

}  // namespace

void addCookPictures(Catalogue& catalogue) {
  catalogue.beginSheet("cook");
  catalogue.add("images/make/bg.jpg", 768, 1136, [](cairo_t* cr, double w, double h) {
    drawKitchen(cr, w, h, rgb(0xffe0b8), rgb(0xc8a0ff), 640);
  });
  catalogue.add("images/make/stove.png", 430, 330, drawStove);
  // These frames are numbered from 0 in the file names, unlike the layers and stirring stages,
  // which start at 1 or later.
  for (int frame = 0; frame < 3; ++frame) {
    catalogue.add("images/make/fire" + std::to_string(frame) + ".png", 260, 120,
                  [frame](cairo_t* cr, double w, double h) { drawFlames(cr, w, h, frame); });
  }
  // The body and the rim use the same canvas size, so both can be placed at one position and still
  // fit together.
  catalogue.add("images/make/pot_under.png", 420, 300, drawPotBody);
  catalogue.add("images/make/pot_up.png", 420, 300, drawPotRim);
  catalogue.add("images/make/on.png", 90, 90,
                [](cairo_t* cr, double w, double h) { drawSwitch(cr, w, h, true); });
  catalogue.add("images/make/off.png", 90, 90,
                [](cairo_t* cr, double w, double h) { drawSwitch(cr, w, h, false); });
  catalogue.add("images/make/gum2.png", 130, 170,
                [](cairo_t* cr, double w, double h) { drawJar(cr, w, h, kGumPink, "GUM"); });
  catalogue.add("images/make/sugar.png", 130, 170, drawSugarBag);
  catalogue.add("images/make/chicle_base.png", 180, 130, drawPowderBox);
  catalogue.add("images/make/water.png", 170, 200,
                [](cairo_t* cr, double w, double h) { drawWaterBottle(cr, w, h, false); });
  catalogue.add("images/make/water_5.png", 170, 200,
                [](cairo_t* cr, double w, double h) { drawWaterBottle(cr, w, h, true); });
  catalogue.add("images/make/rice_syrup.png", 140, 170,
                [](cairo_t* cr, double w, double h) { drawJar(cr, w, h, kSyrup, "SYRUP"); });
  catalogue.add("images/make/rice_syrup_ladle1.png", 140, 170, [](cairo_t* cr, double w, double h) {
    // The handle runs from (77, 85) to (126, 8) and is drawn before the jar, so that the jar
    // covers its lower end.
    cairo_move_to(cr, w * 0.55, h * 0.5);
    cairo_line_to(cr, w - 14, 8);
    strokeInk(cr, 10, rgb(0x7a4a1a));
    drawJar(cr, w, h, kSyrup, "SYRUP");
  });
  catalogue.add("images/make/rice_syrup_ladle2.png", 140, 170, drawSyrupLadle);
  catalogue.add("images/make/rice_syrup1.png", 30, 40,
                [](cairo_t* cr, double w, double h) { drawDrop(cr, w, h, kSyrup); });
  catalogue.add("images/make/gum3.png", 40, 60,
                [](cairo_t* cr, double w, double h) { drawDrop(cr, w, h, kGumPink); });
  catalogue.add("images/make/gum1.png", 120, 160, drawGumBottle);
  addLayers(catalogue, "rice_syrup_", 1, 3, kSyrup, false);
  addLayers(catalogue, "suger_", 1, 3, rgb(0xfffaf0), true);
  // First and last are equal here, so the one layer gets the fixed fill of 0.8.
  addLayers(catalogue, "chicle_base_", 3, 3, kPowder, true);
  addLayers(catalogue, "gum_", 1, 3, kGumPink, false);
  // Numbering starts at 2 because water_1 is the pouring stream added below. The fills are still
  // 0.35, 0.675 and 1.0, as they depend on the distance from first.
  addLayers(catalogue, "water_", 2, 4, kWater, false);
  catalogue.add("images/make/water_1.png", 40, 120, [](cairo_t* cr, double w, double h) {
    roundedRect(cr, w / 2 - 8, 0, 16, h, 8);
    fillVertical(cr, 0, h, withAlpha(kWater, 0.5), kWater);
    // fillVertical keeps its path, so without this reset the white fill below would cover the
    // whole stream instead of the narrow strip inside it.
    cairo_new_path(cr);
    roundedRect(cr, w / 2 - 4, 4, 4, h - 8, 2);
    setColour(cr, withAlpha(kWhite, 0.6));
    cairo_fill(cr);
  });
  catalogue.add("images/make/incline.png", 240, 240,
                [](cairo_t* cr, double w, double h) { drawTiltHint(cr, w, h, -1); });
  catalogue.add("images/make/incline1.png", 240, 240,
                [](cairo_t* cr, double w, double h) { drawTiltHint(cr, w, h, 1); });
  catalogue.add("images/make/ladle1.png", 260, 120,
                [](cairo_t* cr, double w, double h) { drawLadle(cr, w, h, nullptr); });
  catalogue.add("images/make/ladle2.png", 260, 120, [](cairo_t* cr, double w, double h) {
    const Colour batter = rgb(0xffb0d0);
    // The colour goes in by address, with nullptr in the ladle1 picture, and the local variable
    // outlives the call.
    drawLadle(cr, w, h, &batter);
  });
  catalogue.add("images/make/shot.png", 120, 60, [](cairo_t* cr, double w, double h) {
    ellipsePath(cr, w / 2, h / 2 + 4, w / 2 - 6, h / 2 - 8);
    fillLit(cr, w / 2, h / 2, w / 2, rgb(0xff9ac8));
    strokeInk(cr, 3, rgb(0xa03a6a));
    highlight(cr, w * 0.38, h * 0.38, 18, 6, 0.7);
  });
  catalogue.add("images/make/plate0.png", 200, 90, drawPlate);
  for (const Ingredient& fruit : ingredients()) {
    // Just the chunks are drawn, on a canvas the size of plate0.png, so the fruit can be laid over
    // the empty plate. Capturing fruit by value copies the whole ingredient into the lambda.
    catalogue.add("images/make/plate_" + fruit.name + ".png", 200, 90,
                  [fruit](cairo_t* cr, double w, double h) {
                    chunksInArea(cr, fruit, w / 2, h / 2, w * 0.28, h * 0.16, 9, 30);
                  });
  }
  for (const Ingredient& fruit : ingredients()) {
    catalogue.add(
        "images/make/putin/" + fruit.name + "_1.png", 50, 50,
        [fruit](cairo_t* cr, double w, double h) { drawFruitChunk(cr, fruit, w / 2, h / 2, w * 0.8, 0.2); });
    // Uses the same seed as the plate picture, so its first 9 of 16 chunks repeat the plate's
    // arrangement, stretched to radii of 108 and 33.6.
    catalogue.add("images/make/putin/" + fruit.name + "_3.png", kLayerWidth, kLayerHeight,
                  [fruit](cairo_t* cr, double w, double h) {
                    chunksInArea(cr, fruit, w / 2, h / 2 + 6, w * 0.36, h * 0.28, 16, 38);
                  });
  }
  for (const std::string& word : stirWords()) {
    // Looked up once per word and copied into the four stage lambdas, so the stages of a word
    // share their colours.
    const auto colours = stirColours(word);
    for (int stage = 1; stage <= 4; ++stage) {
      catalogue.add(
          "images/make/stir/" + word + "_stir" + std::to_string(stage) + ".png", 360, 160,
          [colours, stage](cairo_t* cr, double w, double h) { drawStirring(cr, w, h, colours, stage); });
    }
  }
  // Fingertip at (0.11, 0.8) of the size, y up.
  catalogue.add("images/oven/point.png", 90, 110, [](cairo_t* cr, double w, double h) {
    // For 90 × 110 the fingertip lands at x = 9.9 and y = 22 from the top, as fromBottom flips the
    // 88 measured from below.
    drawHand(cr, 0.11 * w, fromBottom(h, 0.8 * h), 58, 72, 30);
  });
  addTitle(catalogue, "tovi_studio/studio_ui/make/font_add_ingredients.png", 480, 100, "Add Ingredients");
  addTitle(catalogue, "tovi_studio/studio_ui/make/font_mix_ingredients.png", 480, 100, "Mix Ingredients");
}

}  // namespace assets
