/*
 * Builds a small scene that writes what it receives into a Journal, and an application that runs
 * this scene and counts life-cycle calls. Listeners on the board layer record touches, back keys
 * and tilt, while a clock node records update steps. They all refer to the caller's Journal
 * without owning it, so it must outlive the scene and the application.
 */
#include "TestScene.h"

#include <cstdlib>

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"

namespace engine::test {
// Records the dt of every per-frame update.
class ClockNode : public Node {
 public:
  // Must point at a live vector before the first update runs.
  std::vector<float>* dts = nullptr;
  void update(float dt) override { dts->push_back(dt); }
};

namespace {

Node* namedNode(const std::string& name, const Vec2& at, const Size& size) {
  Node* node = Node::create();
  node->setName(name);
  // The centre anchor makes `at` the middle of the node: 100 × 50 at (100, 200) spans x 50 to 150
  // and y 175 to 225.
  node->setAnchor(Vec2(0.5f, 0.5f));
  node->setContentSize(size);
  node->setPosition(at);
  return node;
}

void listen(Node* board, Journal& journal) {
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  auto record = [&journal](const char* phase, Touch* touch) {
    journal.touches.push_back({phase, touch->getLocation(), Director::getInstance()->frameCount()});
  };
  TouchListener* touches = TouchListener::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [record](Touch* t, Event*) {
    record("began", t);
    // Claiming the touch is what lets the later phases reach this listener.
    return true;
  };
  touches->onTouchMoved = [record](Touch* t, Event*) { record("moved", t); };
  touches->onTouchEnded = [record](Touch* t, Event*) { record("ended", t); };
  touches->onTouchCancelled = [record](Touch* t, Event*) { record("cancelled", t); };
  dispatcher->addListenerWithSceneGraphPriority(touches, board);

  KeyListener* keys = KeyListener::create();
  keys->onKeyReleased = [&journal](KeyCode code, Event*) {
    if (code == KeyCode::Back) journal.backKeys.push_back(Director::getInstance()->frameCount());
  };
  dispatcher->addListenerWithSceneGraphPriority(keys, board);

  dispatcher->addListenerWithSceneGraphPriority(
      AccelerationListener::create([&journal](Acceleration* a, Event*) { journal.tilts.push_back(*a); }),
      board);
  Device::setAccelerometerEnabled(true);
}

}  // namespace

std::vector<std::string> Journal::phases() const {
  std::vector<std::string> out;
  for (const TouchEvent& e : touches) out.push_back(e.phase);
  return out;
}

Scene* makeTestScene(Journal& journal) {
  Scene* scene = Scene::create();
  Layer* board = Layer::create();
  board->setName("board");
  board->setTag(7);
  scene->addChild(board);
  listen(board, journal);

  Node* button = namedNode("button", Vec2(100, 200), Size(100, 50));
  button->addChild(namedNode("deep", Vec2(10, 10), Size(4, 4)));
  board->addChild(button);

  Node* ghost = namedNode("ghost", Vec2(300, 300), Size(10, 10));
  ghost->setVisible(false);
  ghost->addChild(namedNode("inner", Vec2(0, 0), Size(2, 2)));
  board->addChild(ghost);

  Node* tagged = namedNode("", Vec2(500, 500), Size(20, 20));
  tagged->setTag(42);
  board->addChild(tagged);

  // The hidden twin is added first, so a search by name in adding order meets it before the
  // visible one.
  Node* hiddenTwin = namedNode("twin", Vec2(50, 50), Size(10, 10));
  hiddenTwin->setVisible(false);
  board->addChild(hiddenTwin);
  board->addChild(namedNode("twin", Vec2(400, 800), Size(60, 40)));

  // x comes from rand() and y from lrand48(), two generators that are seeded separately; each
  // coordinate falls in 0 to 499.
  board->addChild(namedNode(
      "noise", Vec2(static_cast<float>(std::rand() % 500), static_cast<float>(lrand48() % 500)), Size(1, 1)));

  auto* recorder = new ClockNode();
  recorder->init();
  recorder->dts = &journal.updateDts;
  recorder->setName("clock");
  scene->addChild(recorder);
  // Gives up the reference from new. The scene has held its own since addChild, which keeps the
  // pointer valid for the next call.
  recorder->release();
  recorder->scheduleUpdate();
  return scene;
}

// The lambda captures the parameter, since the base is built before journal_ is set.
JournalApplication::JournalApplication(Journal& journal)
    : host::SceneApplication([&journal] { return makeTestScene(journal); }), journal_(journal) {}

void JournalApplication::applicationDidEnterBackground() {
  ++journal_.backgrounds;
  // Written before the base call, so the new count is already in the settings when the base
  // handles the event.
  Settings::instance().setInt("backgrounds", journal_.backgrounds);
  SceneApplication::applicationDidEnterBackground();
}

void JournalApplication::applicationWillEnterForeground() {
  ++journal_.foregrounds;
  SceneApplication::applicationWillEnterForeground();
}

}  // namespace engine::test
