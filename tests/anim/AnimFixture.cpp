/*
 * Gives each animation test a fresh engine: a temporary resource folder, a log sink that gathers
 * lines in memory, and a new director running an empty scene. Tests write their files into that
 * folder, and time moves only when they step frames by hand. Teardown empties the registry and
 * drops the director and pooled objects first, then puts back the log sink and deletes the folder.
 */
#include "AnimFixture.h"

#include <png.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/anim/ArmatureRegistry.h"
#include "engine/core/Object.h"
#include "engine/files/FileUtils.h"
#include "engine/runtime/Director.h"
#include "tools/assets/fonts/LoadingAnimation.h"

namespace animtest {

using namespace engine;

void AnimTest::SetUp() {
  // mkdtemp overwrites the X characters in place, so this must be a writable array.
  char pattern[] = "/tmp/candy-anim-XXXXXX";
  root_ = mkdtemp(pattern);
  files().setResourceRoot(root_);
  previousSink_ =
      setLogSink([this](LogLevel, const std::string&, const std::string& text) { logs.push_back(text); });
  setLogToStderr(false);
  Director::destroyInstance();
  stage = Scene::create();
  Director::getInstance()->runWithScene(stage);
  // This frame passes before the test body, so a test's own frame counts start after it.
  frames(1);
}

void AnimTest::TearDown() {
  anim::ArmatureRegistry::instance().clear();
  Director::destroyInstance();
  AutoreleasePool::instance().drain();
  setLogSink(previousSink_);
  setLogToStderr(true);
  FileUtils::reset();
  std::filesystem::remove_all(root_);
}

void AnimTest::writeFile(const std::string& name, const std::string& text) const {
  const std::filesystem::path path = std::filesystem::path(root_) / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

void AnimTest::writePicture(const std::string& name, int width, int height) const {
  const std::filesystem::path path = std::filesystem::path(root_) / name;
  std::filesystem::create_directories(path.parent_path());
  // Four bytes a pixel, all 200, alpha included. The cast makes the product size_t rather than
  // int.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 200);
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) << name;
}

void AnimTest::writeLoadingSpinner() const {
  writeFile(assets::fonts::kLoadingAnimation, assets::fonts::loadingAnimation().dump());
  writePicture("images/loading/loading3.png", 256, 256);
}

void AnimTest::frames(int count) {
  // A step is 1/60 s, so frames(30) advances half a second.
  for (int i = 0; i < count; ++i) Director::getInstance()->frame(1.0f / 60);
}

int AnimTest::logsWith(const std::string& part) const {
  int count = 0;
  for (const std::string& line : logs) count += line.find(part) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace animtest
