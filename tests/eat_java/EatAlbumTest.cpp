#include <filesystem>
#include <string>
#include <vector>

#include "../eat/EatFixture.h"
#include "../support/DesktopJava.h"
#include "engine/scene/Image.h"

namespace {

// With the desktop Java side, which reports <storage>/shared as the device's shared storage.
class EatAlbumTest : public EatFixture {
 protected:
  engine::test::TestOptions options() const override { return withDesktopJava(); }
  std::vector<std::string> albumFiles() const { return albumFilesIn(host->storage()); }
};

// The last screen's photo goes into the album as a JPEG of the screen's size, the player is
// told so, the layout is on again, and the media index is asked to take the file.
TEST_F(EatAlbumTest, ThePhotoIsSavedAsAJpegInTheAlbum) {
  enterEat();
  ASSERT_TRUE(host->tapNode("btn_photo"));
  host->wait(0.6);
  ASSERT_TRUE(host->tapNode("btn_right"));
  host->wait(0.1);
  EXPECT_EQ(dialogText(), "Your photo has been saved to your album!");
  EXPECT_TRUE(eat->getRootLayout()->isEnabled());
  const std::vector<std::string> files = albumFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(std::filesystem::path(files[0]).extension(), ".jpg");
  engine::RefPtr<engine::Image> photo(engine::Image::create());
  ASSERT_TRUE(photo->loadFile(files[0]));
  EXPECT_EQ(photo->width(), 640);
  EXPECT_EQ(photo->height(), 960);
  EXPECT_TRUE(host->logContains("refreshDCIM"));
  // More reaches the Java side's more-games service.
  host->clearLog();
  ASSERT_TRUE(host->tapNode("dialog_ok"));
  host->wait(0.6);
  ASSERT_TRUE(host->tapNode("btn_more"));
  EXPECT_TRUE(host->logContains("showMoreGame()"));
}

}  // namespace
