#include <filesystem>
#include <string>
#include <vector>

#include "../bubble/BubbleFixture.h"
#include "../road/RoadSegment.h"
#include "../support/DesktopJava.h"
#include "engine/render/label/Label.h"
#include "engine/scene/Image.h"

namespace {

// With the desktop Java side, which reports <storage>/shared as the device's shared storage.
class AlbumPhotoTest : public BubbleFixture {
 protected:
  engine::test::TestOptions options() const override { return withDesktopJava(); }
  std::vector<std::string> albumFiles() const { return albumFilesIn(host->storage()); }
};

// The capture of the press goes into the album as a JPEG of the screen's size, the player is
// told so, and the media index is asked to take the file.
TEST_F(AlbumPhotoTest, APhotoIsSavedAsAJpegOfTheScreenInTheAlbum) {
  enter();
  ASSERT_TRUE(host->tapNode("btn_photo"));
  ASSERT_TRUE(host->tapNode("btn_right"));
  host->wait(0.1);
  auto found = notices();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->getContentLable()->text(), "Your photo has been saved to your album!");
  const std::vector<std::string> files = albumFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(std::filesystem::path(files[0]).extension(), ".jpg");
  engine::RefPtr<engine::Image> photo(engine::Image::create());
  ASSERT_TRUE(photo->loadFile(files[0]));
  EXPECT_EQ(photo->width(), 640);
  EXPECT_EQ(photo->height(), 960);
  EXPECT_TRUE(host->logContains("refreshDCIM"));
}

// The road's bubble segment with the Java side: the photo it takes lands in the album.
TEST_F(AlbumPhotoTest, TheRoadSegmentLeavesItsPhotoInTheAlbum) {
  SingleTon<SceneManager>::getInstance()->enterBlowGumScene();
  EXPECT_EQ(host->runScript(readRoadSegment("08-blowgum.script") + "\nexpect file shared/Wexolt/*.jpg\n"), 0);
  EXPECT_TRUE(arrivedAt(*host, "DecorationScene"));
}

}  // namespace
