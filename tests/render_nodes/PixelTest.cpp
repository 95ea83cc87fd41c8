/*
 * Draws the stage with the GL renderer into an offscreen frame and compares single pixels with
 * expected colours. drawStage visits the scene without advancing time, so anything that needs a
 * step, such as emitting a particle, has to run frames first. The pixels read are those of the
 * latest drawStage, and where GL is not available the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/HeadlessGraphics.h"
#include "engine/render/label/Label.h"
#include "engine/render/particle/ParticleSystem.h"
#include "tests/render_nodes/NodeFixture.h"
#include "tests/render_nodes/PlistText.h"

namespace engine::test {
namespace {

// The stage drawn by the GL renderer on a frame as large as the window, so world points are
// frame pixels.
class PixelTest : public NodeTest {
 protected:
  void SetUp() override {
    // The base makes the director that is handed the GL renderer below. That renderer belongs to
    // graphics_, a member that outlives TearDown, where the director is destroyed.
    NodeTest::SetUp();
    std::string error;
    graphics_ = HeadlessGraphics::create(640, 960, error);
    if (!graphics_) GTEST_SKIP() << "no GL: " << error;
    Director::getInstance()->setRenderer(&graphics_->renderer());
  }

  void drawStage() {
    GlRenderer& gl = graphics_->renderer();
    gl.beginFrame();
    stage->visit(gl, Affine::Identity);
    gl.endFrame();
    frame_ = gl.readFrame();
  }

  Rgba8 pixel(int x, int y) const {
    // Rows are stored from the top while y counts up from the bottom, four bytes to a pixel: in a
    // frame 960 high, y = 100 is row 859.
    const uint8_t* p =
        frame_->data() + (static_cast<size_t>(frame_->height() - 1 - y) * frame_->width() + x) * 4;
    return Rgba8(p[0], p[1], p[2], p[3]);
  }

  static ::testing::AssertionResult near(Rgba8 actual, Rgba8 expected) {
    // Up to 3 steps per channel are let through for rounding; alpha is not compared.
    auto off = [](int a, int b) { return std::abs(a - b) > 3; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
      // The unary plus turns the bytes into ints, which would otherwise print as characters.
      return ::testing::AssertionFailure()
             << "got (" << +actual.r << ", " << +actual.g << ", " << +actual.b << ")";
    }
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<HeadlessGraphics> graphics_;
  Image* frame_ = nullptr;
};

TEST_F(PixelTest, LabelGlyphsShowInTheirTextColour) {
  // A full block fills its line from the descender to the ascender.
  Label* label = Label::createSystem("\u2588", "Arial", 40);
  label->setTextColor(Rgba8(255, 0, 0, 255));
  label->setPosition(100, 100);
  stage->addChild(label);
  drawStage();
  EXPECT_TRUE(near(pixel(100, 100), Rgba8(255, 0, 0, 255)));
  // 100 points above the label's position is well clear of a 40 point glyph, so the black
  // background shows.
  EXPECT_TRUE(near(pixel(100, 200), Rgba8(0, 0, 0, 255)));

  label->setOpacity(0);
  drawStage();
  EXPECT_TRUE(near(pixel(100, 100), Rgba8(0, 0, 0, 255)));
}

TEST_F(PixelTest, ParticlesShowTheirColourOnTheirTexture) {
  writePicture("dot.png", 8, 8, Rgba8::White);
  writeResource("dot.plist", plistText({{"capacity", integer(1)},
                                        {"rate", real(100)},
                                        {"duration", real(-1)},
                                        {"life", real(10)},
                                        {"startSize", real(20)},
                                        {"endSize", real(-1)},
                                        {"startColor", color(0, 1, 0, 1)},
                                        {"endColor", color(0, 1, 0, 1)},
                                        {"texture", string("dot.png")}}));
  ParticleSystem* system = ParticleSystem::create("dot.plist");
  system->setParticleSpace(ParticleSpace::Emitter);
  system->setPosition(300, 400);
  stage->addChild(system);
  // At 100 a second more than one particle is due in a single frame, so the one allowed by the
  // capacity exists before the stage is drawn.
  frames(1);
  drawStage();
  EXPECT_TRUE(near(pixel(300, 400), Rgba8(0, 255, 0, 255)));
  // The quad reaches 10 points from its centre each way, from 290 to 310 across, so 308 is inside
  // and 312 outside.
  EXPECT_TRUE(near(pixel(308, 408), Rgba8(0, 255, 0, 255)));
  EXPECT_TRUE(near(pixel(312, 400), Rgba8(0, 0, 0, 255))) << "20 points wide";
}

}  // namespace
}  // namespace engine::test
