// One frame (update and draw at 640 x 960, finished on the GL side) of each screen after its
// prefix script has left it at rest, beside the floor: one full-screen picture cleared and
// copied through the same host and renderer.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include "bench/screens/ScreenBench.h"
#include "engine/host/TestHost.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "making/FlavourCatalogue.h"
#include "shell/GameApplication.h"
#include "shell/SceneManager.h"

namespace screens {
namespace {

using namespace engine;

double floorMilliseconds = 0;

test::TestOptions drawingOptions() {
  test::TestOptions options;
  options.graphics = true;
  options.resources = CANDY_RESOURCES_DIR;
  return options;
}

Row& rowNamed(const std::string& name) {
  for (Row& row : rows())
    if (row.name == name) return row;
  Row row;
  row.name = name;
  rows().push_back(row);
  return rows().back();
}

// Times frames one by one (the host's frame, then glFinish), and keeps the row's figures.
void timeFrames(benchmark::State& state, test::Host& host, const std::string& name, bool isFloor) {
  host.frames(30);  // uploads and first-frame work stay out of the timing
  glFinish();
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    host.frames(1);
    glFinish();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    total += seconds;
  }
  const double milliseconds = total * 1000 / static_cast<double>(state.iterations());
  if (isFloor) floorMilliseconds = milliseconds;
  Row& row = rowNamed(name);
  row.milliseconds = milliseconds;
  row.ratioToFloor = floorMilliseconds > 0 ? milliseconds / floorMilliseconds : 0;
  row.peakMegabytes = peakMegabytes();
  state.counters["x_floor"] = row.ratioToFloor;
  state.counters["peak_MB"] = row.peakMegabytes;
}

Scene* fullScreenPicture() {
  std::vector<uint8_t> rgba;
  rgba.reserve(640 * 960 * 4);
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 640; ++x)
      rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), 90, 255});
  Image* image = Image::create();
  image->setPixels(rgba.data(), rgba.size(), 640, 960);
  Sprite* picture = Sprite::create(Texture::create(image));
  picture->setAnchor(Vec2(0, 0));
  Scene* scene = Scene::create();
  scene->addChild(picture);
  return scene;
}

void Floor(benchmark::State& state) {
  resetPeakMemory();
  test::Host host(drawingOptions());
  if (!host.launchScene(fullScreenPicture)) {
    state.SkipWithError("cannot launch the floor scene");
    return;
  }
  timeFrames(state, host, "floor (clear + copy)", true);
}

void ScreenFrame(benchmark::State& state, const std::string& name, const std::string& scriptPath) {
  std::ifstream in(scriptPath);
  std::ostringstream script;
  script << in.rdbuf();
  if (!in) {
    state.SkipWithError(("cannot read " + scriptPath).c_str());
    return;
  }
  resetPeakMemory();
  test::Host host(drawingOptions());
  if (!host.launch([] { return std::make_unique<GameApplication>(); }) || host.runScript(script.str()) != 0) {
    state.SkipWithError(("the prefix script fails: " + scriptPath).c_str());
    return;
  }
  timeFrames(state, host, name, false);
}

// Screens no script reaches from launch, or a moment a prefix cannot stop at: the game is
// launched, then `reach` enters the screen through its enter operation and plays its input.
void EnteredFrame(benchmark::State& state, const std::string& name,
                  const std::function<bool(test::Host&)>& reach) {
  resetPeakMemory();
  test::Host host(drawingOptions());
  if (!host.launch([] { return std::make_unique<GameApplication>(); }) || !reach(host)) {
    state.SkipWithError(("cannot reach " + name).c_str());
    return;
  }
  timeFrames(state, host, name, false);
}

// The bubble step with the mouth held: the bubble grows every tick. It bursts 3 s into the
// blow, so the frames timed stay well inside that.
bool blowing(test::Host& host) {
  host.wait(2.05);
  g_waste_index = 0;
  g_vChooseTaste = ingredientsOf(0);
  SingleTon<SceneManager>::getInstance()->enterBlowGumScene();
  std::string input = "wait 1.2\nexpect scene BlowGumScene\n";
  for (int chew = 0; chew < 24; ++chew) input += "tap 250 430\n";
  input += "wait 0.5\ndown 250 430\nwait 0.2\n";
  return host.runScript(input) == 0;
}

// The favourites gallery, which no button reaches.
bool gallery(test::Host& host) {
  host.wait(2.05);
  SingleTon<SceneManager>::getInstance()->enterFavScene();
  return host.runScript("wait 1\nexpect scene FavScene\n") == 0;
}

}  // namespace

void registerScreenFrames() {
  // A fixed count: each run launches the game and plays its prefix once.
  constexpr int kFrames = 300;
  benchmark::RegisterBenchmark("Floor", Floor)
      ->UseManualTime()
      ->Iterations(kFrames)
      ->Unit(benchmark::kMillisecond);
  std::ifstream list(CANDY_SCREEN_LIST);
  std::string name, path;
  while (list >> name >> path) {
    benchmark::RegisterBenchmark(("Screen/" + name).c_str(),
                                 [name, path](benchmark::State& state) { ScreenFrame(state, name, path); })
        ->UseManualTime()
        ->Iterations(kFrames)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark(
      "Screen/08-blowgum while blowing",
      [](benchmark::State& state) { EnteredFrame(state, "08-blowgum while blowing", blowing); })
      ->UseManualTime()
      ->Iterations(60)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(
      "Screen/gallery (entered)",
      [](benchmark::State& state) { EnteredFrame(state, "gallery (entered)", gallery); })
      ->UseManualTime()
      ->Iterations(kFrames)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace screens
