/*
 * Touches keepsake buttons on the last screen and checks the result on disk and in the calls
 * recorded by the desktop Java side. Each test enters the screen first, adds a button carrying the
 * tag under test, passes it straight to the screen's touch handler, then waits for the delayed
 * work. Both tests share the host's storage folder as the place where the results are read back.
 */
#include <filesystem>
#include <string>

#include "../eat/EatFixture.h"
#include "../support/DesktopJava.h"
#include "engine/jni/Calls.h"
#include "engine/jni/Methods.h"
#include "engine/jni/Strings.h"
#include "engine/scene/Image.h"

namespace fs = std::filesystem;

namespace {

// The last screen with the desktop Java side, and a button of its own for each keepsake tag,
// which the layout does not have.
class LastScreenKeepsakesTest : public EatFixture {
 protected:
  engine::test::TestOptions options() const override { return withDesktopJava(); }
  // The button becomes a child of `eat`, so enterEat() must have succeeded before this is called.
  engine::ui::Button* buttonWithTag(int tag) {
    engine::ui::Button* button = engine::ui::Button::create("images/shop_fav/btn_delete@2x.png");
    button->setTag(tag);
    eat->addChild(button, 50);
    return button;
  }
  static std::string javaCalls() {
    auto take =
        engine::jni::findStaticMethod("candy/app/ZellSystemFunction", "takeCalls", "()Ljava/lang/String;");
    if (!take) return "no takeCalls";
    engine::jni::LocalRef text = engine::jni::callStaticObject(*take);
    return engine::jni::fromJString(text.as<jstring>());
  }
  std::string favDir() const { return host->storage() + "shared/Tamsel/fav"; }
  static std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> paths;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error))
      if (entry.is_regular_file()) paths.push_back(entry.path().string());
    return paths;
  }
};

TEST_F(LastScreenKeepsakesTest, TagOneStoresTheFramedCandyAmongTheFavourites) {
  ASSERT_NE(enterEat(), nullptr);
  engine::ui::Button* favourite = buttonWithTag(EatLayer::kFavouriteTag);
  eat->touchEvent(favourite, engine::ui::TouchPhase::Ended);
  // Checked before any frame runs, so the handler itself must have switched the touches off.
  EXPECT_FALSE(favourite->isTouchEnabled());
  host->wait(0.1);
  EXPECT_EQ(dialogText(), "Your food has been added to your favorites.");
  EXPECT_TRUE(favourite->isTouchEnabled());
  const std::vector<std::string> pictures = filesIn(favDir());
  ASSERT_EQ(pictures.size(), 1u);
  engine::RefPtr<engine::Image> stored(engine::Image::create());
  ASSERT_TRUE(stored->loadFile(pictures[0]));
  EXPECT_EQ(stored->width(), 600);
  EXPECT_EQ(stored->height(), 863);
  // filesIn() does not descend, so the thumbnail is counted here and not among the pictures above.
  EXPECT_EQ(filesIn(favDir() + "/thumbnail").size(), 1u);
}

TEST_F(LastScreenKeepsakesTest, TagFourMailsAPictureOfTheScreen) {
  ASSERT_NE(enterEat(), nullptr);
  // Taking the calls empties the record, so the search below sees just those made from here on.
  javaCalls();
  engine::ui::Button* mail = buttonWithTag(EatLayer::kMailTag);
  eat->touchEvent(mail, engine::ui::TouchPhase::Ended);
  EXPECT_FALSE(mail->isTouchEnabled());
  host->wait(0.6);
  const std::string path = host->storage() + "cake.png";
  engine::RefPtr<engine::Image> written(engine::Image::create());
  ASSERT_TRUE(written->loadFile(path));
  EXPECT_EQ(written->width(), 640);
  EXPECT_EQ(written->height(), 960);
  const std::string calls = javaCalls();
  // The first argument is an empty text, hence the comma right after the bracket.
  EXPECT_NE(calls.find(std::string("sendEmailAndFilePic(, ") + Keepsakes::kMailText + ", " + path + ")"),
            std::string::npos)
      << calls;
}

}  // namespace
