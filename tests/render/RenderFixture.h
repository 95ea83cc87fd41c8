/*
 * Shared base for the render tests: it sets up a headless GL renderer, collects warnings, draws a
 * node tree and reads pixels back for comparison. A test usually builds nodes with the sprite
 * helpers, calls drawFrame, and then checks pixel() against a colour with near(). Tests that drive
 * the renderer by hand must store readFrame() in frame_ before they call pixel(). TearDown also
 * fails a test that leaves a GL error behind.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlErrors.h"
#include "engine/render/HeadlessGraphics.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

namespace engine::test {

// A solid picture of w x h pixels (straight alpha).
inline Texture* solidTexture(int width, int height, Rgba8 color) {
  std::vector<uint8_t> rgba;
  for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
  Image* image = Image::create();
  image->setPixels(rgba.data(), rgba.size(), width, height);
  return Texture::create(image);
}

inline Sprite* solidSprite(int width, int height, Rgba8 color) {
  return Sprite::create(solidTexture(width, height, color));
}

// A size x size square with its lower-left corner at (x, y).
inline Sprite* cornerSprite(int size, Rgba8 color, float x, float y) {
  Sprite* sprite = solidSprite(size, size, color);
  sprite->setAnchor(Vec2(0, 0));
  sprite->setPosition(x, y);
  return sprite;
}

// Headless GL with a small frame, installed in the director; world points = frame pixels.
class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kFrameWidth = 64;
  static constexpr int kFrameHeight = 64;

  void SetUp() override { makeGraphics(kFrameWidth, kFrameHeight); }

  // Kept apart from SetUp so that a derived fixture can ask for another frame size by calling it
  // from its own SetUp.
  void makeGraphics(int width, int height) {
    std::string error;
    graphics_ = HeadlessGraphics::create(width, height, error);
    ASSERT_TRUE(graphics_) << error;
    Director::getInstance()->setRenderer(&graphics_->renderer());
    // The sink captures this fixture, so it must be taken out again before the fixture goes away.
    // Messages below Warn are dropped.
    previousSink_ = setLogSink([this](LogLevel level, const std::string&, const std::string& text) {
      if (level >= LogLevel::Warn) warnings_.push_back(text);
    });
  }

  void TearDown() override {
    EXPECT_FALSE(logGlErrors("the end of the test"));
    setLogSink(previousSink_);
    // The order matters: pooled objects such as textures are released and the director is
    // destroyed while the GL context still exists, and the graphics go last.
    AutoreleasePool::instance().drain();
    Director::destroyInstance();
    graphics_.reset();
  }

  GlRenderer& renderer() { return graphics_->renderer(); }

  // Draws one frame of `root` and reads it back.
  void drawFrame(Node* root) {
    renderer().beginFrame();
    root->visit(renderer(), Affine::Identity);
    renderer().endFrame();
    frame_ = renderer().readFrame();
  }

  // The frame's pixel at (x, y), y counted up from the bottom like world points.
  Rgba8 pixel(int x, int y) const {
    // Rows are stored from the top down, so y is flipped: in a 64 x 64 frame (4, 5) is row 58, at
    // byte (58 * 64 + 4) * 4. Both x and y must lie inside the frame.
    const uint8_t* p =
        frame_->data() + (static_cast<size_t>(frame_->height() - 1 - y) * frame_->width() + x) * 4;
    return Rgba8(p[0], p[1], p[2], p[3]);
  }

  size_t warningsContaining(const std::string& part) const {
    size_t count = 0;
    // The comparison adds 0 or 1, so a message counts once however often it contains the text.
    for (const std::string& text : warnings_) count += text.find(part) != std::string::npos;
    return count;
  }

  // Builds a name without creating anything; the process id keeps tests that run side by side
  // apart.
  std::string tempPath(const std::string& name) const {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir ? dir : "/tmp") + "/candy-render-" + std::to_string(::getpid()) + "-" + name;
  }

  std::unique_ptr<HeadlessGraphics> graphics_;
  // The last frame read back, null until then. The fixture takes no reference of its own.
  Image* frame_ = nullptr;
  LogSink previousSink_;
  std::vector<std::string> warnings_;
};

// Channel-wise match within a tolerance, printing both colours on failure.
inline ::testing::AssertionResult near(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
  // The limit is inclusive: with the default 3, a channel of 252 matches 255 and 251 does not.
  // Alpha is compared like the colours.
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    // The unary plus turns the 8-bit channels into int; without it the stream would print them as
    // characters.
    return ::testing::AssertionFailure() << "got (" << +actual.r << ", " << +actual.g << ", " << +actual.b
                                         << ", " << +actual.a << "), expected (" << +expected.r << ", "
                                         << +expected.g << ", " << +expected.b << ", " << +expected.a << ")";
  }
  return ::testing::AssertionSuccess();
}

// An empty frame reads back as opaque black, so this is also the expected background.
constexpr Rgba8 kBlack(0, 0, 0, 255);
constexpr Rgba8 kRed(255, 0, 0, 255);
constexpr Rgba8 kGreen(0, 255, 0, 255);
constexpr Rgba8 kBlue(0, 0, 255, 255);
constexpr Rgba8 kWhite(255, 255, 255, 255);

}  // namespace engine::test
