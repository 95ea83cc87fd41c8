/*
 * Times the per-tick work of actions and timers on a tree of 2,000 nodes, without drawing.
 * SpineTree gives each group and leaf an endless action and each group a timer; the benchmarks
 * then step the shared Director's managers by hand, 1/60 s at a time. The tree has to stay alive
 * through the loop, and its destructor takes it down before the next benchmark builds another.
 */
#include <benchmark/benchmark.h>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Object.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;

constexpr int kGroups = 40;
constexpr int kPerGroup = 49;  // 40 groups + 40 x 49 leaves = 2,000 nodes

// The kinds of loops a busy screen runs: bobs, spins, pulses and fades.
Action* loopFor(int i) {
  // The caller's index runs on across groups and leaves, so 0 to 1999 gives 500 nodes of each
  // kind.
  switch (i % 4) {
    case 0: {
      // The move is relative, so its reverse brings the node back and the loop does not drift.
      auto* bob = MoveBy::create(0.5f, {0, 10});
      return RepeatForever::create(Sequence::create(bob, bob->reverse()));
    }
    case 1:
      return RepeatForever::create(RotateBy::create(1.0f, 360.f));
    case 2:
      return RepeatForever::create(Sequence::create(EaseSineInOut::create(ScaleTo::create(0.4f, 1.1f)),
                                                    EaseSineInOut::create(ScaleTo::create(0.4f, 1.0f))));
    default:
      return RepeatForever::create(
          Sequence::create(FadeTo::create(0.3f, 100), Delay::create(0.2f), FadeIn::create(0.3f)));
  }
}

class SpineTree {
 public:
  SpineTree() : root_(Node::create()) {
    // No scene holds this root, so it is entered by hand; the destructor makes the matching exit.
    root_->onEnter();
    int index = 0;
    for (int g = 0; g < kGroups; ++g) {
      Node* group = Node::create();
      root_->addChild(group);
      group->runAction(loopFor(index++));
      for (int leaf = 0; leaf < kPerGroup; ++leaf) {
        Node* node = Node::create();
        group->addChild(node);
        node->runAction(loopFor(index++));
      }
      // A few timers as screens keep them.
      group->schedule([](float) {}, 0.5f, "tick");
    }
    // Releases the set-up's temporary references now, so that the first timed drain does not pay
    // for them.
    AutoreleasePool::instance().drain();
  }
  ~SpineTree() {
    root_->onExit();
    root_->cleanup();
    AutoreleasePool::instance().drain();
  }

 private:
  RefPtr<Node> root_;
};

void BM_ActionPhase2000Nodes(benchmark::State& state) {
  SpineTree tree;
  ActionManager* actions = Director::getInstance()->getActionManager();
  for (auto _ : state) actions->update(1.0f / 60);
  // 40 x (49 + 1) = 2,000 items an iteration; the root has no action and is not counted.
  state.SetItemsProcessed(state.iterations() * kGroups * (kPerGroup + 1));
}
BENCHMARK(BM_ActionPhase2000Nodes);

// The tick a director frame runs: actions, then updates and timers, then the drain.
void BM_Tick2000Nodes(benchmark::State& state) {
  SpineTree tree;
  Director* director = Director::getInstance();
  for (auto _ : state) {
    director->getActionManager()->update(1.0f / 60);
    director->getScheduler()->update(1.0f / 60);
    AutoreleasePool::instance().drain();
  }
}
BENCHMARK(BM_Tick2000Nodes);

}  // namespace

BENCHMARK_MAIN();
