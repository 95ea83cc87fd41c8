#include <fstream>

#include "StoredKeepsakeFixture.h"
#include "decoration/FavScene.h"
#include "engine/ext/ScrollView.h"
#include "engine/render/menu/MenuItem.h"
#include "widgets/QuibFavoriteAdapter.h"

namespace fs = std::filesystem;
using engine::host::ScriptRunner;

namespace {

class GalleryTest : public StoredKeepsakeFixture {
 protected:
  // `count` favourites; their names, oldest first.
  std::vector<std::string> saveFavourites(int count) {
    engine::RefPtr<engine::RenderTexture> texture = picture(200, 288);
    for (int i = 0; i < count; ++i) EXPECT_EQ(save(texture.get()), "saved");
    return namesIn(favDir());
  }
  Dialog* question() const {
    auto found = dialogsOf(gallery->uiLayer());
    return found.size() == 1 ? found[0] : nullptr;
  }
  void tapWorld(engine::Vec2 p) {
    engine::Director::getInstance()->queueTouchBegan(p);
    host->frames(1);
    engine::Director::getInstance()->queueTouchEnded(p);
    host->frames(1);
  }
  void tapCentreOf(engine::Node* node) {
    tapWorld(node->toWorld(engine::Vec2(node->contentSize().width / 2, node->contentSize().height / 2)));
  }
  // The strip's items run past the screen's right edge: a player taps the part that shows.
  void tapShownPartOf(engine::Node* node) {
    const engine::Vec2 left = node->toWorld(engine::Vec2(0, node->contentSize().height / 2));
    tapWorld(engine::Vec2((left.x + 640) / 2, left.y));
  }
};

// The favourite action of the last screen stores the framed picture and says so; the touched
// button takes touches again.
TEST_F(GalleryTest, TheFavouriteActionStoresTheFramedPictureAndSaysSo) {
  pushScreen();
  keepsakes.favourite(button);
  EXPECT_FALSE(button->isTouchEnabled());
  host->wait(0.1);
  EXPECT_EQ(noticeText(), "Your food has been added to your favorites.");
  EXPECT_TRUE(button->isTouchEnabled());
  const std::vector<std::string> names = namesIn(favDir());
  ASSERT_EQ(names.size(), 1u);
  engine::RefPtr<engine::Image> stored(engine::Image::create());
  ASSERT_TRUE(stored->loadFile(favDir() + "/" + names[0]));
  EXPECT_EQ(stored->width(), 600);
  EXPECT_EQ(stored->height(), 863);
  ASSERT_TRUE(stored->loadFile(thumbnailDir() + "/" + names[0]));
  EXPECT_EQ(stored->width(), 360);
  EXPECT_EQ(stored->height(), 517);
}

// The mail share writes "cake.png" and hands the Java side the three texts: nothing, the
// message, the picture's path.
TEST_F(GalleryTest, TheMailShareHandsTheJavaSideTheMessageAndThePicture) {
  pushScreen();
  keepsakes.mail(button);
  host->wait(0.6);
  const std::string path = host->storage() + "cake.png";
  EXPECT_TRUE(fs::exists(path));
  const std::string calls = javaCalls();
  EXPECT_NE(calls.find("sendEmailAndFilePic(, I just made this yummy Cake in the application! Let's play "
                       "together. , " +
                       path + ")"),
            std::string::npos)
      << calls;
}

TEST_F(GalleryTest, TheMailShareAsksNothingWhenItsPictureCannotBeWritten) {
  pushScreen();
  fs::create_directory(host->storage() + "cake.png");
  keepsakes.mail(button);
  host->wait(0.6);
  EXPECT_EQ(javaCalls().find("sendEmailAndFilePic"), std::string::npos);
}

// Each readable thumbnail is one framed item with its delete button; an unreadable one is left
// out of the paths and the pictures alike.
TEST_F(GalleryTest, TheGalleryShowsEachReadableFavourite) {
  pushScreen();
  ASSERT_TRUE(keepsakes.composeFavourite());
  for (int i = 0; i < 3; ++i) ASSERT_EQ(save(keepsakes.favouriteTexture()), "saved");
  const std::vector<std::string> names = namesIn(favDir());
  std::ofstream(thumbnailDir() + "/1.png") << "not a picture";
  std::ofstream(favDir() + "/1.png") << "not a picture";
  ASSERT_NE(enterGallery(), nullptr);
  EXPECT_NE(dynamic_cast<FavScene*>(runningScene()), nullptr);
  EXPECT_TRUE(host->logContains("--->3"));
  ASSERT_EQ(gallery->getThumbnailPaths().size(), 3u);
  EXPECT_EQ(fileNames(gallery->getThumbnailPaths()), names);
  EXPECT_EQ(gallery->getThumbnailSprites().size(), 3u);
  ASSERT_EQ(gallery->getGridView()->getItems().size(), 3u);
  for (engine::MenuItem* item : gallery->getGridView()->getItems())
    EXPECT_NE(item->childByTag(QuibFavoriteAdapter::kDeleteButtonTag), nullptr);

  const std::string shot = host->storage() + "gallery.png";
  EXPECT_EQ(host->shot(shot).outcome, ScriptRunner::Outcome::Continue);
  host->frames(1);
  engine::RefPtr<engine::Image> image(engine::Image::create());
  ASSERT_TRUE(image->loadFile(shot));
  EXPECT_EQ(image->width(), 640);
  EXPECT_EQ(image->height(), 960);
}

// The delete button asks first; yes removes that favourite's two files and nothing else, and
// the strip shows one item fewer without bouncing. Another question's answer deletes nothing.
TEST_F(GalleryTest, ADeleteAsksAndThenRemovesThatFavouriteAlone) {
  const std::vector<std::string> names = saveFavourites(3);
  ASSERT_NE(enterGallery(), nullptr);
  engine::MenuItem* first = gallery->getGridView()->getItems().at(0);
  tapShownPartOf(first->childByTag(QuibFavoriteAdapter::kDeleteButtonTag));
  Dialog* asked = question();
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->getContentLable()->text(), "Are you sure you want to delete your food?");
  EXPECT_EQ(gallery->getDeleteIndex(), 0);

  gallery->onPositiveClick(reinterpret_cast<void*>(static_cast<intptr_t>(100)));
  EXPECT_EQ(namesIn(favDir()).size(), 3u);

  const std::vector<engine::MenuItem*> buttons = menuItems(asked);
  ASSERT_EQ(buttons.size(), 2u);
  tapCentreOf(buttons[1]);  // yes
  host->wait(0.3);
  const std::vector<std::string> left = {names[1], names[2]};
  EXPECT_EQ(namesIn(favDir()), left);
  EXPECT_EQ(namesIn(thumbnailDir()), left);
  EXPECT_EQ(countSounds("Sounds/delete.mp3"), 1);
  EXPECT_EQ(gallery->getGridView()->getItems().size(), 2u);
  EXPECT_FALSE(gallery->getGridView()->getScrollView()->isBounce());
  EXPECT_FALSE(errorLogged());
}

// A thumbnail without its picture is deleted alone; the favourite beside it stays.
TEST_F(GalleryTest, AThumbnailWithoutItsPictureIsDeletedAlone) {
  const std::vector<std::string> names = saveFavourites(2);
  fs::remove(favDir() + "/" + names[0]);
  ASSERT_NE(enterGallery(), nullptr);
  gallery->onDeleteCallback(0, nullptr);
  gallery->onPositiveClick(reinterpret_cast<void*>(static_cast<intptr_t>(FavLayer::kDeleteQuestion)));
  EXPECT_EQ(namesIn(thumbnailDir()), std::vector<std::string>{names[1]});
  EXPECT_EQ(namesIn(favDir()), std::vector<std::string>{names[1]});
}

TEST_F(GalleryTest, BackPopsToTheScreenBelow) {
  saveFavourites(1);
  ASSERT_NE(enterGallery(), nullptr);
  ASSERT_EQ(host->tapNode("#30").outcome, ScriptRunner::Outcome::Continue);
  host->frames(2);
  EXPECT_EQ(host->expectScene("HomeScene").outcome, ScriptRunner::Outcome::Continue);
  EXPECT_EQ(countSounds("Sounds/previous page.mp3"), 1);
}

}  // namespace
