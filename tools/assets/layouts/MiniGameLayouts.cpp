#include <string>

#include "tools/assets/layouts/LayoutGroups.h"
#include "tools/assets/layouts/LayoutPictures.h"

namespace assets::layout {
namespace {

constexpr int kHitIcons = 12;

// The chooser uses the markers and `btn_coin` as places in its UI layer, so they are direct
// children of the root. The markers follow the game buttons, which keep to the design area.
LayoutFile chooseMiniGame() {
  return {"tovi_studio/choose_mini_game.json",
          screenRoot({
              docked(tagged(button("btn_back", {70, 85}, pictures::kBack), 100), kBottomLeft),
              docked(tagged(button("btn_more", {570, 85}, pictures::kMore), 200), kBottomRight),
              docked(tagged(button("btn_coin", {60, 905}, pictures::kCoin), 300), kTopLeft),
              docked(tagged(button("btn_gift", {575, 900}, pictures::kGift), 400), kTopRight),
              docked(panel("btn_game1", {329, 633}), kCentre),
              docked(panel("btn_game2", {167, 252}), kCentre),
              docked(panel("btn_game3", {481, 252}), kCentre),
              docked(coinCounter({130, 905}), kTopLeft),
          })};
}

// Shared by the three mini-games. The root takes no touches: the sight and the boards lie below.
// The hit icons are hidden children of the bar, so games that hide the bar never show them.
LayoutFile miniGame() {
  std::vector<Json> icons;
  for (int i = 1; i <= kHitIcons; ++i)
    icons.push_back(hidden(tagged(
        imageView("img_" + std::to_string(i), {24.0 + 34.0 * (i - 1), 25}, pictures::kProgressCandy), i)));
  return {"tovi_studio/mini_game.json",
          screenRoot({
              docked(tagged(button("btn_back", {60, 905}, pictures::kBack), 300), kTopLeft),
              docked(tagged(button("btn_pause", {580, 905}, pictures::kPause), 200), kTopRight),
              docked(withChildren(imageView("progress_bar", {320, 905}, pictures::kProgressBar),
                                  std::move(icons)),
                     kTopCentre),
          })};
}

struct PopupButton {
  const char* name;
  const char* picture;
};

// The win, try-again and pause pop-ups: one shared panel and a row of two buttons on it.
LayoutFile popup(const std::string& path, double buttonY, PopupButton left, PopupButton right) {
  return {path, screenRoot({
                    docked(imageView("popup_panel", {320, 430}, pictures::kPopupPanel), kCentre),
                    docked(tagged(button(left.name, {220, buttonY}, left.picture), 100), kCentre),
                    docked(tagged(button(right.name, {420, buttonY}, right.picture), 200), kCentre),
                })};
}

}  // namespace

std::vector<LayoutFile> miniGameLayouts() {
  return {
      chooseMiniGame(),
      miniGame(),
      popup("tovi_studio/popup_win.json", 330, {"btn_replay", pictures::kReplay},
            {"btn_next", pictures::kNext}),
      popup("tovi_studio/popup_try_again.json", 330, {"btn_replay", pictures::kReplay},
            {"btn_back", pictures::kBack}),
      popup("tovi_studio/popup_pause.json", 430, {"btn_replay", pictures::kReplay},
            {"btn_play", pictures::kPlay}),
  };
}

}  // namespace assets::layout
