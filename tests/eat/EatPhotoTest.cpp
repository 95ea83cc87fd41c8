#include <cstdlib>
#include <filesystem>

#include "EatFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ColorLayer.h"

namespace {

// Photos need pixels: these tests draw through the offscreen GL context.
class EatPhotoTest : public EatFixture {
 protected:
  engine::test::TestOptions options() const override {
    engine::test::TestOptions withPictures;
    withPictures.graphics = true;
    return withPictures;
  }
  engine::ColorLayer* flash() const {
    for (engine::Node* child : eat->children())
      if (auto* found = dynamic_cast<engine::ColorLayer*>(child)) return found;
    return nullptr;
  }
};

// The press disables the layout, plays the shutter and flashes white; the panel shows when the
// flash has faded, with the capture at half size; the layout stays off until the panel goes.
TEST_F(EatPhotoTest, ThePhotoFlashesThenShowsThePanelWithTheLayoutOff) {
  enterEat();
  ASSERT_TRUE(host->tapNode("btn_photo"));
  EXPECT_EQ(countSounds("Sounds/takephoto.mp3"), 1);
  EXPECT_FALSE(eat->getRootLayout()->isEnabled());
  const PhotoPanel& panel = eat->getPhotoPanel();
  ASSERT_NE(flash(), nullptr);
  EXPECT_EQ(flash()->localZ(), 100);
  EXPECT_EQ(flash()->fill().a, 140);
  EXPECT_FALSE(panel.panel()->isVisible());
  host->wait(0.6);
  EXPECT_EQ(flash(), nullptr);
  ASSERT_TRUE(panel.panel()->isVisible());
  ASSERT_NE(panel.photo(), nullptr);
  EXPECT_FLOAT_EQ(panel.photo()->scale(), 0.5f);
  EXPECT_EQ(panel.captureTexture()->pixelWidth(), 640);
  EXPECT_EQ(panel.captureTexture()->pixelHeight(), 960);
  EXPECT_FALSE(eat->getRootLayout()->isEnabled());

  // Discard: the panel goes with its photo and the layout is on again.
  ASSERT_TRUE(host->tapNode("btn_wrong"));
  EXPECT_FALSE(panel.panel()->isVisible());
  EXPECT_EQ(panel.photo(), nullptr);
  EXPECT_TRUE(eat->getRootLayout()->isEnabled());
  EXPECT_TRUE(eatDialogs().empty());
}

// Without the Java side the save fails and says so; the layout is on again, nothing is written,
// and the notice's button frees the back key.
TEST_F(EatPhotoTest, AFailedSaveShowsTheFailureNotice) {
  enterEat();
  ASSERT_TRUE(host->tapNode("btn_photo"));
  host->wait(0.6);
  ASSERT_TRUE(host->tapNode("btn_right"));
  EXPECT_FALSE(eat->getPhotoPanel().panel()->isVisible());
  host->wait(0.1);
  EXPECT_EQ(dialogText(), "Fail to save photo!");
  EXPECT_TRUE(eat->getRootLayout()->isEnabled());
  EXPECT_FALSE(std::filesystem::exists(host->storage() + "shared/Wexolt"));
  ASSERT_TRUE(host->tapNode("dialog_ok"));
  host->wait(0.6);
  EXPECT_TRUE(eatDialogs().empty());
  EXPECT_FALSE(eat->isDialogShowing());
}

// The road's last segment from the decoration's: the last screen arrives, takes its photo and
// asks for the mini-game chooser. Its shot at the design size is kept for a look.
TEST_F(EatPhotoTest, TheRoadSegmentPhotographsTheCandyAndAsksForTheChooser) {
  givePlayer(0);
  SingleTon<SceneManager>::getInstance()->enterDecScene();
  ASSERT_EQ(host->runScript(readRoadSegment("09-decoration.script")), 0) << problems();
  ASSERT_TRUE(arrivedAt(*host, "EatScene"));
  const std::string segment = readRoadSegment("10-eat.script");
  ASSERT_FALSE(segment.empty());
  const std::string settled = segment.substr(0, segment.find("# -- settled --"));
  ASSERT_EQ(host->runScript(settled), 0) << problems();
  const char* shotPath = std::getenv("EAT_SHOT");
  EXPECT_TRUE(host->shot(shotPath ? shotPath : host->storage() + "eat.png"));
  ASSERT_EQ(host->runScript(segment.substr(settled.size())), 0) << problems();
  EXPECT_TRUE(arrivedAt(*host, "ChooseMiniGame"));
}

}  // namespace
