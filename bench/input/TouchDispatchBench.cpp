/*
 * Times one tap through the event dispatcher while 200 touch listeners are registered, first
 * ordered by the scene graph, then by fixed priority. Both benchmarks set up on the shared
 * Director, count began, moved and ended together as one item, and destroy the Director at the
 * end, so neither leaves its listeners to the other.
 */
#include <benchmark/benchmark.h>

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int kListeners = 200;

// A full tap (began, moved, ended) on a scene of 200 nodes in 20 groups of 10, each with a
// listener; only the bottom one claims, so began walks all 200 listeners.
void BM_TapAmongSceneGraphListeners(benchmark::State& state) {
  Director* director = Director::getInstance();
  director->setView(View::createWithFrame("bench", Size(640, 960)));
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  director->frame(1.0f / 60);
  EventDispatcher* events = director->getEventDispatcher();
  int claims = 0;
  Node* group = nullptr;
  for (int i = 0; i < kListeners; ++i) {
    // A new group opens at i = 0, 10, ... 190, which makes the 20 groups. The order arguments
    // repeat (0 to 2 for groups, 0 to 4 for nodes), so many siblings share one.
    if (i % 10 == 0) {
      group = Node::create();
      scene->addChild(group, i % 3);
    }
    Node* node = Node::create();
    group->addChild(node, i % 5);
    TouchListener* listener = TouchListener::create();
    const bool claimer = i == 0;
    listener->onTouchBegan = [claimer](Touch*, Event*) { return claimer; };
    // Holds a reference to the local counter, which outlives the Director destroyed below.
    listener->onTouchMoved = [&claims](Touch*, Event*) { ++claims; };
    listener->setSwallowTouches(true);
    events->addListenerWithSceneGraphPriority(listener, node);
  }
  director->frame(1.0f / 60);

  for (auto _ : state) {
    events->touchBegan(Vec2(10, 10));
    events->touchMoved(Vec2(11, 11));
    events->touchEnded(Vec2(11, 11));
  }
  benchmark::DoNotOptimize(claims);
  state.SetItemsProcessed(state.iterations());
  Director::destroyInstance();
}
BENCHMARK(BM_TapAmongSceneGraphListeners);

// The same with fixed-priority listeners only.
void BM_TapAmongFixedListeners(benchmark::State& state) {
  Director* director = Director::getInstance();
  EventDispatcher* events = director->getEventDispatcher();
  for (int i = 0; i < kListeners; ++i) {
    TouchListener* listener = TouchListener::create();
    // Priorities run from 1 to 200, leaving out 0, and the claimer has the largest number.
    const bool claimer = i == kListeners - 1;
    listener->onTouchBegan = [claimer](Touch*, Event*) { return claimer; };
    events->addListenerWithFixedPriority(listener, i + 1);
  }
  // No frame runs here, so the pool is drained by hand before the timing.
  AutoreleasePool::instance().drain();
  for (auto _ : state) {
    events->touchBegan(Vec2(10, 10));
    events->touchMoved(Vec2(11, 11));
    events->touchEnded(Vec2(11, 11));
  }
  state.SetItemsProcessed(state.iterations());
  Director::destroyInstance();
}
BENCHMARK(BM_TapAmongFixedListeners);

}  // namespace

BENCHMARK_MAIN();
