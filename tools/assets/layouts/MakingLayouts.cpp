#include "tools/assets/layouts/LayoutGroups.h"
#include "tools/assets/layouts/LayoutPictures.h"

namespace assets::layout {
namespace {

Json coinCounterAtTop() { return docked(coinCounter({130, 905}), kTopLeft); }

// Shared by the flavour choice, cooking, dough, machine choice and pouring. The pouring step uses
// `btn_coin` as its pay button and the dough's coin flies to it, so it stays a direct child of
// the root; nothing sits in the 100 points below it (the pouring hint hand goes there).
LayoutFile chooseFlavors() {
  return {"tovi_studio/choose_flavors.json",
          screenRoot({
              coinCounterAtTop(),
              docked(tagged(button("btn_next", {570, 85}, pictures::kNext), 100), kBottomRight),
              docked(button("btn_coin", {60, 905}, pictures::kCoin), kTopLeft),
          })};
}

// Fruit cutting: the buttons are told apart by name.
LayoutFile cutFruit() {
  return {"tovi_studio/cut_fruit.json",
          screenRoot({
              docked(button("btn_choose_tool", {570, 150}, pictures::kChooseTool), kBottomRight),
              docked(button("btn_next", {570, 85}, pictures::kNext), kBottomRight),
              docked(imageView("", {60, 905}, pictures::kCoin), kTopLeft),
              coinCounterAtTop(),
          })};
}

// The tool chooser: a veil over the screen, and the panel at the screen centre, where it grows
// from the chooser button.
LayoutFile chooseTools() {
  return {"tovi_studio/popup_choose_tools.json",
          veilRoot({
              docked(withChildren(picturePanel("choose_abs", {320, 480}, {520, 360}, pictures::kChoosePanel),
                                  {
                                      button("btn_free", {140, 170}, pictures::kFreeKnife),
                                      button("btn_buy", {380, 170}, pictures::kCuttingMachine),
                                      imageView("btn_coin", {450, 260}, pictures::kPriceFive),
                                  }),
                     kCentre),
          })};
}

}  // namespace

std::vector<LayoutFile> makingLayouts() { return {chooseFlavors(), cutFruit(), chooseTools()}; }

}  // namespace assets::layout
