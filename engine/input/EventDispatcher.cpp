/*
 * Delivers touches, back key releases, accelerometer readings and custom events to registered
 * listeners. Each dispatch walks a snapshot from order(): fixed priorities below zero, then the
 * scenes on stage, then fixed priorities above zero. Entries are checked again just before their
 * call, so a handler may add or remove listeners during the walk. One touch is followed at a time:
 * touchBegan() records which listeners claimed it, and deliverToClaimers() sends the later phases
 * to those alone. The touch state is split between touchDown_ here and the touch and claims in
 * Impl, and both have to be cleared together.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// One registration of a listener. The serial orders equal priorities and tells a listener
// re-added mid-dispatch apart from its earlier registration.
struct Registration {
  // Each copy holds its own reference, so a listener removed by a handler lives on until the walk
  // that lists it ends.
  RefPtr<EventListener> listener;
  Node* node = nullptr;  // null: fixed priority
  int priority = 0;
  uint64_t serial = 0;
};

// What a dispatch walks: a snapshot taken before the first handler runs.
using Walk = std::vector<Registration>;

constexpr size_t kindIndex(ListenerKind kind) { return static_cast<size_t>(kind); }
constexpr size_t kKindCount = 4;

}  // namespace

struct EventDispatcher::Impl {
  // The master record, which keeps each listener alive. Every entry also stands in exactly one of
  // byNode (with a node) or fixedOrder (without), and add() and remove() must keep them in step:
  // the raw pointers in byNode rely on it.
  std::unordered_map<EventListener*, Registration> byListener;
  // Scene-graph listeners per node, in order of adding.
  std::unordered_map<Node*, std::vector<EventListener*>> byNode;
  // Counts listeners per kind, so order() can skip the walk over the scene tree when no node
  // listens for that kind.
  size_t sceneGraphCount[kKindCount] = {};
  std::unordered_set<Node*> pausedNodes;
  uint64_t nextSerial = 1;
  // Fixed-priority registrations sorted by (priority, serial).
  std::vector<Registration> fixedOrder;

  RefPtr<Touch> touch;
  // Serials of the registrations that claimed the touch. A listener removed and added again gets a
  // new serial and so does not inherit its old claim.
  std::vector<uint64_t> claims;
  // Bumped whenever the current touch is forgotten, so a running walk stops.
  uint64_t touchGeneration = 0;

  bool add(EventListener* listener, Node* node, int priority) {
    if (byListener.count(listener)) {
      logAt(LogLevel::Error, "EventDispatcher: listener already registered");
      return false;
    }
    Registration reg{RefPtr<EventListener>(listener), node, priority, nextSerial++};
    byListener.emplace(listener, reg);
    if (!node) {
      // Later serials go last among equal priorities.
      auto at = std::upper_bound(fixedOrder.begin(), fixedOrder.end(), priority,
                                 [](int p, const Registration& r) { return p < r.priority; });
      // With priorities -1, 2, 2 in the list, a new 2 goes in at index 3, behind both.
      fixedOrder.insert(at, reg);
    } else {
      byNode[node].push_back(listener);
      ++sceneGraphCount[kindIndex(listener->kind())];
    }
    listener->setRegistration(true, node, priority);
    return true;
  }

  void remove(EventListener* listener) {
    auto it = byListener.find(listener);
    if (it == byListener.end()) return;
    Registration reg = it->second;  // keeps the listener alive until we are done
    byListener.erase(it);
    if (!reg.node) {
      // The result of the search is erased unchecked, which relies on add() having put every
      // registration without a node in fixedOrder.
      fixedOrder.erase(std::find_if(fixedOrder.begin(), fixedOrder.end(),
                                    [&](const Registration& r) { return r.serial == reg.serial; }));
    } else {
      auto nodeIt = byNode.find(reg.node);
      if (nodeIt != byNode.end()) {
        auto& list = nodeIt->second;
        list.erase(std::remove(list.begin(), list.end(), listener), list.end());
        if (list.empty()) byNode.erase(nodeIt);
      }
      --sceneGraphCount[kindIndex(listener->kind())];
    }
    // Dropping the claim stops a moved walk in progress from reaching this listener later on.
    claims.erase(std::remove(claims.begin(), claims.end(), reg.serial), claims.end());
    listener->setRegistration(false, nullptr, 0);
  }

  // Finding the listener is not enough: if it was removed and added again since the snapshot, the
  // serials differ and the old entry is stale.
  bool isCurrent(const Registration& reg) const {
    auto it = byListener.find(reg.listener.get());
    return it != byListener.end() && it->second.serial == reg.serial;
  }

  // Registered as this very registration, enabled, and for the scene graph on stage.
  bool isEligible(const Registration& reg) const {
    if (!isCurrent(reg) || !reg.listener->isEnabled()) return false;
    if (!reg.node) return true;
    return reg.node->isRunning() && !pausedNodes.count(reg.node);
  }

  // Children come before their parent and the last child first, so a node with children A and B
  // yields B, A, then the node itself. Listeners on one node keep the order they were added in.
  void collectSceneGraph(Node* node, ListenerKind kind, Walk& out) const {
    const std::vector<Node*>& children = node->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) collectSceneGraph(*it, kind, out);
    auto own = byNode.find(node);
    if (own == byNode.end()) return;
    for (EventListener* listener : own->second) {
      if (listener->kind() == kind) out.push_back(byListener.at(listener));
    }
  }

  // Zero never occurs in fixedOrder, as the public entry point refuses it, so the sign alone
  // splits the list into the part before the scene graph and the part after it.
  void collectFixed(ListenerKind kind, bool below, Walk& out) const {
    for (const Registration& reg : fixedOrder) {
      if (reg.listener->kind() == kind && (reg.priority < 0) == below) out.push_back(reg);
    }
  }

  // Priorities -2 and 5 with one scene listener give -2, the scene listener, 5. The result holds
  // copies, so handlers can change the registrations without upsetting the walk.
  Walk order(ListenerKind kind) const {
    Walk walk;
    collectFixed(kind, true, walk);
    if (sceneGraphCount[kindIndex(kind)] > 0) {
      for (Scene* scene : Director::getInstance()->scenesOnStage()) collectSceneGraph(scene, kind, walk);
    }
    collectFixed(kind, false, walk);
    return walk;
  }

  // Leaves touchDown_ alone, since that belongs to the dispatcher; callers set it themselves.
  void forgetTouch() {
    touch.reset();
    claims.clear();
    ++touchGeneration;
  }
};

EventDispatcher::EventDispatcher() : impl_(new Impl) {}

EventDispatcher::~EventDispatcher() {
  // Going through remove() also tells each listener that it is no longer registered, as one may
  // outlive the dispatcher.
  removeAllListeners();
  delete impl_;
}

void EventDispatcher::addListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) {
    logAt(LogLevel::Error, "EventDispatcher: scene-graph listener needs a listener and a node");
    return;
  }
  impl_->add(listener, node, 0);
}

void EventDispatcher::addListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener) {
    logAt(LogLevel::Error, "EventDispatcher: listener is null");
    return;
  }
  if (priority == 0) {
    logAt(LogLevel::Error, "EventDispatcher: fixed priority 0 is reserved for the scene graph");
    return;
  }
  impl_->add(listener, nullptr, priority);
}

void EventDispatcher::removeListener(EventListener* listener) { impl_->remove(listener); }

void EventDispatcher::removeListenersForTarget(Node* node, bool recursive) {
  auto it = impl_->byNode.find(node);
  if (it != impl_->byNode.end()) {
    // A copy is needed because remove() edits this very list and erases the map entry once it is
    // empty.
    std::vector<EventListener*> listeners = it->second;
    for (EventListener* listener : listeners) impl_->remove(listener);
  }
  // Off stage the pause mark is moot (entering resumes), and a dying node must not leave it.
  if (!node->isRunning()) impl_->pausedNodes.erase(node);
  if (recursive) {
    std::vector<Node*> children = node->children();
    for (Node* child : children) removeListenersForTarget(child, true);
  }
}

void EventDispatcher::removeAllListeners() {
  // Collected first, since remove() erases from the map and would invalidate the iteration.
  std::vector<EventListener*> all;
  all.reserve(impl_->byListener.size());
  for (const auto& entry : impl_->byListener) all.push_back(entry.first);
  for (EventListener* listener : all) impl_->remove(listener);
}

void EventDispatcher::pauseTarget(Node* node) { impl_->pausedNodes.insert(node); }

void EventDispatcher::resumeTarget(Node* node) { impl_->pausedNodes.erase(node); }

void EventDispatcher::setEnabled(bool enabled) {
  enabled_ = enabled;
  // A touch in progress is dropped without a cancelled call to its claimers, and its later moves
  // and end are ignored even if input is enabled again.
  if (!enabled) forgetTouch();
}

void EventDispatcher::forgetTouch() {
  impl_->forgetTouch();
  touchDown_ = false;
}

void EventDispatcher::touchBegan(const Vec2& location) {
  // A second touch is ignored until the first has ended, been cancelled or been forgotten.
  if (!enabled_ || touchDown_) return;
  impl_->forgetTouch();
  touchDown_ = true;
  Touch* touch = new Touch();
  impl_->touch = RefPtr<Touch>(touch);
  // Gives up the creation reference now that impl_->touch holds its own, so forgetting the touch
  // can free it.
  touch->release();
  touch->begin(0, location);
  // Has to be read after the forgetTouch() above, which bumps the count itself; otherwise the
  // check after the first handler would end the walk at once.
  const uint64_t generation = impl_->touchGeneration;

  for (const Registration& reg : impl_->order(ListenerKind::Touch)) {
    if (!impl_->isEligible(reg)) continue;
    auto* listener = static_cast<TouchListener*>(reg.listener.get());
    if (!listener->onTouchBegan) continue;
    // Keeps the node alive while its handler runs, even if the handler takes it out of the scene.
    RefPtr<Node> node(reg.node);
    Event event;
    event.setCurrentTarget(reg.node);
    // Calls a copy, so a handler that replaces or clears onTouchBegan does not destroy the
    // function being run.
    std::function<bool(Touch*, Event*)> began = listener->onTouchBegan;
    const bool claimed = began(touch, &event);
    if (impl_->touchGeneration != generation) return;  // forgotten inside the handler
    // A listener that claims the touch but removes itself in the same call gets no claim.
    if (!claimed || !impl_->isCurrent(reg)) continue;
    impl_->claims.push_back(reg.serial);
    // Listeners further down never see this touch, neither its start nor its later phases, because
    // they had no chance to claim it.
    if (listener->isSwallowTouches()) break;
  }
}

// Builds a new walk for each phase, so claimers are called in the present order of the scene and
// not in the order they claimed.
void EventDispatcher::deliverToClaimers(TouchPhase phase) {
  // These local copies let an ended or cancelled walk finish after forgetTouch() has cleared the
  // shared state, even if a handler starts a new touch meanwhile.
  RefPtr<Touch> touch = impl_->touch;
  std::vector<uint64_t> claims = impl_->claims;
  const uint64_t generation = impl_->touchGeneration;
  if (phase != TouchPhase::Moved) {
    // The claim is gone once the touch is over, whatever the handlers do.
    impl_->forgetTouch();
    touchDown_ = false;
  }
  for (const Registration& reg : impl_->order(ListenerKind::Touch)) {
    if (std::find(claims.begin(), claims.end(), reg.serial) == claims.end()) continue;
    if (!impl_->isEligible(reg)) continue;
    if (phase == TouchPhase::Moved) {
      // A handler forgot the touch, for example by disabling the dispatcher, so the remaining
      // claimers get no move.
      if (impl_->touchGeneration != generation) return;
      // Dropped by a removal earlier in this walk.
      if (std::find(impl_->claims.begin(), impl_->claims.end(), reg.serial) == impl_->claims.end()) continue;
    }
    auto* listener = static_cast<TouchListener*>(reg.listener.get());
    std::function<void(Touch*, Event*)> handler;
    if (phase == TouchPhase::Moved) handler = listener->onTouchMoved;
    if (phase == TouchPhase::Ended) handler = listener->onTouchEnded;
    if (phase == TouchPhase::Cancelled) handler = listener->onTouchCancelled;
    if (!handler) continue;
    RefPtr<Node> node(reg.node);
    Event event;
    event.setCurrentTarget(reg.node);
    handler(touch.get(), &event);
  }
}

void EventDispatcher::touchMoved(const Vec2& location) {
  if (!enabled_ || !touchDown_ || !impl_->touch) return;
  // Moved before delivery, so handlers read the new position from the touch.
  impl_->touch->moveTo(location);
  deliverToClaimers(TouchPhase::Moved);
}

void EventDispatcher::touchEnded(const Vec2& location) {
  if (!enabled_ || !touchDown_ || !impl_->touch) return;
  impl_->touch->moveTo(location);
  deliverToClaimers(TouchPhase::Ended);
}

void EventDispatcher::touchCancelled() {
  if (!enabled_ || !touchDown_ || !impl_->touch) return;
  // A cancel carries no position, so the touch keeps its last one.
  deliverToClaimers(TouchPhase::Cancelled);
}

void EventDispatcher::keyReleased(KeyCode code) {
  // The back key is the only one the game reads.
  if (!enabled_ || code != KeyCode::Back) return;
  // One event serves the whole walk, so a handler that stops it keeps the key from all later
  // listeners.
  Event event;
  for (const Registration& reg : impl_->order(ListenerKind::Key)) {
    if (!impl_->isEligible(reg)) continue;
    auto* listener = static_cast<KeyListener*>(reg.listener.get());
    if (!listener->onKeyReleased) continue;
    RefPtr<Node> node(reg.node);
    event.setCurrentTarget(reg.node);
    std::function<void(KeyCode, Event*)> handler = listener->onKeyReleased;
    handler(code, &event);
    if (event.isStopped()) break;
  }
}

void EventDispatcher::acceleration(const Acceleration& value) {
  Event event;
  for (const Registration& reg : impl_->order(ListenerKind::Acceleration)) {
    if (!impl_->isEligible(reg)) continue;
    auto* listener = static_cast<AccelerationListener*>(reg.listener.get());
    if (!listener->onAcceleration) continue;
    RefPtr<Node> node(reg.node);
    event.setCurrentTarget(reg.node);
    // Handlers get a pointer they may write through, so each receives a fresh copy and cannot
    // alter the reading for the next.
    Acceleration reading = value;
    std::function<void(Acceleration*, Event*)> handler = listener->onAcceleration;
    handler(&reading, &event);
    if (event.isStopped()) break;
  }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* data) {
  CustomEvent event(name, data);
  for (const Registration& reg : impl_->order(ListenerKind::Custom)) {
    auto* listener = static_cast<CustomListener*>(reg.listener.get());
    // A listener added by a handler during this dispatch is not in the walk and first hears the
    // next event of its name.
    if (listener->eventName() != name || !impl_->isEligible(reg)) continue;
    if (!listener->onEvent) continue;
    RefPtr<Node> node(reg.node);
    event.setCurrentTarget(reg.node);
    std::function<void(CustomEvent*)> handler = listener->onEvent;
    handler(&event);
    if (event.isStopped()) break;
  }
}

}  // namespace engine
