/*
 * Feeds arbitrary bytes to the layout reader and then uses the resulting widget tree as a running
 * program would: look-ups by name and tag, a tap, one frame and a drawing pass. The engine is set
 * up once per process and its scene is shared by all inputs, so each call takes its tree out again
 * before returning.
 */
#include "LayoutFuzzEntry.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/files/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using namespace engine;

const Size kScreen(640, 1136);

bool prepare() {
  setLogToStderr(false);
  // Relative picture paths resolve nowhere: the reader's missing-picture path is exercised.
  files().setResourceRoot("/nonexistent-candy-fuzz-resources");
  Director* director = Director::getInstance();
  View* view = View::createWithFrame("fuzz", kScreen);
  view->setDesignResolutionSize(kScreen.width, kScreen.height, ResolutionPolicy::NoBorder);
  director->setView(view);
  director->runWithScene(Scene::create());
  director->frame(1.0f / 60);
  return true;
}

void check(bool condition) {
  // abort() also fires in builds with NDEBUG, where assert() would vanish, and libFuzzer records
  // it as a crash.
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = prepare();
  check(ready);
  Director* director = Director::getInstance();
  {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ui::Widget* root = ui::readLayoutText(text, "fuzz.json");
    check(root != nullptr);
    // The first seed of the test is 640 x 960, yet its root must come out as 640 x 1136.
    check(root->contentSize() == kScreen);
    ui::findByName(root, "btn");
    ui::findByTag(root, 1);
    director->getRunningScene()->addChild(root);
    director->queueTouchBegan(Vec2(320, 480));
    director->queueTouchEnded(Vec2(320, 480));
    director->frame(1.0f / 60);
    NullRenderer renderer;
    root->visit(renderer, Affine::Identity);
    root->removeFromParent();
  }
  AutoreleasePool::instance().drain();
  return 0;
}
