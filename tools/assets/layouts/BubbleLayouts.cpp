#include <string>

#include "tools/assets/layouts/LayoutGroups.h"
#include "tools/assets/layouts/LayoutPictures.h"

namespace assets::layout {
namespace {

constexpr int kProgressStars = 7;  // six chewing stages, then the bubble

// The chewing screen: next and photo buttons, and a row of progress stars along the bottom
// that the screen lights one by one.
LayoutFile eat() {
  std::vector<Json> nodes = {
      docked(tagged(button("btn_next", {570, 85}, pictures::kNext), 100), kBottomRight),
      docked(tagged(button("btn_photo", {70, 890}, pictures::kPhoto), 200), kTopLeft),
  };
  for (int i = 1; i <= kProgressStars; ++i)
    nodes.push_back(docked(
        tagged(imageView("img_" + std::to_string(i), {110.0 + 62.0 * (i - 1), 60}, pictures::kProgressStar),
               i),
        kBottomCentre));
  return {"tovi_studio/eat.json", screenRoot(std::move(nodes))};
}

// The photo panel of the chewing and last screens: a veil, and a frame that holds the half-size
// photo with the save and discard buttons below it.
LayoutFile takePhoto() {
  return {"tovi_studio/take_photo.json",
          veilRoot({
              docked(withChildren(picturePanel("photo_box", {320, 480}, {360, 680}, pictures::kPhotoFrame),
                                  {
                                      button("btn_right", {250, 45}, pictures::kPhotoSave),
                                      button("btn_wrong", {110, 45}, pictures::kPhotoDiscard),
                                  }),
                     kCentre),
          })};
}

}  // namespace

std::vector<LayoutFile> bubbleLayouts() { return {eat(), takePhoto()}; }

}  // namespace assets::layout
