/*
 * Runs a graphics-enabled host with an empty scene, so that a test can add a canvas, paint on it
 * by call or by simulated touch, and check the result by its pixels. SetUp launches the scene and
 * runs a frame before it fetches the scene pointer the tests build on. The pixel helpers read the
 * whole canvas back on each call, so they show its state at that moment.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/host/TestHost.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

// A plain scene drawn through GL, so canvases can be read back.
class PaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::test::TestOptions options;
    options.graphics = true;
    host = std::make_unique<engine::test::Host>(options);
    ASSERT_TRUE(host->launchScene([] { return engine::Scene::create(); }));
    host->frames(1);
    scene = engine::Director::getInstance()->getRunningScene();
  }
  // The pixel (x, y) of a canvas, y counted up from the bottom like points.
  static engine::Rgba8 pixel(engine::RenderTexture* canvas, int x, int y) {
    // Image rows run from the top, hence the flip: on a canvas 100 high, y = 0 reads row 99. The
    // point must lie inside the canvas.
    engine::Image* image = canvas->readImage();
    const uint8_t* p =
        image->data() + (static_cast<size_t>(image->height() - 1 - y) * image->width() + x) * 4;
    return engine::Rgba8(p[0], p[1], p[2], p[3]);
  }
  // Pixels whose alpha is above 10.
  static int inkedPixels(engine::RenderTexture* canvas) {
    engine::Image* image = canvas->readImage();
    int count = 0;
    // Byte 3 is the first pixel's alpha and each pixel takes four bytes; the comparison adds 0 or
    // 1.
    for (size_t i = 3; i < image->dataLength(); i += 4) count += image->data()[i] > 10;
    return count;
  }
  // A picture whose left half is `left` and right half `right`.
  static engine::Sprite* twoColourSprite(int width, int height, engine::Rgba8 left, engine::Rgba8 right) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // With an odd width the right part gets the extra column: width 5 gives 2 left and 3
        // right.
        const engine::Rgba8& c = x < width / 2 ? left : right;
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
      }
    engine::Image* image = engine::Image::create();
    image->setPixels(rgba.data(), rgba.size(), width, height);
    return engine::Sprite::create(engine::Texture::create(image));
  }
  // The tolerance is inclusive and applies to each channel by itself, alpha too: against 255, a
  // value of 243 passes and 242 does not.
  static bool near(engine::Rgba8 a, engine::Rgba8 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
  }
  // A frame follows each event, so the press, the move and the lift are handled one after another.
  void stroke(engine::Vec2 from, engine::Vec2 to) {
    host->down(from.x, from.y);
    host->frames(1);
    host->move(to.x, to.y);
    host->frames(1);
    host->up(to.x, to.y);
    host->frames(1);
  }
  // Counts matching lines, so a line holding the text twice still counts once.
  size_t logged(const std::string& part) const {
    size_t n = 0;
    for (const auto& line : host->log()) n += line.text.find(part) != std::string::npos;
    return n;
  }

  std::unique_ptr<engine::test::Host> host;
  engine::Scene* scene = nullptr;
};
