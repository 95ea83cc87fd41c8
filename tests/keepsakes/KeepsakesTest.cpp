#include <filesystem>
#include <string>

#include "KeepsakeFixture.h"
#include "decoration/FavScene.h"
#include "decoration/ShareScene.h"
#include "engine/scene/Image.h"
#include "shell/HomeLayer.h"

namespace {

// Without the Java side: no shared storage, so no favourite can be stored and no mail goes out.
using KeepsakesTest = KeepsakeFixture;

engine::RefPtr<engine::Image> pixelsOf(engine::RenderTexture* texture) {
  return engine::RefPtr<engine::Image>(texture->readImage());
}
const uint8_t* pixelAt(const engine::Image& image, int x, int y) {
  return image.data() + (static_cast<size_t>(y) * image.width() + x) * 4;
}

// The composite is the mask's size; the mask clears it outside the frame's window, and the
// photo of the screen shows inside it.
TEST_F(KeepsakesTest, TheFavouritePictureIsTheScreenInTheFrameWithTheCornersMaskedAway) {
  pushScreen();
  ASSERT_TRUE(keepsakes.composeFavourite());
  engine::RenderTexture* composite = keepsakes.favouriteTexture();
  ASSERT_NE(composite, nullptr);
  EXPECT_EQ(composite->pixelWidth(), 600);
  EXPECT_EQ(composite->pixelHeight(), 863);
  engine::RefPtr<engine::Image> image = pixelsOf(composite);
  ASSERT_EQ(image->width(), 600);
  for (auto [x, y] : {std::pair{2, 2}, {597, 2}, {2, 860}, {597, 860}, {300, 10}}) {
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    EXPECT_EQ(pixelAt(*image, x, y)[3], 0);
  }
  // The photo is 400 x 600 centred: its left part is the red fill, its centre the blue square.
  const uint8_t* red = pixelAt(*image, 150, 431);
  EXPECT_EQ(red[3], 255);
  EXPECT_GT(red[0], 150);
  EXPECT_LT(red[2], 90);
  const uint8_t* blue = pixelAt(*image, 300, 431);
  EXPECT_GT(blue[2], 150);
  EXPECT_LT(blue[0], 90);
}

TEST_F(KeepsakesTest, EachCompositeAndCaptureReleasesTheOneBefore) {
  pushScreen();
  ASSERT_TRUE(keepsakes.composeFavourite());
  engine::RefPtr<engine::RenderTexture> first(keepsakes.favouriteTexture());
  ASSERT_TRUE(keepsakes.composeFavourite());
  EXPECT_NE(keepsakes.favouriteTexture(), first.get());
  host->frames(1);                   // the frame's autorelease pool lets go of the new pictures
  EXPECT_EQ(first->refCount(), 1u);  // this test's hold alone

  keepsakes.captureForMail();
  engine::RefPtr<engine::RenderTexture> capture(keepsakes.captureTexture());
  keepsakes.captureForMail();
  EXPECT_NE(keepsakes.captureTexture(), capture.get());
  host->frames(1);
  EXPECT_EQ(capture->refCount(), 1u);
}

// The save fails at once, the player is told, the button (which is not in the UI layer) takes
// touches again, and nothing is written at the file-system root.
TEST_F(KeepsakesTest, WithoutSharedStorageTheFavouriteFailsAndTheButtonWorksAgain) {
  pushScreen();
  keepsakes.favourite(button);
  EXPECT_FALSE(button->isTouchEnabled());
  host->wait(0.1);
  EXPECT_EQ(noticeText(), "Save Favorite Failed!");
  EXPECT_TRUE(button->isTouchEnabled());
  EXPECT_TRUE(host->logContains("no shared storage, favourite not saved"));
  EXPECT_FALSE(std::filesystem::exists("/Tamsel"));
  EXPECT_FALSE(std::filesystem::exists(host->storage() + "Tamsel"));
}

// The mail picture goes into the writable folder; when it cannot be written no mail is asked
// for (without the Java side an asked mail shows as the bridge's failure line).
TEST_F(KeepsakesTest, TheMailIsAskedForOnlyWhenItsPictureWasWritten) {
  pushScreen();
  const std::string mailPicture = Keepsakes::mailPicturePath();
  ASSERT_EQ(mailPicture, host->storage() + "cake.png");
  const char* asked = "SystemFunctionManager::sendEmailAndFilePic() failed!";

  std::filesystem::create_directory(mailPicture);  // the file cannot be written over a folder
  keepsakes.mail(button);
  host->wait(0.6);
  EXPECT_FALSE(host->logContains(asked));
  EXPECT_FALSE(host->logContains("----------->success!"));
  EXPECT_TRUE(host->logContains("cannot write the mail picture"));

  std::filesystem::remove(mailPicture);
  keepsakes.mail(button);
  EXPECT_FALSE(button->isTouchEnabled());
  EXPECT_TRUE(host->logContains("----------->success!"));
  host->wait(0.3);
  EXPECT_FALSE(host->logContains(asked));
  host->wait(0.3);
  EXPECT_TRUE(host->logContains(asked));
  engine::RefPtr<engine::Image> written(engine::Image::create());
  ASSERT_TRUE(written->loadFile(mailPicture));
  EXPECT_EQ(written->width(), 640);
  EXPECT_EQ(written->height(), 960);
}

// The home screen's favourites case pushes the gallery, which is empty here; its back button
// pops back home with the page sound.
TEST_F(KeepsakesTest, HomeCaseOnePushesAnEmptyGalleryAndBackPopsHome) {
  HomeLayer* home = nullptr;
  for (engine::Node* child : runningScene()->children())
    if (auto* found = dynamic_cast<HomeLayer*>(child)) home = found;
  ASSERT_NE(home, nullptr);
  engine::RefPtr<engine::ui::Button> favourites(engine::ui::Button::create());
  favourites->setTag(HomeLayer::kFavorite);
  home->touchEvent(favourites.get(), engine::ui::TouchPhase::Ended);
  host->frames(2);
  ASSERT_NE(dynamic_cast<FavScene*>(runningScene()), nullptr);
  host->wait(0.5);
  EXPECT_TRUE(host->logContains("--->0"));
  EXPECT_EQ(host->findNode("#30") != nullptr, true);

  ASSERT_EQ(host->tapNode("#30").outcome, engine::host::ScriptRunner::Outcome::Continue);
  host->frames(2);
  EXPECT_EQ(host->expectScene("HomeScene").outcome, engine::host::ScriptRunner::Outcome::Continue);
  EXPECT_EQ(countSounds("Sounds/previous page.mp3"), 1);
}

TEST_F(KeepsakesTest, TheShareSceneIsPushedAndShowsNothing) {
  engine::Scene* home = runningScene();
  SingleTon<SceneManager>::getInstance()->enterShareScene();
  host->frames(2);
  auto* share = dynamic_cast<ShareScene*>(runningScene());
  ASSERT_NE(share, nullptr);
  EXPECT_TRUE(share->children().empty());
  host->keyBack();
  host->frames(2);
  EXPECT_EQ(runningScene(), share);
  SingleTon<SceneManager>::getInstance()->popScene();
  host->frames(2);
  EXPECT_EQ(runningScene(), home);
}

}  // namespace
