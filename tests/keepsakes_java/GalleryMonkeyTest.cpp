#include <algorithm>
#include <fstream>
#include <random>

#include "StoredKeepsakeFixture.h"
#include "decoration/FavScene.h"
#include "engine/render/menu/MenuItem.h"
#include "widgets/QuibFavoriteAdapter.h"

namespace {

using GalleryMonkeyTest = StoredKeepsakeFixture;

// Random taps, drags and back keys on a gallery of favourites for a long while (no button of
// the game reaches it, so it is entered through its enter operation and again whenever it was
// left): the game keeps a running scene, favourites go only as pairs, and nothing else goes.
TEST_F(GalleryMonkeyTest, RandomTouchesNeverBreakTheGalleryOrItsFiles) {
  engine::RefPtr<engine::RenderTexture> texture = picture(200, 288);
  for (int i = 0; i < 6; ++i) ASSERT_EQ(save(texture.get()), "saved");
  std::ofstream(shared() + "/Tamsel/keep.png") << "x";
  ASSERT_NE(enterGallery(), nullptr);

  std::mt19937 random(23);
  std::uniform_real_distribution<float> x(0, 640), y(0, 960);
  int deleted = 0;
  for (int step = 0; step < 120; ++step) {
    switch (step % 5) {
      case 0:
        host->drag(x(random), y(random), x(random), y(random), 0.3);
        break;
      case 1: {
        // A delete button that shows, on its part inside the screen.
        for (engine::MenuItem* item : gallery->getGridView()->getItems()) {
          engine::Node* remove = item->childByTag(QuibFavoriteAdapter::kDeleteButtonTag);
          const engine::Vec2 at = remove->toWorld(engine::Vec2(0, remove->contentSize().height / 2));
          if (at.x > 0 && at.x < 630) {
            host->tap(std::min(at.x + 20, 635.f), at.y);
            break;
          }
        }
        auto asked = dialogsOf(gallery->uiLayer());
        if (asked.size() == 1 && step % 2) {
          const engine::MenuItem* yes = menuItems(asked[0]).at(1);
          const engine::Vec2 at = yes->toWorld(engine::Vec2(yes->contentSize().width / 2, 10));
          host->tap(at.x, at.y);
          ++deleted;
        }
        break;
      }
      case 2:
        host->keyBack();
        break;
      default:
        host->tap(x(random), y(random));
    }
    host->wait(0.1);
    ASSERT_NE(runningScene(), nullptr);
    if (!dynamic_cast<FavScene*>(runningScene())) {
      ASSERT_NE(enterGallery(), nullptr);
    }
  }
  EXPECT_GT(deleted, 0);
  EXPECT_EQ(namesIn(favDir()).size(), 6u - std::min(deleted, 6));
  EXPECT_EQ(namesIn(favDir()), namesIn(thumbnailDir()));
  EXPECT_TRUE(std::filesystem::exists(shared() + "/Tamsel/keep.png"));
  EXPECT_FALSE(errorLogged());
}

}  // namespace
