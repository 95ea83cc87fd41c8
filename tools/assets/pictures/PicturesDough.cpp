// Dough: the rolling board, each flavour's dough frames and pieces, and the hints.
#include <string>
#include <vector>

#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Sweets.h"

namespace assets {
namespace {

// The rolled frames and the cut frames share one canvas; the cuts assume W ≈ 328 and run
// from H/2 + 84 down to H/2 − 84, so H ≥ 168.
constexpr int kDoughWidth = 328;
constexpr int kDoughHeight = 170;
// The flat slab lies in the band 48…144 up from the canvas's bottom. The cutting widget
// stands the flat slab "batter4" with its bottom edge on the canvas's middle line (85), so
// that picture is exactly the band's height, 96 = 2 × 48: its slab then shows in the very
// band the rolled and the cut frames show it in, and nothing jumps at the first cut.
constexpr double kSlabBottom = 48;
constexpr double kSlabTop = 144;
constexpr int kSlabHeight = static_cast<int>(kSlabTop - kSlabBottom);
static_assert(kSlabHeight == 2 * static_cast<int>(kSlabBottom), "the raised slab must land on the band");

// One dough frame on the shared canvas (y down): lumps centred on the band, flattening into
// the band's slab by frame 3; the cut frames are that slab with their cuts.
void drawDoughFrame(cairo_t* cr, double w, double h, const Flavour& flavour, int stage) {
  const double bandTop = h - kSlabTop;
  const double bandCentre = h - (kSlabTop + kSlabBottom) / 2;
  SavedState state(cr);
  if (stage < 3) {
    const double box = h - (h - kSlabHeight) * stage / 3.0;
    cairo_translate(cr, 0, bandCentre - box / 2);
    drawDough(cr, w, box, flavour, stage);
    return;
  }
  cairo_translate(cr, 0, bandTop);
  drawDough(cr, w, kSlabHeight, flavour, stage == 3 ? 4 : stage, h / 2 - bandTop);
}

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
      const bool raisedSlab = frame.stage == 4;
      catalogue.add(folder + frame.name + ".png", kDoughWidth, raisedSlab ? kSlabHeight : kDoughHeight,
                    [flavour, stage = frame.stage, raisedSlab](cairo_t* cr, double w, double h) {
                      if (raisedSlab) {
                        drawDough(cr, w, h, flavour, 4);
                      } else {
                        drawDoughFrame(cr, w, h, flavour, stage);
                      }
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
