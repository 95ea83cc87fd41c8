/*
 * Runs UI tests against a real Director, with a temporary resource folder and a log sink that
 * collects lines in memory. SetUp prepares these and opens a 640 by 960 screen. The touch helpers
 * queue an input and run one frame to deliver it, and record notes what widgets report into
 * events.
 */
#include "UiFixture.h"

#include <png.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Object.h"
#include "engine/files/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"

namespace uitest {

using namespace engine;

void UiTest::SetUp() {
  // A writable array, because mkdtemp replaces the X characters in place.
  char pattern[] = "/tmp/candy-ui-XXXXXX";
  root_ = mkdtemp(pattern);
  files().setResourceRoot(root_);
  // The sink captures this fixture, so TearDown must put the previous one back before the fixture
  // goes away.
  previousSink_ =
      setLogSink([this](LogLevel, const std::string&, const std::string& text) { logs.push_back(text); });
  setLogToStderr(false);
  useScreen(Size(640, 960));
}

// The Director goes first, then the pool lets go of remaining autoreleased objects, all while the
// log sink and files are still in place.
void UiTest::TearDown() {
  Director::destroyInstance();
  AutoreleasePool::instance().drain();
  setLogSink(previousSink_);
  setLogToStderr(true);
  FileUtils::reset();
  std::filesystem::remove_all(root_);
}

// Starts over with a new Director and scene, so nodes from an earlier screen must not be used
// afterwards.
void UiTest::useScreen(const Size& visible) {
  Director::destroyInstance();
  Director* director = Director::getInstance();
  View* view = View::createWithFrame("test", visible);
  // Design size equals frame size, so the scale is 1 and test coordinates need no conversion.
  view->setDesignResolutionSize(visible.width, visible.height, ResolutionPolicy::NoBorder);
  director->setView(view);
  stage = Scene::create();
  director->runWithScene(stage);
  director->frame(1.0f / 60);
}

void UiTest::writePicture(const std::string& name, int width, int height) const {
  const std::filesystem::path path = std::filesystem::path(root_) / name;
  std::filesystem::create_directories(path.parent_path());
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 200);
  png_image image;
  // libpng's simplified API expects a zeroed struct with its version set.
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) << name;
}

void UiTest::writeFile(const std::string& name, const std::string& text) const {
  const std::filesystem::path path = std::filesystem::path(root_) / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

void UiTest::press(float x, float y) {
  Director::getInstance()->queueTouchBegan(Vec2(x, y));
  frames(1);
}

void UiTest::drag(float x, float y) {
  Director::getInstance()->queueTouchMoved(Vec2(x, y));
  frames(1);
}

void UiTest::lift(float x, float y) {
  Director::getInstance()->queueTouchEnded(Vec2(x, y));
  frames(1);
}

void UiTest::systemCancel() {
  Director::getInstance()->queueTouchCancelled();
  frames(1);
}

void UiTest::frames(int count) {
  for (int i = 0; i < count; ++i) Director::getInstance()->frame(1.0f / 60);
}

std::vector<std::string> UiTest::logsWith(const std::string& part) const {
  std::vector<std::string> out;
  for (const std::string& line : logs) {
    if (line.find(part) != std::string::npos) out.push_back(line);
  }
  return out;
}

void UiTest::record(ui::Widget* widget) {
  // Indexed by the value of TouchPhase, so the order must match that enum.
  static const char* const kPhases[] = {"began", "moved", "ended", "cancelled"};
  widget->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) {
    events.push_back(sender->name() + "." + kPhases[static_cast<int>(phase)]);
  });
}

}  // namespace uitest
