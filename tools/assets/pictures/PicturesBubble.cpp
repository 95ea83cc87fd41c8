// Bubble step: the mouth, each ingredient's gum frames and the tips.
#include <cmath>
#include <string>

#include "tools/assets/pictures/Flavours.h"
#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"
#include "tools/assets/pictures/Sweets.h"

namespace assets {
namespace {

// Frame 1 is the resting smile; 2–4 open and close while chewing.
void mouth(cairo_t* cr, double w, double h, int frame) {
  static const double openings[] = {0, 0.55, 1.0, 0.3};
  // Frames count from 1, so the frame must lie between 1 and 4 to stay inside the table.
  const double open = openings[frame - 1];
  const double cx = w / 2, cy = h / 2;
  const Colour lips = rgb(0xff4f7a);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 110, cy);
  cairo_curve_to(cr, cx - 60, cy - 70, cx - 20, cy - 50, cx, cy - 40);
  cairo_curve_to(cr, cx + 20, cy - 50, cx + 60, cy - 70, cx + 110, cy);
  // Both control points share one height and the curve reaches three quarters of it, so the lower
  // lip hangs 45 below the middle at rest and 67.5 when fully open.
  cairo_curve_to(cr, cx + 60, cy + 60 + 30 * open, cx - 60, cy + 60 + 30 * open, cx - 110, cy);
  cairo_close_path(cr);
  fillLit(cr, cx, cy, 110, lips);
  strokeInk(cr, 5, darker(lips, 0.5));
  // Inside of the mouth with teeth and tongue.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 80, cy);
  cairo_curve_to(cr, cx - 40, cy - 12 - 20 * open, cx + 40, cy - 12 - 20 * open, cx + 80, cy);
  cairo_curve_to(cr, cx + 40, cy + 14 + 50 * open, cx - 40, cy + 14 + 50 * open, cx - 80, cy);
  cairo_close_path(cr);
  setColour(cr, rgb(0x7a1a30));
  // The path has to survive this fill, because the clip below is made from the same outline.
  cairo_fill_preserve(cr);
  SavedState state(cr);
  cairo_clip(cr);
  // The teeth end at cy - 16 in frame 1, above the opening's top at about cy - 9, so the clip
  // hides them. In frame 3 the opening reaches cy - 24 and the teeth go down to cy - 12, so a band
  // of 12 shows.
  cairo_rectangle(cr, cx - 60, cy - 40, 120, 24 + 4 * open);
  setColour(cr, kWhite);
  cairo_fill(cr);
  ellipsePath(cr, cx, cy + 20 + 40 * open, 46, 24);
  setColour(cr, rgb(0xff8a9a));
  cairo_fill(cr);
  // The highlights lie on the lips, outside the inner outline, and would be cut away if the clip
  // still held.
  cairo_reset_clip(cr);
  highlight(cr, cx - 40, cy - 40, 30, 8, 0.7);
  highlight(cr, cx + 30, cy + 40 + 20 * open, 36, 6, 0.4);
}

}  // namespace

void addBubblePictures(Catalogue& catalogue) {
  catalogue.beginSheet("bubble");
  for (int frame = 1; frame <= 4; ++frame) {
    catalogue.add("images/motion/blow" + std::to_string(frame) + ".png", 260, 220,
                  [frame](cairo_t* cr, double w, double h) { mouth(cr, w, h, frame); });
  }
  for (const Ingredient& fruit : ingredients()) {
    for (int frame = 1; frame <= 9; ++frame) {
      // The lambda copies just the candy colour and the frame number, so it keeps no reference to
      // the loop variables.
      catalogue.add("images/motion/" + fruit.name + "/motion" + std::to_string(frame) + ".png", 200, 200,
                    [colour = fruit.candy, frame](cairo_t* cr, double w, double h) {
                      drawGum(cr, w, h, colour, frame);
                    });
    }
  }
  catalogue.add("images/dec/eat again.png", 200, 90, [](cairo_t* cr, double w, double h) {
    pillButton(cr, 4, 6, w - 8, h - 12, rgb(0xff4f8b), "Eat Again");
  });
  addTitle(catalogue, "tovi_studio/studio_ui/chewing_gum/btn_chewing_gum.png", 400, 90, "Tap to Chew!");
  addTitle(catalogue, "tovi_studio/studio_ui/chewing_gum/font_hold_blow.png", 400, 90, "Hold to Blow!");
  catalogue.add("tovi_studio/studio_ui/chewing_gum/progress_star.png", 50, 50,
                [](cairo_t* cr, double w, double h) {
                  // At 50 × 50 the outer radius is 23 and the inner 11.5.
                  starPath(cr, w / 2, h / 2 + 2, w / 2 - 2, w / 4 - 1, 5);
                  fillLit(cr, w / 2, h / 2, w / 2, rgb(0xffd400));
                  strokeInk(cr, 2.5, rgb(0xb07a00));
                  highlight(cr, w * 0.4, h * 0.38, 6, 4, 0.9);
                });
}

}  // namespace assets
