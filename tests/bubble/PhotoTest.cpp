#include <cstdlib>
#include <filesystem>
#include <string>

#include "BubbleFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/label/Label.h"
#include "engine/scene/Image.h"

namespace {

// Photos need pixels: these tests draw through the offscreen GL context.
class PhotoTest : public BubbleFixture {
 protected:
  engine::test::TestOptions options() const override {
    engine::test::TestOptions withPictures;
    withPictures.graphics = true;
    return withPictures;
  }
  void SetUp() override {
    BubbleFixture::SetUp();
    enter(2.2);  // the ball in, the chew tip at rest
  }
  void tapNamed(const std::string& name) { ASSERT_TRUE(host->tapNode(name)) << name; }
  int liveCaptures() const {
    int n = 0;
    for (const std::string& name : engine::Object::liveClassNames()) n += name == "engine::RenderTexture";
    return n;
  }
  std::string noticeText() const {
    auto found = notices();
    return found.empty() ? std::string() : found[0]->getContentLable()->text();
  }
  // The mean RGB difference of two pictures over a rectangle of design points (y up).
  static double difference(engine::Image* a, engine::Image* b, int x0, int y0, int w, int h) {
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y) {
      const int row = a->height() - 1 - y;
      for (int x = x0; x < x0 + w; ++x) {
        const size_t at = (static_cast<size_t>(row) * a->width() + x) * 4;
        for (size_t c = 0; c < 3; ++c) sum += std::abs(a->data()[at + c] - b->data()[at + c]);
      }
    }
    return sum / (3.0 * w * h);
  }
};

// The photo is the background and content layers of the moment of the press: the logo is in
// it, the chew tip and the hand are not, and it shows at half size in the panel's box.
TEST_F(PhotoTest, ThePhotoHoldsTheLayersAndTheLogoButNotTheHints) {
  ASSERT_NE(layer->getChewTip(), nullptr);
  tapNamed("btn_photo");
  const PhotoPanel& panel = layer->getPhotoPanel();
  ASSERT_TRUE(panel.panel()->isVisible());
  engine::Sprite* photo = panel.photo();
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->tag(), PhotoPanel::kPhotoTag);
  EXPECT_FLOAT_EQ(photo->scale(), 0.5f);
  EXPECT_TRUE(photo->isFlipY());
  EXPECT_FLOAT_EQ(photo->positionY(), panel.box()->contentSize().height / 2 + 45);
  ASSERT_NE(panel.captureTexture(), nullptr);
  EXPECT_EQ(panel.captureTexture()->pixelWidth(), 640);
  EXPECT_EQ(panel.captureTexture()->pixelHeight(), 960);
  EXPECT_TRUE(layer->getChewTip()->isVisible()) << "the tip is back after the capture";
  EXPECT_TRUE(layer->getHandHint()->isVisible());
  for (engine::Node* child : layer->contentLayer()->children())
    EXPECT_NE(child->localZ(), 100) << "the logo is gone again";

  // The same two layers drawn now, with the hints showing and no logo.
  engine::RenderTexture* now = engine::RenderTexture::create(640, 960);
  now->begin();
  layer->bgLayer()->visit();
  layer->contentLayer()->visit();
  now->end();
  engine::Image* plain = now->readImage();
  engine::Image* taken = panel.captureTexture()->readImage();
  EXPECT_GT(difference(taken, plain, 380, 50, 200, 100), 10) << "the logo, bottom right";
  EXPECT_GT(difference(taken, plain, 160, 730, 320, 60), 10) << "the chew tip, top";
  EXPECT_LT(difference(taken, plain, 0, 200, 120, 300), 1) << "the background, left";
}

// Without the Java side there is no shared storage: the save fails, says so, writes nothing,
// and the notice's OK button leaves the back key working.
TEST_F(PhotoTest, AFailedSaveShowsTheFailureNoticeAndWritesNothing) {
  tapNamed("btn_photo");
  tapNamed("btn_right");
  EXPECT_FALSE(layer->getPhotoPanel().panel()->isVisible());
  host->wait(0.1);
  EXPECT_EQ(noticeText(), "Fail to save photo!");
  EXPECT_FALSE(std::filesystem::exists(host->storage() + "shared/Wexolt"));
  EXPECT_FALSE(host->logContains("refreshDCIM"));
  EXPECT_NE(layer->getPhotoPanel().photo(), nullptr) << "a saved photo stays in the box";
  tapNamed("dialog_ok");
  host->wait(0.6);
  EXPECT_TRUE(notices().empty());
  host->keyBack();
  host->frames(2);
  EXPECT_EQ(dialogsOf(layer).size(), 1u) << "the start-over question";
}

TEST_F(PhotoTest, DiscardTakesThePhotoOutAndASecondDiscardOnlyHides) {
  tapNamed("btn_photo");
  PhotoPanel& panel = const_cast<PhotoPanel&>(layer->getPhotoPanel());
  tapNamed("btn_wrong");
  EXPECT_FALSE(panel.panel()->isVisible());
  EXPECT_EQ(panel.photo(), nullptr);
  panel.show();
  panel.discard();
  EXPECT_FALSE(panel.panel()->isVisible());
  EXPECT_TRUE(notices().empty());
}

// Photo after photo, each new capture lets the one before go, with its photo and texture.
TEST_F(PhotoTest, TenPhotosInARowLeaveOneCaptureAlive) {
  for (int i = 0; i < 10; ++i) {
    tapNamed("btn_photo");
    tapNamed(i % 2 ? "btn_wrong" : "btn_right");
    host->wait(0.1);
    if (!notices().empty()) tapNamed("dialog_ok");
    host->wait(0.6);
  }
  tapNamed("btn_photo");
  host->frames(2);
  EXPECT_EQ(liveCaptures(), 1);
  int photos = 0;
  for (engine::Node* child : layer->getPhotoPanel().box()->children())
    photos += child->tag() == PhotoPanel::kPhotoTag;
  EXPECT_EQ(photos, 1);
}

}  // namespace
