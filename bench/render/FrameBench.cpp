// One 640 x 960 frame on the headless renderer (Mesa's CPU rasteriser), drawn and finished.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ClipNode.h"
#include "engine/render/HeadlessGraphics.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

constexpr int kWidth = 640;
constexpr int kHeight = 960;

// Builds a picture whose red and green ramps wrap at 256: with seed 11, x = 34 gives red 249 and x
// = 35 gives 256, stored as 0. Different seeds give different pictures of the same size. The rows
// are packed without padding, 4 bytes a pixel.
Texture* patternTexture(int width, int height, uint8_t seed, bool softEdge) {
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The soft edge is 2 pixels wide on each side: in a 16-pixel picture, columns 0, 1, 14 and
      // 15 get alpha 64 and the middle stays opaque.
      const bool edge = softEdge && (x < 2 || y < 2 || x >= width - 2 || y >= height - 2);
      rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 7 + seed), static_cast<uint8_t>(y * 5 + seed),
                               static_cast<uint8_t>(seed * 3), static_cast<uint8_t>(edge ? 64 : 255)});
    }
  }
  Image* image = Image::create();
  image->setPixels(rgba.data(), rgba.size(), width, height);
  return Texture::create(image);
}

Sprite* placed(Texture* texture, float x, float y) {
  Sprite* sprite = Sprite::create(texture);
  sprite->setPosition(x, y);
  return sprite;
}

// Owns the GL context and the root node of what is drawn. When no context can be made, root_ stays
// null, so callers check ready() before they add anything.
class Frame {
 public:
  Frame() {
    std::string error;
    graphics_ = HeadlessGraphics::create(kWidth, kHeight, error);
    if (!graphics_) {
      std::fprintf(stderr, "no headless GL: %s\n", error.c_str());
      return;
    }
    Director::getInstance()->setRenderer(&graphics_->renderer());
    root_ = Node::create();
    // create() leaves the node to the autorelease pool; this reference keeps it alive until the
    // destructor.
    root_->retain();
  }
  ~Frame() {
    // Nodes and their textures must go while the context still exists, so the context is reset
    // last.
    if (root_) root_->release();
    AutoreleasePool::instance().drain();
    Director::destroyInstance();
    graphics_.reset();
  }
  bool ready() const { return graphics_ != nullptr; }
  Node* root() { return root_; }

  void addBackground() {
    Sprite* background = placed(patternTexture(kWidth, kHeight, 11, false), 0, 0);
    background->setAnchor(Vec2(0, 0));
    root_->addChild(background);
  }
  // `count` sprites of `size` over `textures` different pictures, spread over the frame.
  void addSprites(Node* parent, int count, int size, int textures) {
    // `textures` must be at least 1, because the picture index is taken modulo their number.
    std::vector<Texture*> pictures;
    for (int i = 0; i < textures; ++i)
      pictures.push_back(patternTexture(size, size, static_cast<uint8_t>(i * 40), true));
    for (int i = 0; i < count; ++i) {
      // The steps scatter the sprites without random numbers, so each run draws the same frame.
      // Sprite 7 lands at x = 679 % 640 = 39, y = 427, turned by 91 degrees.
      Sprite* sprite = placed(pictures[static_cast<size_t>(i) % pictures.size()],
                              static_cast<float>((i * 97) % kWidth), static_cast<float>((i * 61) % kHeight));
      sprite->setRotation(static_cast<float>(i * 13 % 360));
      parent->addChild(sprite);
    }
  }

  void draw() {
    GlRenderer& renderer = graphics_->renderer();
    renderer.beginFrame();
    root_->visit(renderer, Affine::Identity);
    renderer.endFrame();
    // GL calls may return before the drawing is done; waiting here puts the rasterising itself
    // inside the measured time.
    glFinish();
  }
  uint64_t drawCalls() const { return graphics_->renderer().drawCalls(); }

 private:
  std::unique_ptr<HeadlessGraphics> graphics_;
  Node* root_ = nullptr;
};

// Shared body of the benchmarks: reports a missing context as skipped, otherwise times draw() on a
// scene the caller has already filled.
void run(benchmark::State& state, Frame& frame) {
  if (!frame.ready()) {
    state.SkipWithError("no headless GL context");
    return;
  }
  frame.draw();  // uploads happen here, not in the timing
  // Read after the warm-up draw so its calls are left out. The counter is the difference over the
  // loop divided by the iterations: 300 calls in 100 frames give 3.
  const uint64_t callsBefore = frame.drawCalls();
  for (auto _ : state) frame.draw();
  state.counters["draw_calls"] = benchmark::Counter(static_cast<double>(frame.drawCalls() - callsBefore) /
                                                    static_cast<double>(state.iterations()));
}

// The floor: clearing the frame and copying one full-screen picture into it.
void ClearAndCopy(benchmark::State& state) {
  Frame frame;
  if (frame.ready()) frame.addBackground();
  run(state, frame);
}

void BackgroundAnd50Sprites(benchmark::State& state) {
  Frame frame;
  if (frame.ready()) {
    frame.addBackground();
    // Neighbouring sprites take different pictures out of the five, so the texture changes from
    // one sprite to the next.
    frame.addSprites(frame.root(), 50, 96, 5);
  }
  run(state, frame);
}

void BackgroundAnd50PlusSmall500(benchmark::State& state) {
  Frame frame;
  if (frame.ready()) {
    frame.addBackground();
    frame.addSprites(frame.root(), 50, 96, 5);
    // The 500 small sprites share one picture, so this adds many quads but no texture changes
    // among them.
    frame.addSprites(frame.root(), 500, 16, 1);
  }
  run(state, frame);
}

void BackgroundAndClipNode(benchmark::State& state) {
  Frame frame;
  if (frame.ready()) {
    frame.addBackground();
    Sprite* stencil = placed(patternTexture(320, 320, 90, true), 320, 480);
    ClipNode* clip = ClipNode::create(stencil);
    // The stencil's border has alpha 64, about 0.25, which is under the threshold; its inside, at
    // 1, is over it.
    clip->setAlphaThreshold(0.5f);
    Sprite* content = placed(patternTexture(kWidth, kHeight, 200, false), 0, 0);
    content->setAnchor(Vec2(0, 0));
    clip->addChild(content);
    frame.root()->addChild(clip);
  }
  run(state, frame);
}

// A background plus a system holding 200 live particles (stepped to a steady state first;
// only the drawing is timed).
void BackgroundAndParticles200(benchmark::State& state) {
  Frame frame;
  if (frame.ready()) {
    frame.addBackground();
    ParticleConfig config;
    config.capacity = 200;
    config.rate = 400;
    config.duration = -1;
    config.life = 10;
    config.angle = 90;
    config.angleVariance = 180;
    config.speed = 40;
    config.spreadX = 300;
    config.spreadY = 400;
    config.startColor = RgbaF(1, 0.6f, 0.8f, 1);
    config.endColor = RgbaF(1, 1, 1, 0.5f);
    config.startSize = 24;
    config.endSize = kSameAsStart;
    ParticleSystem* particles = ParticleSystem::create(config);
    particles->setPosition(320, 480);
    frame.root()->addChild(particles);
    // At 400 a second each step adds about 6.7 particles, so 200 are reached after some 30 steps,
    // long before the 10 s life ends. The limit of 60 steps ends the loop even if the count never
    // gets there, and the counter below shows what was reached.
    for (int i = 0; i < 60 && particles->particleCount() < 200; ++i) particles->update(1.0f / 60);
    state.counters["particles"] = static_cast<double>(particles->particleCount());
  }
  run(state, frame);
}

}  // namespace

// Each repetition calls the function again and so builds a new Frame; only the statistics over the
// five are printed.
BENCHMARK(ClearAndCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BackgroundAnd50Sprites)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BackgroundAnd50PlusSmall500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BackgroundAndClipNode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK(BackgroundAndParticles200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
