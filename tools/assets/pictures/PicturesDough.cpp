// Dough: the rolling board, each flavour's dough frames and pieces, and the hints.
#include <string>
#include <vector>

#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Sweets.h"

namespace assets {
namespace {

// All nine dough frames share one canvas; the cuts assume W ≈ 328 and H ≥ 168.
constexpr int kDoughWidth = 328;
constexpr int kDoughHeight = 170;

}  // namespace

void addDoughPictures(Catalogue& catalogue) {
  catalogue.beginSheet("dough");
  catalogue.add("images/batter/board_on.png", 300, 200, [](cairo_t* cr, double w, double h) {
    groundShadow(cr, w / 2, h - 10, w * 0.47, 10, 0.35);
    roundedRect(cr, 6, 10, w - 12, h - 24, 22);
    fillVertical(cr, 10, h - 14, rgb(0xf8d8a0), rgb(0xd8a060));
    strokeInk(cr, 6, rgb(0x8a5a22));
    Rng rng("flour");
    setColour(cr, withAlpha(kWhite, 0.55));
    for (int i = 0; i < 60; ++i) {
      const double x = rng.uniform(30, w - 30), y = rng.uniform(30, h - 40);
      circlePath(cr, x, y, rng.uniform(2, 6));
    }
    cairo_fill(cr);
  });
  for (const Flavour& flavour : flavours()) {
    const std::string folder = "images/batter/" + flavour.word + "/";
    struct Frame {
      std::string name;
      int stage;
    };
    std::vector<Frame> frames = {
        {"batter0", 0}, {"batter1", 1}, {"batter2", 2}, {"batter3", 3}, {"batter4", 4}};
    for (int cuts = 1; cuts <= 4; ++cuts) frames.push_back({"batter5_" + std::to_string(cuts), 4 + cuts});
    for (const Frame& frame : frames) {
      catalogue.add(folder + frame.name + ".png", kDoughWidth, kDoughHeight,
                    [flavour, stage = frame.stage](cairo_t* cr, double w, double h) {
                      drawDough(cr, w, h, flavour, stage);
                    });
    }
    for (int piece = 1; piece <= 5; ++piece) {
      catalogue.add(
          folder + "cut" + std::to_string(piece) + ".png", 66, 50,
          [flavour, piece](cairo_t* cr, double w, double h) { drawDoughPiece(cr, w, h, flavour, piece); });
    }
  }
  // Fingertip at (0.09, 0.8) of the size, y up.
  catalogue.add("images/make/point.png", 90, 110, [](cairo_t* cr, double w, double h) {
    drawHand(cr, 0.09 * w, fromBottom(h, 0.8 * h), 58, 72, 30);
  });
  addTitle(catalogue, "tovi_studio/studio_ui/make/font_roll_the_dough.png", 480, 100, "Roll the Dough");
  catalogue.add("images/cut/prompt_dotted_line.png", 80, 180, [](cairo_t* cr, double w, double h) {
    cairo_set_dash(cr, std::vector<double>{4, 10}.data(), 2, 0);
    cairo_move_to(cr, 8, 8);
    cairo_line_to(cr, w - 8, h - 8);
    strokeInk(cr, 8, kWhite);
  });
}

}  // namespace assets
