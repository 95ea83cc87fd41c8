#include <string>

#include "tools/assets/layouts/LayoutGroups.h"
#include "tools/assets/layouts/LayoutPictures.h"

namespace assets::layout {
namespace {

constexpr Size kDesignArea{kDesignWidth, kDesignHeight};

// Markers of the four category buttons (lid, sticker, card, extras); only their places count.
// The buttons slide in from the right, so the markers stand on the right.
Json categoryMarkers() {
  std::vector<Json> markers;
  for (int i = 1; i <= 4; ++i)
    markers.push_back(panel("btn_" + std::to_string(i), {575, 300.0 + 130.0 * (i - 1)}));
  return withChildren(panel("decorate_main", {0, 0}, kDesignArea), std::move(markers));
}

// The item box rises from the bottom; `sub_box` marks its lower-left corner.
Json itemBoxFrame() {
  return withChildren(panel("decorate_sub", {0, 0}, kDesignArea), {panel("sub_box", {10, 20}, {620, 200})});
}

LayoutFile decoration() {
  return {"tovi_studio/decoration.json",
          screenRoot({
              docked(categoryMarkers(), kBottomLeft),
              docked(itemBoxFrame(), kBottomLeft),
              docked(tagged(button("btn_reset", {470, 905}, pictures::kReset), 5), kTopRight),
              docked(tagged(button("btn_next", {575, 905}, pictures::kNext), 6), kTopRight),
              docked(tagged(button("btn_secret", {70, 760}, pictures::kSecret), 7), kTopLeft),
              docked(imageView("", {60, 905}, pictures::kCoin), kTopLeft),
              docked(coinCounter({130, 905}), kTopLeft),
              hidden(docked(button("btn_close", {575, 800}, pictures::kClose), kTopRight)),
          })};
}

// The last screen keeps the band around y 877 free for its sliding tip.
LayoutFile share() {
  return {"tovi_studio/share_1.json",
          screenRoot({
              docked(tagged(button("btn_back", {70, 85}, pictures::kBack), 0), kBottomLeft),
              docked(tagged(button("btn_home", {70, 200}, pictures::kHome), 2), kBottomLeft),
              docked(tagged(button("btn_next", {570, 85}, pictures::kNext), 3), kBottomRight),
              docked(tagged(button("btn_photo", {570, 200}, pictures::kPhoto), 5), kBottomRight),
              docked(tagged(button("btn_more", {570, 315}, pictures::kMore), 7), kBottomRight),
          })};
}

}  // namespace

std::vector<LayoutFile> decorationLayouts() { return {decoration(), share()}; }

}  // namespace assets::layout
