#include "tools/assets/layouts/LayoutGroups.h"
#include "tools/assets/layouts/LayoutPictures.h"

namespace assets::layout {

// The logo hangs from the top and the candy machine fills the lower middle, so the buttons sit
// between them (play) and on the right edge (rating, more games).
std::vector<LayoutFile> homeLayouts() {
  return {{"tovi_studio/home.json",
           screenRoot({
               docked(tagged(button("btn_play", {320, 625}, pictures::kHomePlay), 0), kCentre),
               docked(tagged(button("btn_rate_us", {560, 625}, pictures::kHomeRateUs), 7), kCentreRight),
               docked(tagged(button("btn_more", {560, 110}, pictures::kMore), 5), kBottomRight),
           })}};
}

}  // namespace assets::layout
