// One frame of each tilt level on the headless renderer while its ball rolls down the track:
// the world's fixed step, the turning gears and the drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/host/TestHost.h"
#include "engine/runtime/Director.h"
#include "minigames/RollingBallGameScene.h"
#include "shell/GameApplication.h"

namespace {

// A level entered afresh, past the moment the world takes its fixed step, with the ball rolling.
void enterRolling(engine::test::Host& host, int level) {
  engine::Director::getInstance()->replaceScene(RollingBallGameScene::scene(level, false));
  host.tilt(-0.5, 0, -1);
  host.wait(2.1);
}

void BM_TiltLevelFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  engine::test::TestOptions options;
  options.graphics = true;
  engine::test::Host host(options);
  if (!host.launch([] { return std::make_unique<GameApplication>(); })) {
    state.SkipWithError("the game did not launch");
    return;
  }
  host.wait(2.05);
  enterRolling(host, level);
  int frames = 0;
  for (auto _ : state) {
    host.frames(1);
    // The ball reaches the bottom of the track within a few seconds: start the level again.
    if (++frames % 120 == 0) {
      state.PauseTiming();
      enterRolling(host, level);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_TiltLevelFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
