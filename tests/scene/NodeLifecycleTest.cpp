/*
 * Checks the order and number of lifecycle hook calls as nodes join, leave and die in a scene
 * tree. Tests build HookedNodes that share one journal, call the scene's hooks by hand instead of
 * running a director, and compare the recorded sequence. Because take() also empties the journal,
 * a call between two steps leaves just the entries of the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HookedNode.h"
#include "SceneTestSupport.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace scenetest;

namespace {

class NodeLifecycleTest : public SceneTest {
 protected:
  // Table-driven tests also call this at the end of each case, so it has to bear running more than
  // once per test: after the reset scene_ is null and the exit hooks are skipped.
  void TearDown() override {
    if (scene_ && scene_->isRunning()) {
      scene_->onExitTransitionDidStart();
      scene_->onExit();
    }
    scene_.reset();
    SceneTest::TearDown();
  }

  // A scene on stage: entered, and past its transition when `finished`.
  Scene* stage(bool finished) {
    scene_ = RefPtr<Scene>(Scene::create());
    scene_->onEnter();
    if (finished) scene_->onEnterTransitionDidFinish();
    return scene_.get();
  }

  // S holding C, not yet on stage.
  HookedNode* subtree() {
    HookedNode* s = HookedNode::create("S", &journal_);
    s->addChild(HookedNode::create("C", &journal_));
    return s;
  }

  Journal take() {
    Journal out;
    out.swap(journal_);
    return out;
  }

  RefPtr<Scene> scene_;
  // Members die in reverse order, so the journal goes before scene_. TearDown therefore releases
  // the scene itself instead of leaving that to the destructor.
  Journal journal_;
};

TEST_F(NodeLifecycleTest, AddRunsEnterHooksByWhereTheParentIs) {
  struct Case {
    const char* what;
    bool parentOnStage;
    bool sceneFinished;
    Journal atAdd;
  };
  const Case cases[] = {
      {"running scene past its transition", true, true, {"S.enter", "C.enter", "S.finish", "C.finish"}},
      {"scene still in its transition", true, false, {"S.enter", "C.enter"}},
      {"parent not running", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* parent = Node::create();
    if (c.parentOnStage) {
      Scene* scene = stage(c.sceneFinished);
      // The flag has to agree with stage(): a scene whose finish hook has run is out of its
      // transition, and one without it is still in it.
      scene->setInTransition(!c.sceneFinished);
      scene->addChild(parent);
    }
    parent->addChild(subtree());
    EXPECT_EQ(take(), c.atAdd);
    TearDown();
    // Leaving the stage in TearDown writes exit entries, which the next case must not see.
    journal_.clear();
  }
}

TEST_F(NodeLifecycleTest, NodeAddedDuringTransitionFinishesWithTheScene) {
  Scene* scene = stage(false);
  scene->setInTransition(true);
  scene->addChild(subtree());
  // Drops the enter entries, so the final comparison covers the finish pass alone.
  take();
  scene->setInTransition(false);
  scene->onEnterTransitionDidFinish();
  EXPECT_EQ(take(), (Journal{"S.finish", "C.finish"}));
}

TEST_F(NodeLifecycleTest, ParentEnteringLaterRunsTheWholeSubtree) {
  Node* parent = Node::create();
  parent->addChild(subtree());
  Scene* scene = stage(false);
  // Adding reaches S and C through a plain parent that has no journal. Their finish entries are
  // expected once, from the scene's pass below.
  scene->addChild(parent);
  scene->onEnterTransitionDidFinish();
  EXPECT_EQ(take(), (Journal{"S.enter", "C.enter", "S.finish", "C.finish"}));
}

TEST_F(NodeLifecycleTest, EnterOverrideSeesItsSubtreeRunning) {
  Scene* scene = stage(true);
  HookedNode* s = subtree();
  Node* c = s->children().front();
  bool childRunning = false;
  // Runs after the base onEnter, by which time the child must have entered as well.
  s->afterEnter = [&] { childRunning = c->isRunning(); };
  scene->addChild(s);
  EXPECT_TRUE(childRunning);
  EXPECT_TRUE(s->isRunning());
  EXPECT_TRUE(s->hasFinishedEntering());
}

TEST_F(NodeLifecycleTest, RemoveRunsExitHooksThenCleanup) {
  struct Case {
    const char* what;
    bool onStage;
    bool cleanup;
    Journal expected;
  };
  const Case cases[] = {
      {"running, with clean-up",
       true,
       true,
       {"S.exitStart", "C.exitStart", "S.exit", "C.exit", "S.cleanup", "C.cleanup"}},
      {"running, without clean-up", true, false, {"S.exitStart", "C.exitStart", "S.exit", "C.exit"}},
      {"not running, with clean-up", false, true, {"S.cleanup", "C.cleanup"}},
      {"not running, without clean-up", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* parent = Node::create();
    if (c.onStage) stage(true)->addChild(parent);
    HookedNode* s = subtree();
    parent->addChild(s);
    take();
    // Each hook goes through the whole subtree, parent first, before the next hook starts. The
    // flag decides just whether the clean-up pass follows, and a node that was not running gets no
    // exit hooks in either case.
    s->removeFromParent(c.cleanup);
    EXPECT_EQ(take(), c.expected);
    // S has no parent and no RefPtr by now; the pool keeps it readable because nothing has drained
    // it yet.
    EXPECT_FALSE(s->isRunning());
    EXPECT_FALSE(s->hasFinishedEntering());
    EXPECT_EQ(s->parent(), nullptr);
    TearDown();
    journal_.clear();
  }
}

TEST_F(NodeLifecycleTest, ReAddedNodeEntersAgain) {
  Scene* scene = stage(true);
  // The reference keeps S owned between the removal and the second add.
  RefPtr<HookedNode> s(subtree());
  scene->addChild(s.get());
  s->removeFromParent(false);
  take();
  scene->addChild(s.get());
  // The finish hooks run again too, so leaving must also reset the finished state, not just the
  // running one.
  EXPECT_EQ(take(), (Journal{"S.enter", "C.enter", "S.finish", "C.finish"}));
}

TEST_F(NodeLifecycleTest, TransitionFinishedRunsOncePerStay) {
  // Each case adds N from a hook that runs during the scene's own passes.
  struct Case {
    const char* what;
    // Attaches the adding action to first, which the passes reach before later; the case picks
    // where the added node goes.
    std::function<void(Scene*, HookedNode* first, Node* later, Node* added)> wire;
  };
  const Case cases[] = {
      {"into a later sibling during the finish pass",
       [](Scene*, HookedNode* first, Node* later, Node* added) {
         // The pointers are captured by value because the hook fires after this lambda has
         // returned, when references to its parameters would dangle.
         first->afterFinish = [=] { later->addChild(added); };
       }},
      {"into the scene during the finish pass",
       [](Scene* scene, HookedNode* first, Node*, Node* added) {
         first->afterFinish = [=] { scene->addChild(added); };
       }},
      {"into itself during the finish pass",
       [](Scene*, HookedNode* first, Node*, Node* added) {
         first->afterFinish = [=] { first->addChild(added); };
       }},
      {"into a later sibling during the enter pass",
       [](Scene*, HookedNode* first, Node* later, Node* added) {
         first->afterEnter = [=] { later->addChild(added); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<Scene> scene(Scene::create());
    // With a null journal first stays silent, so the journal holds N's entries alone.
    HookedNode* first = HookedNode::create("first", nullptr);
    Node* later = Node::create();
    scene->addChild(first);
    scene->addChild(later);
    HookedNode* added = HookedNode::create("N", &journal_);
    RefPtr<HookedNode> keep(added);
    c.wire(scene.get(), first, later, added);
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    // N can be reached twice, by its own add and by the pass already under way, yet each hook must
    // run once.
    EXPECT_EQ(take(), (Journal{"N.enter", "N.finish"}));
    first->afterEnter = nullptr;
    first->afterFinish = nullptr;
    scene->onExit();
    // Discards the exit entry that N has just written, ahead of the next case.
    take();
  }
}

TEST_F(NodeLifecycleTest, HooksMayAddAndRemoveSiblings) {
  Scene* scene = stage(false);
  // The references keep B alive after A removes it, for the check at the end.
  RefPtr<HookedNode> a(HookedNode::create("A", &journal_));
  RefPtr<HookedNode> b(HookedNode::create("B", &journal_));
  RefPtr<HookedNode> c(HookedNode::create("C", &journal_));
  Node* holder = Node::create();
  holder->addChild(a.get());
  holder->addChild(b.get());
  // A removes B before the pass reaches it and adds C, which enters at its add.
  a->afterEnter = [&] {
    b->removeFromParent();
    holder->addChild(c.get());
  };
  scene->addChild(holder);
  // B had not entered, so its removal runs clean-up with no exit hooks. C enters through its add,
  // and the pass in progress must not enter it again.
  EXPECT_EQ(take(), (Journal{"A.enter", "B.cleanup", "C.enter"}));
  EXPECT_FALSE(b->isRunning());
}

TEST_F(NodeLifecycleTest, NodeRemovingItselfInItsOwnHookStaysAliveUntilTheDrain) {
  Scene* scene = stage(true);
  HookedNode* s = subtree();
  // Captures a raw pointer: a RefPtr stored in the node's own action would make the node own
  // itself and keep it from being destroyed.
  s->afterFinish = [s] {
    s->removeFromParent();
    s->setTag(7);  // still a live object here
  };
  scene->addChild(s);
  EXPECT_EQ(s->parent(), nullptr);
  EXPECT_EQ(s->tag(), 7);
  AutoreleasePool::instance().drain();
  const Journal journal = take();
  ASSERT_GE(journal.size(), 2u);
  // S records its end in its own destructor body, which runs before the base destructor lets go of
  // the children, so C comes last.
  EXPECT_EQ(journal[journal.size() - 2], "S.destroyed");
  EXPECT_EQ(journal.back(), "C.destroyed");
}

TEST_F(NodeLifecycleTest, ChildRemovingItsParentInItsExitHookIsSafe) {
  Scene* scene = stage(true);
  HookedNode* s = subtree();
  auto* c = static_cast<HookedNode*>(s->children().front());
  scene->addChild(s);
  // C exits while the removal of S is still in progress, so this asks for the same removal a
  // second time, from inside the first.
  c->beforeExit = [s] { s->removeFromParent(); };
  s->removeFromParent();  // nested removal of a node already leaving is ignored
  EXPECT_EQ(scene->childCount(), 0u);
  Journal journal = take();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "S.exit"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "C.exit"), 1);
}

TEST_F(NodeLifecycleTest, DestroyingANodeRunsNoHooks) {
  {
    RefPtr<HookedNode> s(subtree());
    // Takes away the pool's references, so the RefPtr is the last owner of S and the end of the
    // block destroys it.
    AutoreleasePool::instance().drain();
  }
  // Destruction alone writes no exit or cleanup entries; code that relies on those hooks needs a
  // removal first.
  EXPECT_EQ(take(), (Journal{"S.destroyed", "C.destroyed"}));
}

}  // namespace
