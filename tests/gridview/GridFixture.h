/*
 * Supplies the grid tests with an adapter of plain squares, a recorder of scroll calls and a
 * fixture that joins them to a grid. Clicks and scroll ends land in the fixture's members, where
 * the tests compare them. Settings and the resource root are process-wide, so they are set before
 * each test and reset after it.
 */
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "../widgets/WidgetFixture.h"
#include "engine/files/FileUtils.h"
#include "engine/render/menu/SpriteMenuItem.h"
#include "engine/storage/Settings.h"
#include "progress/TaskItemController.h"
#include "widgets/DravAdapter.h"
#include "widgets/DravGridView.h"

// Square 100-point items, one per index.
class SquareAdapter : public DravAdapter {
 public:
  // The adapter is autoreleased, so whoever keeps it past the next drain of the pool has to retain
  // it.
  static SquareAdapter* create(int count) {
    auto* adapter = new SquareAdapter();
    adapter->count = count;
    adapter->autorelease();
    return adapter;
  }
  int getCount() override { return count; }
  bool isEmpty() override { return count == 0; }
  float getItemWidth() override { return 100; }
  float getItemHeight() override { return 100; }
  // Ignores its arguments and builds a new item on each call, from an opaque white picture of 100
  // x 100 pixels at 4 bytes each, 40000 bytes in all.
  engine::MenuItem* getView(int, engine::MenuItem*, engine::Node*) override {
    std::vector<uint8_t> rgba(100 * 100 * 4, 255);
    engine::Image* image = engine::Image::create();
    image->setPixels(rgba.data(), rgba.size(), 100, 100);
    return engine::SpriteMenuItem::create(engine::Sprite::create(engine::Texture::create(image)));
  }
  int count = 0;
};

class ScrollRecorder : public DravGridViewScrollCallback {
 public:
  void onScrolling(float x, float y) override { ++scrolling; }
  void onScrollEnd(float x, float y) override { ends.push_back(engine::Vec2(x, y)); }
  int scrolling = 0;
  std::vector<engine::Vec2> ends;
};

// A 300 x 200 horizontal grid of one row, its lower-left corner at (100, 300), over an empty
// settings store.
class GridFixture : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    // A writable array, because mkdtemp() replaces the six X characters in place.
    char pattern[] = "/tmp/progress-grid-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    engine::Settings::resetForTests(std::string(pattern) + "/");
    // Reloaded after the store is swapped, since the controller is a singleton that outlives a
    // single test.
    TaskItemController::getInstance()->reload();
    if (const char* resources = std::getenv("CANDY_RESOURCES"))
      engine::FileUtils::instance().setResourceRoot(resources);
  }
  void TearDown() override {
    engine::FileUtils::instance().setResourceRoot("");
    engine::Settings::resetForTests("");
    WidgetFixture::TearDown();
  }
  DravGridView* makeGrid(int items, float spacing = 0) {
    grid = DravGridView::create(engine::Size(300, 200));
    grid->setDirection(DravGridView::Direction::Horizontal);
    grid->rows = 1;
    grid->hSpacing = spacing;
    grid->setPosition(engine::Vec2(250, 400));  // placed by its centre
    scene->addChild(grid, 1);
    // The grid now refers to this fixture through the lambda and the recorder, so it must not
    // report to them after the fixture is gone.
    grid->setItemClickCall([this](int, engine::MenuItem*, int index) { clicks.push_back(index); });
    grid->setScrollCallback(&recorder);
    // Comes after the rows, spacing and callbacks, because setting the adapter builds the items.
    grid->setAdapter(SquareAdapter::create(items));
    frames(1);
    return grid;
  }
  // 0 with the first item at the left edge, negative once the content has moved left: one step of
  // 100 gives -100.
  float offsetX() const { return grid->getScrollView()->getContentOffset().x; }
  // Down at (x, y), moves of (dx, 0) n times, up where the finger is.
  void drag(float x, float y, float dx, int n) {
    down(x, y);
    for (int i = 1; i <= n; ++i) move(x + dx * i, y);
    up(x + dx * n, y);
  }
  DravGridView* grid = nullptr;
  ScrollRecorder recorder;
  std::vector<int> clicks;
};
