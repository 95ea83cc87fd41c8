// Home screen: background, logo, the candy machine pedestal and its moving parts.
#include <cmath>
#include <string>
#include <tuple>

#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Scenery.h"

namespace assets {
namespace {

void pedestal(cairo_t* cr, double w, double h) {
  // Glass globe holding the balls (y 416–538 up) and the heap (y 352 up).
  const double gx = 215, gy = 185, gr = 172;
  groundShadow(cr, w / 2, h - 14, 190, 16, 0.35);
  // Base: a rounded pink body with a chute and a coin plate.
  roundedRect(cr, 60, 330, 310, 250, 40);
  fillVertical(cr, 330, 580, rgb(0xff7fb0), rgb(0xe0407a));
  strokeInk(cr, 6, rgb(0x9a2050));
  roundedRect(cr, 40, 555, 350, 40, 16);
  fillVertical(cr, 555, 595, rgb(0xffd34a), rgb(0xf0a010));
  strokeInk(cr, 5, rgb(0xa86a00));
  roundedRect(cr, 150, 430, 130, 90, 24);
  fillVertical(cr, 430, 520, rgb(0x5a2a50), rgb(0x8a3a70));
  strokeInk(cr, 5, rgb(0x3a1030));
  roundedRect(cr, 300, 380, 40, 60, 10);
  setColour(cr, rgb(0xd0d8e8));
  cairo_fill_preserve(cr);
  strokeInk(cr, 3, rgb(0x6a7080));
  roundedRect(cr, 315, 390, 10, 40, 4);
  setColour(cr, rgb(0x303040));
  cairo_fill(cr);
  cairo_arc(cr, 105, 410, 28, 0, 2 * M_PI);
  fillLit(cr, 105, 410, 28, rgb(0xffd400));
  strokeInk(cr, 4, rgb(0xa08000));
  highlight(cr, 200, 350, 110, 12, 0.5);
  // Collar and the globe.
  roundedRect(cr, 85, 318, 260, 34, 14);
  fillVertical(cr, 318, 352, rgb(0x7fd4ff), rgb(0x2f8fe0));
  strokeInk(cr, 5, rgb(0x1f5f9a));
  cairo_arc(cr, gx, gy, gr, 0, 2 * M_PI);
  setColour(cr, withAlpha(rgb(0xdff4ff), 0.45));
  cairo_fill_preserve(cr);
  strokeInk(cr, 7, withAlpha(rgb(0x6ab8e8), 0.9));
  highlight(cr, gx - 80, gy - 90, 40, 60, 0.6);
  highlight(cr, gx + 110, gy + 40, 12, 40, 0.4);
}

// The screen hangs the lid from the pedestal by its anchor (0.31, 0.29) at (214, 400) and the cover
// from the lid by the cover's anchor (0.6, 0.5) at (409, 312). Both pictures are drawn in the
// pedestal's own frame (y down, 600 high) through these, so that the closed cover sits on the globe's
// top with its hinge at the right end of the collar, and a clockwise turn swings it up and away.
constexpr int kLidWidth = 1026, kLidHeight = 448;
constexpr int kCoverWidth = 334, kCoverHeight = 170;
constexpr double kPedestalHeight = 600;
constexpr double kLidLeft = 214 - 0.31 * kLidWidth;  // lid origin in the pedestal, y up
constexpr double kLidBottom = 400 - 0.29 * kLidHeight;
constexpr double kHingeX = kLidLeft + 409;  // cover hinge in the pedestal, y up
constexpr double kHingeY = kLidBottom + 312;
constexpr double kCoverLeft = kHingeX - 0.6 * kCoverWidth;
constexpr double kCoverBottom = kHingeY - 0.5 * kCoverHeight;

// Lets a picture whose lower-left corner sits at (left, bottom) of the pedestal draw in pedestal units.
void drawInPedestalFrame(cairo_t* cr, double left, double bottom, double pictureHeight) {
  cairo_translate(cr, -left, pictureHeight + bottom - kPedestalHeight);
}

// In the pedestal frame (y down) the hinge is at (kHingeX, kPedestalHeight - kHingeY).
double hingeDown() { return kPedestalHeight - kHingeY; }

void lid(cairo_t* cr, double, double h) {
  drawInPedestalFrame(cr, kLidLeft, kLidBottom, h);
  // A metal collar across the top of the globe; the cover closes onto its upper edge.
  const double top = hingeDown() - 2;
  roundedRect(cr, 128, top, kHingeX - 128, 28, 12);
  fillVertical(cr, top, top + 28, rgb(0x9fe0ff), rgb(0x2f8fe0));
  strokeInk(cr, 5, rgb(0x1f5f9a));
  highlight(cr, 180, top + 8, 36, 4, 0.6);
  // The hinge knuckle stays on the collar while the cover swings.
  cairo_arc(cr, kHingeX, hingeDown(), 10, 0, 2 * M_PI);
  fillLit(cr, kHingeX, hingeDown(), 10, rgb(0xffd400));
  strokeInk(cr, 4, rgb(0xa08000));
}

void lidCover(cairo_t* cr, double, double h) {
  drawInPedestalFrame(cr, kCoverLeft, kCoverBottom, h);
  // A low red dome from the collar's left end to the hinge (it stays below the play button), with a
  // little handle on the side that lifts.
  const double base = hingeDown(), left = 116, right = kHingeX + 6, cx = (left + right) / 2;
  cairo_move_to(cr, left, base);
  cairo_curve_to(cr, left, base - 56, right, base - 56, right, base);
  cairo_close_path(cr);
  fillLit(cr, cx - 30, base - 30, 110, rgb(0xff4f6b));
  strokeInk(cr, 5, rgb(0x9a1a30));
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, cx + (i - 2) * 32, base - 13 - (i % 2) * 7, 5, 0, 2 * M_PI);
    setColour(cr, withAlpha(kWhite, 0.75));
    cairo_fill(cr);
  }
  highlight(cr, cx - 40, base - 30, 30, 7, 0.5);
  cairo_arc(cr, left - 4, base - 8, 9, 0, 2 * M_PI);
  fillLit(cr, left - 4, base - 8, 9, rgb(0xffd400));
  strokeInk(cr, 4, rgb(0xa08000));
}

void heap(cairo_t* cr, double w, double h, const std::string& seed, int count) {
  Rng rng(seed);
  const auto& palette = candyPalette();
  for (int i = 0; i < count; ++i) {
    const double t = rng.uniform(-1, 1);
    const double top = h * 0.25 + h * 0.55 * t * t;
    const double x = w / 2 + t * w * 0.42;
    const double y = rng.uniform(top, h * 0.85);
    const double radius = rng.uniform(11, 16);
    glossyBall(cr, x, y, radius, {palette[rng.below(static_cast<int>(palette.size()))]});
  }
}

void burstFrame(cairo_t* cr, double w, double h, int frame, const Colour& colour) {
  const double grow = frame / 4.0;
  const double alpha = 1.0 - 0.2 * (frame - 1);
  starPath(cr, w / 2, h / 2, 20 + 36 * grow, 10 + 14 * grow, 8, frame * 0.2);
  setColour(cr, withAlpha(lighter(colour, 0.5), alpha * 0.8));
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + frame * 0.3;
    const double d = 18 + 34 * grow;
    glossyBall(cr, w / 2 + d * std::cos(a), h / 2 + d * std::sin(a), 9 - frame * 1.2, {colour});
  }
}

}  // namespace

void addHomePictures(Catalogue& catalogue) {
  catalogue.beginSheet("home");
  catalogue.add("images/home/start_bg.jpg", 768, 1136, [](cairo_t* cr, double w, double h) {
    drawBackdrop(cr, w, h, {rgb(0x9fe4ff), rgb(0xffc4e4), Pattern::Rays, withAlpha(kWhite, 0.22)});
    Rng rng("home sweets");
    const auto& palette = candyPalette();
    for (int i = 0; i < 10; ++i) {
      const double x = rng.uniform(30, w - 30), y = rng.uniform(80, 700), size = rng.uniform(50, 80);
      const double turn = rng.uniform(-1, 1);
      drawWrappedSweet(cr, x, y, size, withAlpha(palette[i % palette.size()], 0.7), turn);
    }
    // Clouds up high and gumdrop hills on the horizon behind the machine.
    for (auto [cx, cy, r] :
         {std::tuple{140.0, 200.0, 44.0}, std::tuple{600.0, 140.0, 36.0}, std::tuple{420.0, 300.0, 28.0}}) {
      for (int puff = -1; puff <= 1; ++puff)
        circlePath(cr, cx + puff * r * 1.1, cy + (puff == 0 ? -r * 0.35 : 0), r * 0.8);
      setColour(cr, withAlpha(kWhite, 0.85));
      cairo_fill(cr);
    }
    const Colour hills[] = {rgb(0xb8f0c8), rgb(0xffd0a0), rgb(0xd8c0ff), rgb(0xa8e8ff)};
    for (int i = 0; i < 4; ++i) {
      ellipsePath(cr, w * (0.1 + 0.28 * i), 970, 170, 130 + 20 * (i % 2));
      fillVertical(cr, 830, 970, lighter(hills[i], 0.3), hills[i]);
      strokeInk(cr, 4, withAlpha(darker(hills[i], 0.25), 0.8));
    }
    drawTable(cr, w, h, 960, rgb(0xff9ccc));
  });
  catalogue.add("images/home/logo.png", 400, 200, [](cairo_t* cr, double w, double h) {
    drawLollipop(cr, 40, 70, 30, rgb(0xff4f8b), kWhite);
    drawLollipop(cr, w - 40, 70, 30, rgb(0x42c84a), rgb(0xfff3a0));
    drawTitle(cr, "Candy", 40, 4, w - 80, 110);
    drawTitle(cr, "Maker", 70, 95, w - 140, 100,
              {rgb(0x2fa8ff), rgb(0xa45cff), rgb(0xff4f8b), rgb(0xffa31a), rgb(0x42c84a)});
  });
  catalogue.add("images/home/pedestal.png", 430, 600, pedestal);
  catalogue.add("images/home/sugar.png", 260, 160,
                [](cairo_t* cr, double w, double h) { heap(cr, w, h, "home heap", 70); });
  const auto& palette = candyPalette();
  for (int i = 0; i < 12; ++i) {
    const Colour colour = palette[i % palette.size()];
    catalogue.add(
        "images/home/sugar" + std::to_string(i) + ".png", 56, 56,
        [colour](cairo_t* cr, double w, double h) { glossyBall(cr, w / 2, h / 2, w / 2 - 2, {colour}); });
  }
  catalogue.add("images/home/lid.png", kLidWidth, kLidHeight, lid);
  catalogue.add("images/home/lid_cover.png", kCoverWidth, kCoverHeight, lidCover);
  for (int frame = 1; frame <= 4; ++frame) {
    catalogue.add("images/home/sugar_" + std::to_string(frame) + ".png", 120, 120,
                  [frame](cairo_t* cr, double w, double h) { burstFrame(cr, w, h, frame, rgb(0xff4f8b)); });
  }
  catalogue.add("images/home/btn_mini_game.png", 120, 120,
                [](cairo_t* cr, double w, double h) { roundButton(cr, w, h, rgb(0xa45cff), Icon::Star); });
  for (int i = 1; i <= 5; ++i) {
    const Colour colour = palette[(i + 2) % palette.size()];
    catalogue.add(
        "images/home/wenxolt" + std::to_string(i) + ".png", 36, 36,
        [colour](cairo_t* cr, double w, double h) { glossyBall(cr, w / 2, h / 2, w / 2 - 1.5, {colour}); });
  }
  catalogue.add("tovi_studio/studio_ui/home/btn_play.png", 220, 110, [](cairo_t* cr, double w, double h) {
    pillButton(cr, 4, 6, w - 8, h - 12, rgb(0x3cc43c), "PLAY");
  });
  addRoundButton(catalogue, "tovi_studio/studio_ui/home/btn_rate_us.png", 110, rgb(0xffb400), Icon::Star);
}

}  // namespace assets
