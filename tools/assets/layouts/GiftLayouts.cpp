#include <string>

#include "tools/assets/layouts/LayoutGroups.h"
#include "tools/assets/layouts/LayoutPictures.h"

namespace assets::layout {
namespace {

constexpr int kPackCount = 5;
constexpr Size kPack{480, 120};
constexpr double kPackGap = 24;
constexpr double kListMargin = 12;
constexpr Size kListView{500, 560};

// The five packs, top to bottom. The list is taller than its view, since the gift house
// scrolls it from its bottom up to its top when it opens.
Json packList() {
  const double contentHeight = kPackCount * kPack.height + (kPackCount - 1) * kPackGap + 2 * kListMargin;
  std::vector<Json> packs;
  for (int i = 1; i <= kPackCount; ++i) {
    const double centreY =
        contentHeight - kListMargin - kPack.height / 2 - (i - 1) * (kPack.height + kPackGap);
    packs.push_back(button("btn_buy" + std::to_string(i), {kListView.width / 2, centreY},
                           std::string(pictures::kGiftPackFolder) + "pack" + std::to_string(i) + ".png"));
  }
  return withChildren(scrollView("gift_scroll_sub", {30, 60}, kListView, {kListView.width, contentHeight}),
                      std::move(packs));
}

}  // namespace

std::vector<LayoutFile> giftLayouts() {
  return {{"tovi_studio/gift_house.json",
           screenRoot({
               docked(withChildren(picturePanel("gift_box", {320, 480}, {560, 760}, pictures::kGiftBox),
                                   {
                                       packList(),
                                       tagged(button("btn_close", {520, 720}, pictures::kClose), 100),
                                   }),
                      kCentre),
           })}};
}

}  // namespace assets::layout
